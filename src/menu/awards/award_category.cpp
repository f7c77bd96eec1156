/*
 * Builds the list of award cards and keeps it sorted by progress. AwardCategory spawns one pooled
 * BadgeButton for each badge in the database, binds it, and sorts the cards whenever the awards
 * screen opens. A bound card listens to its badge and redraws itself on each update. The fill of
 * its progress bar doubles as the stored progress, which both the sorting and the upgrade
 * animation read. A tap puts the badge into a shared setting, where the details popup finds it.
 */
#include "menu/awards/award_category.h"

#include <algorithm>

#include "core/pooling/spawn_manager.h"
#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "menu/awards/award_popups.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void BadgeButton::Init(IBadge& value) {
  badge = &value;
  badge->OnUpdate.AddListener(this, &BadgeButton::SetDyanamicVisualData);
  config.button->OnClick().AddListener(this, &BadgeButton::Clicked);
  config.animator->SetBool(ANIM_UPGRADABLE, false);
  SetStaticVisualData();
  SetDyanamicVisualData(*badge);
}

void BadgeButton::ResetObject() {
  // A card that was never bound, or has already been reset, has no badge to stop listening to.
  if (badge) badge->OnUpdate.RemoveListeners(this);
  badge = nullptr;
  config.button->OnClick().RemoveListeners(this);
}

void BadgeButton::SetStaticVisualData() {
  config.icon->SetSprite(badge->Icon());
  config.titleLabel->SetKey(badge->Title());
  config.descLabel->SetKey(badge->Description());
}

void BadgeButton::SetDyanamicVisualData(IBadge& shown) {
  config.levelLabel->SetArgs({shown.Level()});
  config.progressFill->SetFillAmount(BadgeFill(shown));
  // Reads back the fill set just above, so the two steps must keep this order.
  config.animator->SetBool(ANIM_UPGRADABLE, ProgressPercent() >= 1);
}

void BadgeButton::Clicked() {
  if (!badge) return;
  // The popup picks its badge up from this setting as it opens, so the choice has to be stored
  // before the call to Show.
  config.selectedBadge->SetValue(badge);
  Show(PopupScreen::AwardInfo);
}

float BadgeButton::ProgressPercent() const { return config.progressFill->FillAmount(); }

Template<BadgeButton> BadgeButtonTemplate() {
  return {"BadgeButton", [](Object& root) -> BadgeButton& {
            BadgeButton::Config config{.selectedBadge = &Awards().selectedBadge};
            Object *rosette = nullptr, *ready = nullptr;
            const Piece picture = Layers(
                {190, 200}, {Icon("ui/award/levels", 180).Into(config.icon).Into(rosette),
                             Surface("ui/badge_green", {14, 6, 14, 12}, Icon("ui/glyph/up", 52).Tinted(Color::White()))
                                 .At(Anchor::TopRight, {-10, -16})
                                 .Into(ready)});
            const Piece words =
                Column({Heading("", 50).Aligned(HorizontalAlign::Left).Wide().Into(config.titleLabel),
                        Body("", 38).Aligned(HorizontalAlign::Left).Wide().Into(config.descLabel),
                        Row({ProgressMeter(Tone::Yellow).Into(config.progressFill, "Fill").Wide(),
                             Text(Keys::Award_Level, HeadingStyle(40, kQuietInk)).Into(config.levelLabel)},
                            16)
                            .Wide()},
                       8)
                    .Wide();
            Tappable("Badge", Card(Row({picture, words}, 24)).Wide()).Into(config.button).BuildOn(root);
            // While the badge can be claimed the rosette pulses and the green arrow shows;
            // otherwise the arrow is switched off.
            config.animator = &root.Add<Animator>(AnimatorController().Switch(
                BadgeButton::ANIM_UPGRADABLE, {.off = Clip().Active(*ready, false), .on = Pulse(*rosette)}));
            return root.Add<BadgeButton>(config);
          }};
}

void AwardCategory::Init() {
  buttons.clear();
  buttons.reserve(16);
  for (const auto& badge : config.database->Badges()) {
    BadgeButton& button = SpawnManager::Spawn(config.buttonTemplate, &config.buttonParent->GetObject());
    button.Init(*badge);
    button.GetObject().SetName(badge->ID());
    buttons.push_back(&button);
  }
  // Sorting compares the bars, which each button's Init has filled by now.
  SortButtons();
  Signal::Get<MenuScreenSignal>().AddListener(this, &AwardCategory::OnTransition);
}

void AwardCategory::ResetObject() {
  // The list is emptied before the first card goes back to the pool, so it never holds a card that
  // has been given up.
  for (BadgeButton* button : std::exchange(buttons, {})) SpawnManager::Despawn(*button);
  Signal::RemoveListeners<MenuScreenSignal>(this);
}

void AwardCategory::SortButtons() {
  // Equals keep the database's order. The list is short, so a plain insertion serves.
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    // Fills of 0.2, 0.9 and 0.5 become 0.9, 0.2, 0.5 after the first round and 0.9, 0.5, 0.2 after
    // the second.
    for (std::size_t j = i; j > 0 && buttons[j - 1]->ProgressPercent() < buttons[j]->ProgressPercent(); --j) {
      std::swap(buttons[j - 1], buttons[j]);
    }
  }
  // The vector's order means nothing to the layout until it is copied to the sibling order and the
  // layout is rebuilt.
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->GetObject().SetSiblingIndex(i);
  config.buttonParent->RebuildLayout();
}

void AwardCategory::OnTransition(MenuScreen, MenuScreen to) {
  // Cards redraw themselves while the screen is closed but keep their places, so the order may be
  // stale by now.
  if (to == MenuScreen::Awards) SortButtons();
}

}  // namespace tavrin
