#include "menu/notices/tap_note.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/run/application.h"
#include "engine/run/handle.h"
#include "engine/run/run.h"
#include "engine/time/tween.h"
#include "menu/scene/menu_canvas.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr float kFadeSeconds = 0.2f;
/// Long enough to read a short line twice.
constexpr float kShownSeconds = 2.6f;
/// Above the finger, which would hide it.
constexpr float kOverFinger = 70;
constexpr float kWidestLine = 640;
/// Kept from the window's sides.
constexpr float kMargin = 24;

/// The note, faded in where it is asked for and out again after a while.
class TapNote final : public Component {
 public:
  struct Config {
    Object* note = nullptr;
    CanvasGroup* group = nullptr;
    LocalizedText* text = nullptr;
  };

  explicit TapNote(const Config& config) : config(config) {}

  std::optional<Vector2> Shown() const {
    if (!config.note->IsActiveInHierarchy() || config.group->Alpha() <= 0) return std::nullopt;
    return UIRect::Of(*config.note).ScreenCenter();
  }

  void Say(std::string_view key, Vector2 screenPoint) {
    config.text->SetKey(key);
    config.note->SetActive(true);
    UIRect& note = UIRect::Of(*config.note);
    note.RebuildLayout();
    const UIRect& canvas = UIRect::Of(GetObject());
    const Rect area = canvas.LocalRect();
    const Vector2 half = note.Size() * 0.5f;
    // Over the tap, and whole inside the window however near its edge the tap was.
    Vector2 at = canvas.ScreenToLocal(screenPoint) + Vector2(0, kOverFinger + half.y);
    for (const int axis : {0, 1}) {
      const float low = area.min[axis] + kMargin + half[axis];
      at[axis] = std::clamp(at[axis], low, std::max(low, area.max[axis] - kMargin - half[axis]));
    }
    // Anchored at the canvas's middle.
    note.SetAnchoredPosition(at - area.Center());
    fade.Kill();
    Object* shown = config.note;
    fade = Tween::Sequence(this)
               .Append(Tween::Fade(*config.group, 1.0f, {kFadeSeconds, Ease::OutQuad}))
               .AppendInterval(kShownSeconds)
               .Append(Tween::Fade(*config.group, 0.0f, {kFadeSeconds, Ease::InQuad}))
               .AppendCallback([shown] { shown->SetActive(false); })
               .SetRealTime();
  }

 private:
  void OnStart() override {
    // It lies over buttons, which the next tap must still reach.
    config.group->SetBlocksRaycasts(false);
    if (!fade.IsActive()) {
      config.group->SetAlpha(0);
      config.note->SetActive(false);
    }
  }

  Config config;
  Tween fade;
};

Handle<TapNote>& Current() { return PerRun<Handle<TapNote>>(); }

Vector2 LastFingerPoint() {
  const std::span<const Finger> fingers = Input::Fingers();
  if (!fingers.empty()) return fingers.back().ScreenPosition();
  return UIRect::Of(Current()->GetObject()).ScreenCenter();
}

}  // namespace

void AddTapNote(Object& parent, Camera& camera) {
  Object& canvas = AddMenuCanvas(parent, "TapNote", camera, MenuLayer::TapNotes).GetObject();
  TapNote::Config config;
  Surface("ui/panel_dark", {32, 20, 32, 20},
          Text(Keys::Common_Link_CannotOpen, HeadingStyle(40, Color::White())).Width(kWidestLine).Into(config.text))
      .Named("Note")
      .Into(config.note)
      .Into(config.group)
      .AddTo(canvas);
  Current() = &canvas.Add<TapNote>(config);
}

void SayAtTap(std::string_view key) {
  if (Current()) SayAt(key, LastFingerPoint());
}

void SayAt(std::string_view key, Vector2 screenPoint) {
  if (TapNote* note = Current().Get()) note->Say(key, screenPoint);
}

std::optional<Vector2> ShownTapNote() {
  const TapNote* note = Current().Get();
  return note ? note->Shown() : std::nullopt;
}

Task<bool> OpenLink(std::string url) {
  // The answer may take seconds, and the note belongs where the tap was, not where the finger is by then.
  const bool known = static_cast<bool>(Current());
  const Vector2 tap = known ? LastFingerPoint() : Vector2();
  const bool opened = co_await Application::OpenUrl(std::move(url));
  if (!opened && known) SayAt(Keys::Common_Link_CannotOpen, tap);
  co_return opened;
}

}  // namespace tavrin
