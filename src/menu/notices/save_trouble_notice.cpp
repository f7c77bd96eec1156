#include "menu/notices/save_trouble_notice.h"

#include "core/popups/popup_screen.h"
#include "engine/time/tween.h"
#include "menu/scene/menu_canvas.h"
#include "state/application/game_state_manager.h"
#include "state/saves/save_trouble.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// Just below the bars at the top of the town and of the board.
constexpr Vector2 kUnderTopBar{0, -236};
/// The other screens of the menu have their heading and Pelko's word up there.
constexpr Vector2 kOverBottomMenu{0, kBottomMenuHeight + 24};
constexpr float kFadeSeconds = 0.3f;

std::string_view ReasonOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::DiskFull:
      return Keys::Common_SaveTrouble_DiskFull;
    case SaveTrouble::ReadOnly:
      return Keys::Common_SaveTrouble_ReadOnly;
    default:
      return Keys::Common_SaveTrouble_CannotWrite;
  }
}

/// Follows the saves' trouble: fades in with its reason while there is one, and out once they are written again.
class SaveTroubleNotice final : public Component {
 public:
  struct Config {
    Object* notice = nullptr;
    CanvasGroup* group = nullptr;
    LocalizedText* reason = nullptr;
  };

  explicit SaveTroubleNotice(const Config& config) : config(config) {}

 private:
  void OnStart() override {
    config.group->SetAlpha(0);
    config.notice->SetActive(false);
  }

  void OnUpdate() override {
    FollowTheScreen();
    const SaveTrouble now = Saving().trouble.GetValue();
    if (now != SaveTrouble::None && now != shown) config.reason->SetKey(ReasonOf(now));
    shown = now;
    // A popup has the player's attention, and its own texts would run into the notice's: it waits until the popup goes.
    const bool wanted = now != SaveTrouble::None && ActivePopups().empty();
    if (wanted == visible) return;
    visible = wanted;
    fade.Kill();
    if (wanted) config.notice->SetActive(true);
    Object* notice = config.notice;
    fade = Tween::Fade(*config.group, wanted ? 1.0f : 0.0f, {kFadeSeconds, Ease::OutQuad})
               .SetRealTime()
               .OnComplete([notice, wanted] { notice->SetActive(wanted); });
  }

  void FollowTheScreen() {
    const bool onPanel = GameStateManager::CurrentState() == GameState::InMenu &&
                         MenuScreenManager::CurrentScreen() != MenuScreen::GameWorld;
    if (onPanel == low) return;
    low = onPanel;
    UIRect& rect = UIRect::Of(*config.notice);
    const Placement place =
        low ? Placement::Inside(Anchor::Bottom, kOverBottomMenu) : Placement::Inside(Anchor::Top, kUnderTopBar);
    Placement placement = rect.GetPlacement();
    placement.anchorMin = place.anchorMin;
    placement.anchorMax = place.anchorMax;
    placement.pivot = place.pivot;
    placement.position = place.position;
    rect.SetPlacement(placement);
    // There it lies over a list's buttons, which it must not press. On the board it lets every touch through.
    rect.SetCatchesTouches(low);
  }

  Config config;
  SaveTrouble shown = SaveTrouble::None;
  bool visible = false;
  bool low = false;
  Tween fade;
};

}  // namespace

void AddSaveTroubleNotice(Object& parent, Camera& camera) {
  Object& canvas = AddMenuCanvas(parent, "SaveTroubleNotice", camera, MenuLayer::Notices).GetObject();
  SaveTroubleNotice::Config config;
  TextStyle style = HeadingStyle(40, Color::White());
  style.wrap = false;
  const Piece reason = Text(Keys::Common_SaveTrouble_CannotWrite, style);
  Surface("ui/panel_dark", {28, 18, 40, 18}, Row({Icon("ui/icon/warning", 64), reason.Into(config.reason)}, 18))
      .Named("Notice")
      .Inside(Anchor::Top, kUnderTopBar)
      .Into(config.notice)
      .Into(config.group)
      .AddTo(canvas);
  canvas.Add<SaveTroubleNotice>(config);
}

}  // namespace tavrin
