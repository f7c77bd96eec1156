/*
 * Builds a row of three badges with one caption beneath, and shows which of them the last level
 * advanced. The section notes each badge's progress when a level starts, and two frames after the
 * level is completed it compares again and sets the buttons up anew with the result. A click
 * travels from the engine's button through the award button's own event to the section, which
 * moves the pointer and changes the caption.
 */
#include "menu/popups/results/awards_section.h"

#include <algorithm>
#include <stdexcept>

#include "core/animation/animator_constants.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "state/awards/badge_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Throws for an id that the database lacks, so a mistake in the tuning shows when the row is built
// and not as a null badge later.
IBadge& BadgeNamed(std::string_view id) {
  for (const auto& badge : BadgeDatabase::Get().Badges()) {
    if (badge->ID() == id) return *badge;
  }
  throw std::runtime_error(fmt::format("tuning/awards.json: the score screen needs the badge \"{}\"", id));
}

AwardsSection::Award AddAward(Object& row, const std::string& id, float delay) {
  AwardButton::Config config{.badge = &BadgeNamed(id)};
  AwardsSection::Award award;
  Object *rosette = nullptr, *tick = nullptr;
  const Piece picture = Icon(config.badge->Icon(), 140)
                            .Into(config.icon)
                            .Into(rosette)
                            .With(Icon("ui/icon/tick", 56).At(Anchor::TopRight, {-18, -22}).Into(tick));
  const Piece pointer =
      Picture("ui/fx/confetti_triangle", 26).Tinted(kQuietInk).At(Anchor::Bottom, {0, -12}).Into(award.pointer);
  Object& root = Tappable("Award " + id, Layers({150, 140}, {picture})).With(pointer).Into(config.button).AddTo(row);

  // The delay belongs to the entrance alone: the three badges come in at 0.6, 0.75 and 0.9, but
  // start to leave together. While "Completed" is off, the icon is dimmed to 0.35 and the tick is
  // hidden.
  config.animator =
      &root.Add<Animator>(AnimatorController()
                              .Switch(AnimatorConstants::Shown,
                                      {.turnOn = Clip().With(PopIn(*rosette), delay), .turnOff = PopOut(*rosette)})
                              .Switch(AnimatorConstants::Completed,
                                      {.off = Clip().Alpha(*config.icon.front(), 0.35f).Active(*tick, false)}));
  // The move comes last, because the clips above still read the icon and the badge from the
  // config.
  award.button = &root.Add<AwardButton>(std::move(config));
  return award;
}

void BuildRow(Object& section) {
  Object& row = Row({}, 48).AddTo(section);
  const std::vector awards{AddAward(row, "levels", 0.6f), AddAward(row, "time", 0.75f),
                           AddAward(row, "flawless", 0.9f)};
  LocalizedText* description = nullptr;
  Caption("").Size(720, 52).Into(description).AddTo(section);
  section.Add<AwardsSection>(awards, *description);
}

}  // namespace

// Adds a click listener on each call, so `ResetObject` has to come before a repeated `Init`, as in
// `UpdateBadges`.
void AwardButton::Init(bool isCompleted) {
  completed = isCompleted;
  for (Image* image : config.icon) image->SetSprite(Badge().Icon());
  config.button->OnClick().AddListener(this, [this] { OnClicked.Dispatch(*this); });
  config.animator->SetBool(AnimatorConstants::Shown, true);
  config.animator->SetBool(AnimatorConstants::Completed, isCompleted);
}

void AwardButton::ResetObject() {
  config.button->OnClick().RemoveListeners(this);
  PlayHideAnimation();
}

void AwardButton::PlayHideAnimation() { config.animator->SetBool(AnimatorConstants::Shown, false); }

void AwardsSection::Init() {
  // The level-up listeners keep references into `awards`, so the vector must not grow or be
  // replaced while they are attached. A level-up moves the stored value to the badge's progress at
  // that moment, and the later comparison starts from there.
  for (Award& award : awards) {
    award.button->OnClicked.AddListener(this, &AwardsSection::SelectedAwardChanged);
    award.button->Badge().OnLevelup.AddListener(this,
                                                [&award](IBadge& badge) { award.oldProgress = badge.Progress(); });
  }
  Signal::Get<StartLevelSignal>().AddListener(this, &AwardsSection::LevelStarted);
  Signal::Get<LevelCompletedSignal>().AddListener(this, [this] { UpdateBadges(); });
}

void AwardsSection::ResetObject() {
  for (const Award& award : awards) {
    award.button->ResetObject();
    award.button->OnClicked.RemoveListeners(this);
    award.button->Badge().OnLevelup.RemoveListeners(this);
  }
  Signal::RemoveListeners<StartLevelSignal, LevelCompletedSignal>(this);
}

void AwardsSection::PlayHideAwardAnimation() {
  for (const Award& award : awards) award.button->PlayHideAnimation();
}

void AwardsSection::LevelStarted() {
  for (Award& award : awards) award.oldProgress = award.button->Badge().Progress();
}

Task<> AwardsSection::UpdateBadges() {
  // The badges take the level's progress first.
  co_await NextFrame();
  co_await NextFrame();
  for (const Award& award : awards) {
    award.button->ResetObject();
    // The comparison is strict: progress from 0.4 to 0.6 lights the badge, while 0.4 to 0.4 leaves
    // it dim.
    award.button->Init(award.button->Badge().Progress() > award.oldProgress);
  }
  // Each update points at the first badge again, whatever was selected before. The section needs
  // at least one award, since `front` on an empty vector is undefined.
  SelectedAwardChanged(*awards.front().button);
}

void AwardsSection::SelectedAwardChanged(AwardButton& selected) {
  // Buttons are compared by address, so exactly one pointer ends up visible.
  for (const Award& award : awards) award.pointer->SetAlpha(award.button == &selected ? 1 : 0);
  awardDescriptionLabel.SetKey(selected.Badge().Description());
}

Piece AwardsRow() { return Column({}, 24).Named("Badges").Wide().Then(&BuildRow); }

}  // namespace tavrin
