/*
 * Keeps what is seen of a train part in step with its heading, height, colour and speed. The paint
 * and the bounce are driven by signals, which they hear between `Init` and `ResetObject`. The
 * sorting order, the smoke and the trigger's place are instead worked out anew from the current
 * transforms as frames pass.
 */
#include "gameplay/train/visuals/part_visuals.h"

#include <fmt/format.h>

#include "core/signals/interface_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/train/movement/movement_helper.h"
#include "ui/haptics/haptic.h"
#include "ui/theme/palette.h"

namespace tavrin {

SpriteDatabase::SpriteDatabase(std::string_view prefix, int frameCount) {
  // `GetSprite` divides by the frame count, so an empty set is turned away here.
  if (frameCount <= 0) throw std::invalid_argument(fmt::format("{} has no frames", prefix));
  for (int i = 0; i < frameCount; ++i) frames.emplace_back(fmt::format("{}{:02}", prefix, i));
}

Sprite SpriteDatabase::GetSprite(float angle) const {
  const int count = static_cast<int>(frames.size());
  // Brings the angle into one turn: -90 becomes 270, which with 40 frames of 9 degrees picks frame
  // 30.
  const float turned = angle - 360 * std::floor(angle / 360);
  const int index = RoundToInt(turned / (360.0f / static_cast<float>(count)));
  return frames[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

void HeadingSprite::Refresh() { spriteRenderer.SetSprite(spriteDatabase.GetSprite(rotatedTransform.Rotation())); }

void TrainPartVisual::Init(const ITrainPart& part) {
  ribbon = part.GetTrain()->GetRibbon();
  UpdateColor();
  Signal::Get<ThemeChangedSignal>().AddListener(this, &TrainPartVisual::UpdateColor);
}

void TrainPartVisual::ResetObject() {
  ribbon = nullptr;
  Signal::RemoveListeners<ThemeChangedSignal>(this);
}

void TrainPartVisual::UpdateColor() {
  if (ribbon) mainRenderer.SetColor(GetLightColor(ribbon->Color()));
}

void TrainLayerHandler::OnUpdate() {
  // Few enough to stay between the orders of the row's walls and its tunnels.
  constexpr float kOrdersWithinRow = 14;
  const float y = GetObject().Position().y;
  // Rows lie on whole heights, and a part lower in its row gets a higher order: y = 1.8 gives (2 -
  // 1.8) * 14, rounded to 3, and y = 2.2 gives -3.
  const int withinRow = RoundToInt((std::nearbyint(y) - y) * kOrdersWithinRow);
  sortingGroup.SetSortingOrder(GameplayLayering::GetTrainOrder(GetObject()) + withinRow + bias);
}

void TrainPartBounce::Init(const ITrainPart& part) {
  parent = &part;
  Signal::Get<BounceTrainPart>().AddListener(this, &TrainPartBounce::Bounce);
}

void TrainPartBounce::ResetObject() {
  parent = nullptr;
  Signal::RemoveListeners<BounceTrainPart>(this);
}

void TrainPartBounce::Bounce(ITrainPart& part) {
  // The signal goes out to all bound parts, so each has to pick out its own.
  if (&part != parent) return;
  animator.SetTrigger(BOUNCE);
  Signal::Get<HapticSignal>().Dispatch({HapticPreset::LightImpact});
}

Vector2 HeadingOffsets::At(float angle) const {
  // `right` stands at both ends so that the last quarter can blend back into it. For 135 degrees
  // `turns` is 1.5, and the result lies halfway between up and left. At 360 the cap of 3 keeps
  // `quarter + 1` inside the array.
  const std::array quarters{right, up, left, down, right};
  const float turns = std::clamp(angle / 90, 0.0f, 4.0f);
  const auto quarter = std::min<std::size_t>(static_cast<std::size_t>(turns), 3);
  return Lerp(quarters[quarter], quarters[quarter + 1], turns - static_cast<float>(quarter));
}

void SmokeVFX::OnUpdate() {
  constexpr float kPuffsAtRest = 1.2f;
  constexpr float kPuffsPerCell = 2.2f;
  GetObject().SetLocalPosition(config.offsets.At(HeadingOf(*config.rotatedTransform)));
  config.smoke->SetRateOverTime(kPuffsAtRest + kPuffsPerCell * config.engine->CurrentSpeed());
}

// The loop has no end of its own; it places the trigger again in each frame for as long as the
// routine is run.
Routine TrainTrigger::Reposition() {
  for (;;) {
    GetObject().SetLocalPosition(CalculateOffset(HeadingOf(rotatedTransform)));
    co_await EndOfFrame();
  }
}

}  // namespace tavrin
