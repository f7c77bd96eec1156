/*
 * Lists the languages as rows with switches and keeps those in step with the language in use. A
 * tap does not move a switch: it sends a request, and when GameLanguageChanged comes back, the
 * popup passes it to every row, which compares it with its own language. Init marks the selected
 * row first and then scrolls to it. The template collects the rows in the order they are shown,
 * and the scrolling counts on that.
 */
#include "menu/popups/language/language_selector_popup.h"

#include "core/audio/sounds.h"
#include "core/signals/interface_signals.h"
#include "menu/notices/tap_note.h"
#include "state/application/preferences.h"
#include "ui/kit/kit.h"
#include "ui/localization/game_language_extensions.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

void LanguageButton::Init(GameLanguage selected) {
  isSelected = selected == language;
  toggle.Init(isSelected);
  button.OnClick().AddListener(this, &LanguageButton::Clicked);
}

void LanguageButton::ResetObject() {
  isSelected = false;
  toggle.ResetObject();
  button.OnClick().RemoveListeners(this);
}

void LanguageButton::LanguageChanged(GameLanguage selected) {
  // Every row hears of the change, so the old one turns off and the new one on. Only the row that
  // matches plays its sound, which gives one sound per change.
  isSelected = selected == language;
  toggle.ChangeToggle(isSelected);
  if (isSelected) selectedSound.Play();
}

void LanguageButton::Clicked() {
  // The language already in use sends no request and gets no answer.
  if (isSelected) return;
  Signal::Get<ChangeGameLanguage>().Dispatch(language);
  // The switch follows only a language that the game speaks; a tap on another is answered where it was.
  const LocalizationManager* texts = LocalizationManager::Instance().Get();
  // Without a manager no language counts as supported, so the note appears then as well.
  if (!texts || !texts->IsLanguageSupported(language)) SayAtTap(Keys::Popup_Language_EnglishOnly);
}

void LanguageSelectorPopup::Init() {
  PopupBase::Init();
  auto selected = static_cast<GameLanguage>(Preferences().language.GetValue());
  // The stored choice goes first; the language in use stands in only when nothing definite is
  // stored.
  if (selected == GameLanguage::Unknown) selected = LocalizationManager::CurrentLanguage();
  for (LanguageButton* button : config.languageButtons) button->Init(selected);
  // Has to follow the loop, since it looks for the flag that each button's Init sets.
  ScrollToSelected();
  config.closeButton->OnClick().AddListener(this, &LanguageSelectorPopup::Hide);
  Signal::Get<GameLanguageChanged>().AddListener(this, &LanguageSelectorPopup::LanguageChanged);
}

void LanguageSelectorPopup::ResetObject() {
  PopupBase::ResetObject();
  for (LanguageButton* button : config.languageButtons) button->ResetObject();
  config.closeButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<GameLanguageChanged>(this);
}

void LanguageSelectorPopup::Hide() {
  // Read before the base class hides the popup, as afterwards the answer would be lost. A Hide on
  // a popup that isn't showing thus stays silent.
  const bool wasShowing = Showing();
  PopupBase::Hide();
  if (wasShowing) config.closeSFX->Play();
}

void LanguageSelectorPopup::ScrollToSelected() {
  const auto& buttons = config.languageButtons;
  const auto selected = std::ranges::find_if(buttons, &LanguageButton::IsSelected);
  // With a single row the division below would be by zero, and without a selected row there is
  // nothing to scroll to.
  if (selected == buttons.end() || buttons.size() < 2) return;
  // The scroll position is relative to the content's size, so the rows must be laid out before it
  // is set.
  config.scrollRect->Content().RebuildLayout();
  // The first row gives 1, the top, and the last gives 0. With five rows, the second has index 1
  // and gives 1 - 1/4 = 0.75.
  config.scrollRect->SetNormalizedPosition(1 - static_cast<float>(selected - buttons.begin()) /
                                                   static_cast<float>(buttons.size() - 1));
}

void LanguageSelectorPopup::LanguageChanged(GameLanguage language) {
  for (LanguageButton* button : config.languageButtons) button->LanguageChanged(language);
}

namespace {

using namespace kit;

Piece LanguageRow(GameLanguage language) {
  const bool isSpoken =
      LocalizationManager::Instance() && LocalizationManager::Instance()->IsLanguageSupported(language);
  const Words name = Words::Plain(GameLanguageExtensions::GetLanguageName(language));
  // The row itself is silent because LanguageButton plays the sound, and only once the language
  // has really changed.
  return ToggleRow(std::string(ToString(language)), {}, name).Silent().Then([=](Object& row) {
    // An unsupported language is only drawn paler. It keeps its button, so that a tap can still be
    // answered with the note.
    if (!isSpoken) row.FindInChildren<TextLabel>()->SetColor(kQuietInk);
    row.Add<LanguageButton>(language, row.Get<Button>(), *row.FindInChildren<Toggle>(),
                            AddUiSound(row, "ui/toggle_on"));
  });
}

}  // namespace

Template<LanguageSelectorPopup> LanguageSelectorPopupTemplate() {
  return {"LanguageSelector", [](Object& root) -> LanguageSelectorPopup& {
            LanguageSelectorPopup::Config config;
            Pieces rows;
            // Relies on the languages being numbered from 0 without gaps, as each index is cast
            // straight to a language.
            for (int index = 0; index < LanguageExtensions::GetCount(); ++index) {
              const Piece row = LanguageRow(static_cast<GameLanguage>(index)).Into(config.languageButtons);
              rows.push_back(Padded(Padding::Sides(8, 0), row));
            }
            const PopupView view =
                Dialog(root, {.title = Keys::Popup_Language_ChangeLanguage,
                              .closable = true,
                              .body = Column({Body(Keys::Popup_Language_EnglishOnly, 44),
                                              Well(ScrollList(1020, rows, 8).Into(config.scrollRect))},
                                             28),
                              .width = 920});
            // These, like the rows and the scroll view, exist only once Dialog has run, so the
            // config is completed here and moved into the popup last.
            config.closeButton = view.close;
            config.closeSFX = view.closeSound;
            return root.Add<LanguageSelectorPopup>(view.Parts(PopupScreen::LanguageSelector), std::move(config));
          }};
}

}  // namespace tavrin
