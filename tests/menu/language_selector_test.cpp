/*
 * Builds the language popup by hand around a single row, then checks that its language is selected
 * and that the list rests at the top, which is position 1. The row comes first, because the
 * LanguageButton takes the Button and Toggle found in it, and the popup's Config then points to
 * the finished parts.
 */
#include "core/audio/sounds.h"
#include "engine/canvas/layout.h"
#include "menu/popups/language/language_selector_popup.h"
#include "support/pointer.h"
#include "ui/kit/kit.h"

namespace tavrin {
namespace {

using LanguageSelectorTest = CanvasTest;

TEST_F(LanguageSelectorTest, AListOfOneLanguageStaysAtTheTop) {
  Object& root = AddRect(screen, "LanguageSelector", Placement::Stretch()).GetObject();
  const PopupParts parts = AddPopupParts(root, PopupScreen::LanguageSelector, PopupController());
  ScrollView& view = AddScrollView(root, "List", Placement::Centered({400, 200}));
  view.Content().GetObject().Add<ColumnLayout>();
  Object& row = kit::ToggleRow("English", {}, "English").AddTo(view.Content().GetObject());
  AudioSource& sound = AddUiSound(row, "ui/click");
  auto& button =
      row.Add<LanguageButton>(GameLanguage::English, row.Get<Button>(), *row.FindInChildren<Toggle>(), sound);
  Button& close = AddRect(root, "Close").GetObject().Add<Button>();
  auto& popup = root.Add<LanguageSelectorPopup>(
      parts, LanguageSelectorPopup::Config{
                 .languageButtons = {&button}, .closeButton = &close, .closeSFX = &sound, .scrollRect = &view});

  popup.Init();
  // The layout and the scroll view need frames to settle before the position means anything.
  Frames();
  EXPECT_TRUE(button.IsSelected());
  EXPECT_EQ(view.NormalizedPosition(), 1);
  popup.ResetObject();
}

}  // namespace
}  // namespace tavrin
