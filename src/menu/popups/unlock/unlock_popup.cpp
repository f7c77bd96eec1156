/*
 * Announces what reaching a pack has unlocked, with an icon, texts and buttons taken from a list
 * of announcements. Each Show returns the buttons of the last announcement to the pool, looks up
 * the entry for the latest pack, spawns that entry's buttons and then fades the elements in. The
 * popup owns the list of spawned buttons, while the fader holds their canvas groups, so the two
 * must be kept in step. The button for leaving belongs to the popup itself and is only switched on
 * or off.
 */
#include "menu/popups/unlock/unlock_popup.h"

#include <algorithm>
#include <stdexcept>

#include "core/pooling/spawn_manager.h"
#include "engine/canvas/button.h"
#include "state/progress/level_pack_manager.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/popup_elements_fader.h"

namespace tavrin {

using namespace kit;

// The popup has to outlive this link, which holds a plain pointer until ResetObject clears it.
void BaseUnlockPopupButton::Init(UnlockPopupUI& unlockPopup) {
  parent = &unlockPopup;
  config.button->OnClick().AddListener(this, &BaseUnlockPopupButton::Clicked);
}

void BaseUnlockPopupButton::ResetObject() {
  parent = nullptr;
  config.button->OnClick().RemoveListeners(this);
}

bool NextLevelButton::Interactable() const { return GetCanvasGroup().IsInteractable(); }

// All three are set together because a group with alpha 0 can still catch touches. Interactable
// reads the state back from the group, so there is no second copy to keep in step.
void NextLevelButton::SetInteractable(bool value) {
  CanvasGroup& group = GetCanvasGroup();
  group.SetAlpha(value ? 1 : 0);
  group.SetBlocksRaycasts(value);
  group.SetInteractable(value);
}

void NextLevelButton::Clicked() {
  if (Parent()) Parent()->Hide();
  throw std::logic_error("Going on to a next level from the unlock popup is not implemented");
}

Template<BaseUnlockPopupButton> TransitionButtonTemplate(std::string_view labelKey, TransitionButton::Target target) {
  // The label key is copied into a string because the template may be built long after the
  // caller's view has ended.
  return {
      "TransitionButton", [labelKey = std::string(labelKey), target](Object& root) -> BaseUnlockPopupButton& {
        TransitionButton::Config config;
        // Building the piece is what fills both pointers in `config`, so the component can be
        // added only after it.
        SecondaryButton("Go", std::string_view(labelKey)).Into(config.button).Into(config.canvasGroup).BuildOn(root);
        return root.Add<TransitionButton>(config, target);
      }};
}

// With two entries for one pack, the earlier in the list wins. The pointer leads into `popupData`
// and is good only until that vector changes.
const UnlockPopupData* UnlockPopupDataFilesList::TryGetDataFor(int playerLevel) const {
  const auto found = std::ranges::find(popupData, playerLevel, &UnlockPopupData::playerLevel);
  return found == popupData.end() ? nullptr : &*found;
}

namespace UnlockPopup {

void CurrencyBlastEffect::Init() {
  Hide();
  currencyLabel.Init();
  currencyLabel.SetAutoUpdate(false);
}

// A fade still running would go on changing the group after the reset.
void CurrencyBlastEffect::ResetObject() {
  Tween::KillAll(canvasGroup);
  currencyLabel.ResetObject();
}

// The fade is stopped first, or its next step would overwrite the 0.
void CurrencyBlastEffect::Hide() {
  Tween::KillAll(canvasGroup);
  canvasGroup.SetAlpha(0);
}

// Fades from whatever alpha the group has now; it starts from nothing only after Hide.
void CurrencyBlastEffect::Show() {
  Tween::KillAll(canvasGroup);
  Tween::Fade(canvasGroup, 1, fadeInParam);
}

}  // namespace UnlockPopup

void UnlockPopupUI::Init() {
  PopupBase::Init();
  config.coinBlastEffect->Init();
  config.gemBlastEffect->Init();
  config.tapToExitButton->Init(*this);
  // Only forgets the pointers. Returning the buttons to the pool is the work of ResetObject, which
  // must come before another Init.
  buttonList.clear();
}

void UnlockPopupUI::ResetObject() {
  PopupBase::ResetObject();
  config.tapToExitButton->ResetObject();
  config.coinBlastEffect->ResetObject();
  config.gemBlastEffect->ResetObject();
  ResetButtons();
}

// The order matters: old buttons go before new ones are appended, and the fade comes last, when
// the fader knows all its elements.
void UnlockPopupUI::Show() {
  PopupBase::Show();
  ResetButtons();
  // Without an announcement for this pack it keeps the words of the last one, and offers no buttons.
  if (const UnlockPopupData* data = config.dataFile.TryGetDataFor(LevelPackManager::GetLastestPackIndex())) {
    ConfigureUsingData(*data);
  }
  ConfigureBlastEffect();
  config.elementFader->FadeInElements();
}

void UnlockPopupUI::ResetButtons() {
  // The list is emptied before the loop starts, so a nested call finds nothing to despawn twice.
  // Each group leaves the fader before its button goes back to the pool, or the fader would keep
  // fading a button no longer in use.
  for (BaseUnlockPopupButton* button : std::exchange(buttonList, {})) {
    config.elementFader->RemoveElement(button->GetCanvasGroup());
    SpawnManager::Despawn(*button);
  }
}

void UnlockPopupUI::ConfigureUsingData(const UnlockPopupData& data) {
  config.iconImage->SetSprite(data.icon);
  config.titleLabel->SetText(data.title);
  config.subtitleLabel->SetText(data.subtitle);
  config.tapToExitButton->SetInteractable(data.tapToExitEnabled);
  for (const Template<BaseUnlockPopupButton>& buttonTemplate : data.buttons) {
    BaseUnlockPopupButton& button = SpawnManager::Spawn(buttonTemplate, config.buttonsParent);
    button.Init(*this);
    buttonList.push_back(&button);
    // Hidden before it joins the fader, so that the button does not flash up before the fade
    // begins.
    button.GetCanvasGroup().SetAlpha(0);
    config.elementFader->AddElement(button.GetCanvasGroup());
  }
}

void UnlockPopupUI::ConfigureBlastEffect() {
  config.coinBlastEffect->Hide();
  config.gemBlastEffect->Hide();
}

Template<UnlockPopupUI> UnlockPopupUITemplate(PopupScreen id, UnlockPopupDataFilesList data) {
  return {"UnlockPopup", [id, data = std::move(data)](Object& root) -> UnlockPopupUI& {
            // The list is copied, not moved, because the template keeps its own for the next time
            // it is built.
            UnlockPopupUI::Config config{.dataFile = data};
            Button* tap = nullptr;
            CanvasGroup *coinGroup = nullptr, *starGroup = nullptr;
            CurrencyLabel *coins = nullptr, *stars = nullptr;
            // Each counter yields two things, its label and its canvas group. Both pointers stay
            // null until Dialog below builds the row.
            const Piece wallet =
                Row({CurrencyCounter(CurrencyLabelType::Coins, Wallet().coins).Into(coins).Into(coinGroup),
                     CurrencyCounter(CurrencyLabelType::Stars, Wallet().stars).Into(stars).Into(starGroup)});
            PopupView view =
                Dialog(root, {.title = "",
                              .tone = Tone::Purple,
                              .hero = Icon("ui/icon/gift", 300).Into(config.iconImage),
                              .festive = true,
                              .body = Column({Body("").Into(config.subtitleLabel),
                                              Row({}, 24).Named("Buttons").Height(168).Into(config.buttonsParent)}),
                              .wallet = wallet,
                              .sound = "ui/unlock"});
            // Behind the panel, a button over the whole screen, with the words that stand for it.
            Object& exit = AddRect(*view.frame, "TapToExit", Placement::Stretch()).GetObject();
            exit.SetSiblingIndex(0);
            tap = &exit.Add<Button>();
            Headline(Keys::Common_Label_TapToContinue, 56).Animated(Pulse).At(Anchor::Bottom, {0, 440}).AddTo(exit);
            config.titleLabel = &view.title->Label();
            // The group sits on the same object as the button and above the words, so
            // SetInteractable hides the words along with the button.
            config.tapToExitButton = &exit.Add<NextLevelButton>(
                NextLevelButton::Config{.canvasGroup = &exit.Add<CanvasGroup>(), .button = tap});
            config.elementFader = &root.Add<PopupElementsFader>(PopupElementsFader::Config{});
            // Each effect is placed on its counter's own object and takes references, so this has
            // to follow the Dialog call that fills the pointers.
            config.coinBlastEffect = &coinGroup->GetObject().Add<UnlockPopup::CurrencyBlastEffect>(*coinGroup, *coins);
            config.gemBlastEffect = &starGroup->GetObject().Add<UnlockPopup::CurrencyBlastEffect>(*starGroup, *stars);
            return root.Add<UnlockPopupUI>(view.Parts(id), std::move(config));
          }};
}

}  // namespace tavrin
