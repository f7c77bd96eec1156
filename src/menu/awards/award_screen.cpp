/*
 * Assembles the awards screen: a greeting above a scrolling list, inside the common menu panel.
 * The list's content object becomes the parent for the cards that AwardCategory spawns, and the
 * category travels in an InitList so that the screen can initialise and reset it.
 */
#include "menu/awards/award_screen.h"

#include "menu/awards/award_category.h"
#include "menu/screens/pelko_greeting.h"

namespace tavrin {

AwardScreen& AddAwardScreen(Object& parent, Camera& camera) {
  using namespace kit;
  const PanelParts panel = AddPanelParts(parent, camera, MenuScreen::Awards, Keys::MainMenu_Awards_Title);
  ScrollView* list = nullptr;
  Object* badges = nullptr;
  Column({Padded({50, 16, 50, 0}, PelkoGreeting(PelkoMood::Wave, Keys::MainMenu_Awards_SpeechBubble_1,
                                                Keys::MainMenu_Awards_SpeechBubble_2)),
          Padded({40, 0, 40, 0}, ScrollList(0, {}, 20).Tall().Into(list).Into(badges, "Content")).Tall()},
         16)
      .Stretched({0, 0, 0, 0})
      .AddTo(*panel.uiParent);

  SoftenTopEdge(panel, list->GetObject());
  Object& root = panel.screen.scaler->GetObject();
  InitList category;
  // The button template is left at its default in Config, so the cards come from
  // BadgeButtonTemplate.
  category.Add(root.Add<AwardCategory>(
      AwardCategory::Config{.database = &BadgeDatabase::Get(), .buttonParent = &UIRect::Of(*badges)}));
  return root.Add<AwardScreen>(panel, std::move(category), root.Add<AutoScrollMenu>({.scrollRect = list}));
}

}  // namespace tavrin
