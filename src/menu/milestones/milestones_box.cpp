/*
 * Shows one milestone and pays its prize. `Init` binds the box to a milestone, whose events then
 * drive the two update methods, and `ResetObject` undoes the binding. A tap pays first and claims
 * second, and the change of status comes back through the listener to repaint the box. The
 * template at the end builds the widgets and fills the `Config` that the box works on.
 */
#include "menu/milestones/milestones_box.h"

#include "core/signals/wallet_signals.h"
#include "engine/canvas/button.h"
#include "menu/dots/notification_dot_ids.h"
#include "menu/popups/offers/purchase_flow.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr AnimatorParameter kClaimed{"Claimed"};

}  // namespace

void MilestonesBox::Init(IntRewardMilestone& shown) {
  milestone = &shown;
  milestone->Init();
  config.animator->SetKeepsState(true);
  config.prizeDisplay->Init(&milestone->Reward());
  // Another `Init` needs a `ResetObject` before it: `emplace` would drop the old handler without
  // taking its trigger from the parent, and the listeners below would be added twice.
  notificationDotHandler.emplace(NotificationDotIDs::MilestoneCategory,
                                 NotificationDotIDs::Milestone(milestone->Name()), *config.notificationDotSprite);
  config.titleLabel->SetKey(milestone->Title());
  config.subtitleLabel->SetKey(milestone->Subtitle());
  config.button->GetObject().SetName(milestone->Name());
  config.button->OnClick().AddListener(this, &MilestonesBox::Clicked);
  milestone->OnProgressChanged.AddListener(this, &MilestonesBox::UpdateProgress);
  milestone->OnStatusChanged().AddListener(this, &MilestonesBox::UpdateState);
  // The listeners report only later changes, so the present state is drawn by hand. This needs the
  // dot handler made above.
  UpdateState();
  UpdateProgress();
}

void MilestonesBox::ResetObject() {
  config.prizeDisplay->ResetObject();
  config.button->OnClick().RemoveListeners(this);
  // There is no milestone before the first `Init` or after an earlier reset.
  if (milestone) {
    milestone->OnProgressChanged.RemoveListeners(this);
    milestone->OnStatusChanged().RemoveListeners(this);
    milestone->ResetObject();
  }
  milestone = nullptr;
  // Destroying the handler does not unbind it, so it is reset first. That takes this milestone's
  // trigger from the category and lets the category announce its new state.
  if (notificationDotHandler) notificationDotHandler->ResetObject();
  notificationDotHandler.reset();
}

void MilestonesBox::UpdateState() {
  // A listener that was removed during a dispatch still runs once.
  if (!milestone) return;
  const MilestoneStatus status = milestone->Status();
  // Unfinished sets neither bool, Finished sets "Completed" only, and Claimed sets both. The dot
  // shows for Finished alone, while a prize waits.
  config.animator->SetBool(AnimatorConstants::Completed, status != MilestoneStatus::Unfinished);
  config.animator->SetBool(kClaimed, status == MilestoneStatus::Claimed);
  if (status == MilestoneStatus::Claimed) config.prizeDisplay->SetCompleted();
  notificationDotHandler->MyTrigger()->SetTriggerValue(status == MilestoneStatus::Finished);
}

void MilestonesBox::UpdateProgress() {
  if (!milestone) return;
  config.progressLabel->SetText(milestone->ProgressString());
  config.progress->SetFillAmount(milestone->Progress());
}

void MilestonesBox::Clicked() {
  // Tapping an unfinished milestone does nothing, and a claimed one is not paid again.
  if (!milestone || milestone->Status() != MilestoneStatus::Finished) return;
  // If this throws, the claim below is not reached and the milestone stays Finished.
  GiveReward();
  milestone->SetClaimed();
}

void MilestonesBox::GiveReward() const {
  // The cast of a pointer gives null for another kind of reward, which then falls through to the
  // throw.
  if (dynamic_cast<const CoinReward*>(&milestone->Reward())) {
    Transact<AddCoinSignal, AddCoinAnalyticsSignal>(
        {ResourceSourceID::Gameplay, "Milestone." + milestone->Name(), milestone->Reward().GetValue()});
    return;
  }
  throw std::logic_error(
      fmt::format("NotImplemented how to reward for milestone of type = {} ", milestone->TypeName()));
}

Template<MilestonesBox> MilestonesBoxTemplate() {
  return {
      "MilestonesBox", [](Object& root) -> MilestonesBox& {
        MilestonesBox::Config config;
        Paint* paint = nullptr;
        Object* flag = nullptr;
        // `Into` only notes where a pointer goes. `BuildOn` fills them all, so the animator below,
        // which uses `paint` and `flag`, has to come after it.
        Card(
            Row({Icon("ui/milestone/post", 150).Into(flag),
                 Column(
                     {Heading("", 50).Aligned(HorizontalAlign::Left).Wide().Into(config.titleLabel),
                      Body("", 40).Aligned(HorizontalAlign::Left).Wide().Into(config.subtitleLabel),
                      ProgressMeter(Tone::Green, "").Into(config.progress, "Fill").Into(config.progressLabel, "Label")},
                     8, Anchor::Left)
                     .Wide(),
                 ToneButton("Claim", Tone::Grey, {200, 190}, CoinPrize(150).Into(config.prizeDisplay))
                     .Sound("ui/coins")
                     .Into(config.button)
                     .Into(paint)
                     .With(NotificationDot().Inside(Anchor::TopRight, {-4, -4}).Into(config.notificationDotSprite))},
                20))
            .BuildOn(root);
        // The "off" side of the second switch leaves the paint alone, as an unclaimed box gets its
        // grey or green from the first. Claimed turns it cream and changes the post's picture.
        config.animator = &root.Add<Animator>(
            AnimatorController()
                .Switch(AnimatorConstants::Completed,
                        {.off = Repaint(*paint, Tone::Grey), .on = Repaint(*paint, Tone::Green), .fade = 0})
                .Switch(kClaimed,
                        {.off = Clip().Sprites(flag->Get<Image>(), "ui/milestone/post"),
                         .on = Repaint(*paint, Tone::Cream).Sprites(flag->Get<Image>(), "ui/milestone/post_done"),
                         .fade = 0}));
        // The box copies `config`, so the animator has to be in it by now.
        return root.Add<MilestonesBox>(config);
      }};
}

}  // namespace tavrin
