#include "app/loading/progress_bar.h"

#include <algorithm>

namespace tavrin::LoadingScene {

void ProgressBar::Init() {
  SetProgress(0);
  SetMessage("");
}

void ProgressBar::SetProgress(float progress) {
  progressTween.Kill();
  for (Image* image : config.loadingBar) image->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void ProgressBar::AnimateProgress(float progress) {
  progressTween.Kill();
  progressTween = Tween::Sequence(this);
  for (Image* image : config.loadingBar) progressTween.Join(Tween::Fill(*image, progress, 0.25f));
}

void ProgressBar::SetMessage(std::string_view message) {
  for (TextLabel* label : config.messageLabels) label->SetText(message);
}

ProgressBar& AddProgressBar(Object& parent) {
  Object& root = AddRect(parent, "ProgressBar", Placement::At(Anchor::Bottom, {0, 200}, {760, 72})).GetObject();
  AddImage(root, "ui/progress/track_dark", Placement::Stretch());
  Image& fill =
      AddImage(root, "ui/progress/fill_yellow", Placement::Stretch(Padding::All(8))).SetFill(Image::Fill::Bar);
  TextLabel& message = AddText(root, "", MeadowText(Font::Bold, 48), Placement::Centered({960, 70}, {0, -90}));
  return root.Add<ProgressBar>({.loadingBar = {&fill}, .messageLabels = {&message}});
}

TextStyle MeadowText(Font font, float size) {
  constexpr Color kEdge = Color::Hex(0x2B6B3A);
  return {.font = font,
          .size = size,
          .outlineWidth = size / 12,
          .outlineColor = kEdge,
          .shadowOffset = {0, -size / 14},
          .shadowColor = kEdge};
}

}  // namespace tavrin::LoadingScene
