/*
 * Shows an advertisement with a countdown and tells the ad service whether it was watched to the
 * end. BuildHouseAd describes the whole screen as pieces, which fill a Config with pointers to the
 * parts that change, and then adds the component that uses them. Every update adds the time passed
 * and redraws the meter. The corner button and the one under the finished column share one
 * listener, so the result depends on the time watched and not on the button.
 */
#include "app/stand_ins/house_ad.h"

#include "engine/time/time.h"
#include "services/sdk/sdk.h"
#include "ui/illustrations/house_ad_picture.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr Color kBackground = Color::Hex(0x3F3559);

class HouseAd final : public Component {
 public:
  struct Config {
    float seconds = 0;
    Object* countdown = nullptr;
    Image* fill = nullptr;
    TextLabel* secondsLabel = nullptr;
    Object* finished = nullptr;
    std::vector<Button*> closeButtons;
  };

  explicit HouseAd(Config config) : config(std::move(config)) {}

  void Init() {
    for (Button* button : config.closeButtons) {
      // The comparison is made at the click: a rewarded ad closed after 3 of its 5 seconds reports
      // false, and from 5 seconds on it reports true.
      button->OnClick().AddListener(this, [this] { Sdk().ads.Close(watched >= config.seconds); });
    }
    // Chooses between the countdown and the finished column before the first update.
    Refresh();
  }

 private:
  void OnUpdate() override {
    watched += Time::RealDelta();
    Refresh();
  }

  void Refresh() {
    // Rounding up shows 5 at the start and still 1 with 0.8 seconds left. It reaches 0 when the
    // full time has been watched, the same moment from which closing reports true.
    const int left = static_cast<int>(std::ceil(config.seconds - watched));
    // Divides by the length, which must be above zero, as both constants are.
    config.fill->SetFillAmount(std::min(watched / config.seconds, 1.0f));
    // Writes the label when the number changes, not on each frame. The stored 0 differs from any
    // number that gets here, so the first one is always written.
    if (left > 0 && std::exchange(shownSeconds, left) != left) config.secondsLabel->SetText(std::to_string(left));
    config.countdown->SetActive(left > 0);
    config.finished->SetActive(left <= 0);
  }

  Config config;
  float watched = 0;
  int shownSeconds = 0;
};

}  // namespace

void BuildHouseAd(Object& root, AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  HouseAd::Config config{.seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds};
  // An interstitial gets an empty piece in place of the headline, so one layout serves both
  // formats.
  const auto ifRewarded = [&](std::string_view key) { return rewarded ? Headline(key, 56) : Piece(); };

  // The game is muted, so a click would only be heard afterwards.
  const Piece proceed = PrimaryButton("Continue", rewarded ? Keys::HouseAd_Collect : Keys::HouseAd_Continue).Silent();
  const Piece meter = ProgressMeter(Tone::Yellow, "").Into(config.fill, "Fill").Into(config.secondsLabel, "Label");
  const Piece picture = Layers({900, 900}).Then([](Object& object) { AddHouseAdPicture(object); });

  // The backdrop reaches 8 past each edge of the screen and catches the touches that miss the
  // buttons, which keeps them from the game below.
  Backdrop("ui/shape/white", kBackground)
      .Stretched(Padding::All(-8))
      .Then([](Object& object) { UIRect::Of(object).SetCatchesTouches(true); })
      .With(Rays(2000).At(Anchor::Center, {0, 170}).Then([](Object& object) {
        object.Add<CanvasGroup>().SetAlpha(0.3f);
      }))
      .With(Panel(picture, {32, 32, 32, 52}).At(Anchor::Center, {0, 170}))
      .With(Tag(Keys::HouseAd_Label, Tone::Yellow).Inside(Anchor::TopLeft, {40, -70}))
      .With(CloseButton().Silent().Into(config.closeButtons).Inside(Anchor::TopRight, {-40, -40}))
      .With(Column({ifRewarded(Keys::HouseAd_KeepWatching), meter})
                .Width(760)
                .At(Anchor::Center, {0, -560})
                .Into(config.countdown))
      .With(Column({ifRewarded(Keys::HouseAd_RewardEarned), proceed.Into(config.closeButtons)})
                .Width(760)
                .At(Anchor::Center, {0, -580})
                .Pops()
                .Into(config.finished))
      .BuildOn(root);
  // Copies the config, so this must come after the build, when its pointers have been filled.
  root.Add<HouseAd>(config).Init();
}

}  // namespace tavrin
