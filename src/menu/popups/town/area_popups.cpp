/*
 * Builds two festive popups: the one that hands out presents for a finished area, and the one that
 * names the area the town has moved to. In the first, Present makes each tile and collects its
 * RewardObject, a RewardSection on the root takes the collected list, and the popup's show and
 * hide clips call that section to set the counts and to fly the presents off. Nothing here changes
 * any balance; the counts are only displayed. The second popup reads the current area each time it
 * is shown, so the town has to have moved on by then.
 */
#include "menu/popups/town/area_popups.h"

#include "state/town/game_area_goals_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Each tile starts from this count, which PlayCollectAnimation runs down to 0 on the label.
constexpr int kPresentsOfEachKind = 5;
/// Seconds for which the popup outlasts its closing, so that the presents can fly off.
constexpr float kCollectTime = 1.5f;

/// A gift of the town's people, with its name under its count.
Piece Present(Sprite picture, std::string_view name, std::vector<RewardObject*>& rewards) {
  // A piece keeps its full size for the first 0.6 of its life, or 0.36 s, and shrinks to nothing
  // by 0.6 s. One emitted at the very end of the 0.8 s flight is thus gone at 1.4 s, within
  // kCollectTime.
  const Piece flight = Effect("Flight", {.sprites = {picture},
                                         .duration = 0.8f,
                                         .direction = {65, 115},
                                         .lifetime = 0.6f,
                                         .speed = {900, 1300},
                                         .size = 110,
                                         .spin = {-120, 120},
                                         .sizeOverLife = {{0.6f, 1}, {1, 0}}});
  const Piece title = Text(name, LabelStyle(40, Tone::Cream)).Size(210, 52);
  // The callback runs once the tile exists and holds the caller's vector by reference, so that
  // vector has to outlive the building of the dialog.
  return Column({RewardTile(picture, "", 170).With(flight), title}, 0).Named("Present").Then([&rewards](Object& tile) {
    // The parts are looked up by name: RewardTile has to provide a child called Reward with one
    // called Amount below it.
    Object& reward = *tile.FindChild("Reward");
    rewards.push_back(&tile.Add<RewardObject>({.canvasGroup = &tile.Add<CanvasGroup>(),
                                               .particle = reward.FindInChildren<ParticleSystem>(),
                                               .countLabel = &reward.FindChild("Amount")->Get<TextLabel>()}));
  });
}

}  // namespace

// Restores what PlayCollectAnimation leaves behind, an alpha of 0 and a group that ignores its
// parents, so the tile can be shown again. The emission rate follows the count: 5 gives 6 a
// second, or about 4.8 pieces over the 0.8 s flight, close to the number on the label.
void RewardObject::SetCount(int value) {
  count = value;
  config.canvasGroup->SetAlpha(1);
  config.canvasGroup->SetIgnoreParentGroups(false);
  config.countLabel->SetText(std::to_string(count));
  config.particle->SetRateOverTime(static_cast<float>(count + 1));
}

// Counts the label down and then fades the tile, 0.9 s and 0.3 s by default, so 1.2 s of the 1.5 s
// that the popup stays. Only the label changes; the count field keeps its value. Killing the
// earlier tween keeps two sequences from writing to the same label.
void RewardObject::PlayCollectAnimation() {
  config.particle->Play();
  config.canvasGroup->SetIgnoreParentGroups(true);
  tween.Kill();
  tween = Tween::Sequence(this)
              .Append(Tween::Value(this, count, 0, config.countTweenParam,
                                   [this](int left) { config.countLabel->SetText(std::to_string(left)); }))
              .Append(Tween::Fade(*config.canvasGroup, 0, config.hideTweenParam));
}

void RewardSection::ResetObject() {
  for (RewardObject* reward : rewards) reward->ResetObject();
}

void RewardSection::SpawnReward() {
  for (RewardObject* reward : rewards) reward->SetCount(kPresentsOfEachKind);
}

void RewardSection::PlayCollectAnimation() {
  for (RewardObject* reward : rewards) reward->PlayCollectAnimation();
}

Template<AreaGiftPopup> AreaGiftPopupTemplate() {
  return {
      "AreaGiftPopup", [](Object& root) -> AreaGiftPopup& {
        std::vector<RewardObject*> rewards;
        Button* claim = nullptr;
        PopupView view = Dialog(
            root,
            {.title = Keys::Popup_AreaComplete_AreaComplete,
             .tone = Tone::Green,
             .hero = PelkoFigure(PelkoMood::Cheer),
             .festive = true,
             .body = Column(
                 {Body(Keys::Popup_AreaComplete_Description),
                  Well(Row({Present("town/props/sunflowers", Keys::Popup_AreaComplete_Sunflowers, rewards).Pops(0.3f),
                            Present("story/house_ad_bun", Keys::Popup_AreaComplete_Doughnuts, rewards).Pops(0.45f),
                            Present("ui/icon/balloons", Keys::Popup_AreaComplete_Balloons, rewards).Pops(0.6f)},
                           12)),
                  PrimaryButton("Claim", Keys::Popup_AreaGoalGift_ClaimReward)
                      .Sound("ui/gift_open")
                      .Animated(Pulse)
                      .Into(claim)}),
             .sound = "town/area_complete"});
        // The list is complete only after Dialog has built the tiles; moved any earlier, it would
        // reach the section empty.
        root.Add<RewardSection>(std::move(rewards));
        view.show.At(0, &RewardSection::SpawnReward);
        // The hide clip is stretched to kCollectTime, since otherwise the popup could be gone
        // before the presents have finished.
        view.hide.At(0, &RewardSection::PlayCollectAnimation).Lasting(kCollectTime);
        auto& popup = root.Add<AreaGiftPopup>(view.Parts(PopupScreen::AreaGiftPopup));
        claim->OnClick().AddListener(&popup, &PopupBase::Hide);
        return popup;
      }};
}

void AreaUnlockedPopup::Init() {
  PopupBase::Init();
  // Both buttons do the same here: they hide the popup, and neither starts a level.
  for (Button* button : {config.closeButton, config.playButton}) button->OnClick().AddListener(this, &PopupBase::Hide);
}

void AreaUnlockedPopup::ResetObject() {
  PopupBase::ResetObject();
  for (Button* button : {config.closeButton, config.playButton}) button->OnClick().RemoveListeners(this);
}

void AreaUnlockedPopup::Show() {
  PopupBase::Show();
  // Set at each Show rather than in Init, because the current area changes during the popup's
  // life.
  config.areaNameLabel->SetText(CurrentArea().Title());
  config.areaNumberLabel->SetArgs({GetAreaNumber(CurrentArea())});
}

Template<AreaUnlockedPopup> AreaUnlockedPopupTemplate() {
  return {"AreaUnlockedPopup", [](Object& root) -> AreaUnlockedPopup& {
            AreaUnlockedPopup::Config config;
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_AreaUnlocked_AreaNumber,
                 .tone = Tone::Orange,
                 .hero = Picture("story/area_map", 360),
                 .festive = true,
                 .closable = true,
                 .body = Column({Heading("", 80).Into(config.areaNameLabel), Body(Keys::Popup_AreaUnlocked_Description),
                                 PrimaryButton("Continue", Keys::Common_Label_Continue).Into(config.playButton)}),
                 .sound = "ui/unlock"});
            // The number goes into the dialog's title, whose text takes it as an argument, and not
            // into the body.
            config.areaNumberLabel = view.formatTitle;
            config.closeButton = view.close;
            return root.Add<AreaUnlockedPopup>(view.Parts(PopupScreen::AreaUnlockedPopup), config);
          }};
}

}  // namespace tavrin
