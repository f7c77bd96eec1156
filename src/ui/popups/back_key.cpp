#include "ui/popups/back_key.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/popups/popup_screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "ui/popups/popup_base.h"

namespace tavrin {
namespace {

/// What the buttons that lead back out of a popup are called.
constexpr std::array<std::string_view, 2> kWaysBack{"Close", "Back"};
/// The board's own way out of play, which stands in no popup.
constexpr std::string_view kPause = "Pause";

}  // namespace

void BackKey::Init() { Input::OnKeyDown().AddListener(this, &BackKey::Pressed); }

void BackKey::ResetObject() { Input::OnKeyDown().RemoveListeners(this); }

void BackKey::Pressed(Key key) {
  // A text being typed takes its own keys.
  if (key != Key::Escape || Input::WantsText()) return;
  const std::vector<PopupScreen>& shown = ActivePopups();
  std::optional<Vector2> target;
  std::ptrdiff_t topmost = -1;
  std::optional<Vector2> pause;
  // Only what a finger could tap now: a button that something covers, or that is switched off, is left alone.
  for (const auto& [button, point] : CanvasSystem::ClickableButtons()) {
    const std::string& name = button->GetObject().Name();
    const PopupBase* popup = button->GetObject().FindInParents<PopupBase>();
    if (!popup) {
      if (name == kPause) pause = point;
      continue;
    }
    if (std::ranges::find(kWaysBack, name) == kWaysBack.end() || !popup->Showing()) continue;
    const auto place = std::ranges::find(shown, popup->Type());
    if (place == shown.end() || place - shown.begin() <= topmost) continue;
    topmost = place - shown.begin();
    target = point;
  }
  if (!target) target = pause;
  if (!target) return;
  // The same tap that a finger makes there, with its sounds and its look.
  Input::Queue(PointerEvent{PointerEvent::Action::Press, *target, kPointer});
  Input::Queue(PointerEvent{PointerEvent::Action::Release, *target, kPointer});
}

}  // namespace tavrin
