#pragma once

#include "ui/illustrations/illustration.h"

namespace tavrin {

class AudioSource;

inline constexpr int kComicPanelCount = 5;
inline const Vector2 kComicPanelSize{900, 620};

/// The key of the line that goes with a panel. Panels count from 0.
std::string_view ComicCaption(int index);

/// One panel of the story of the storm. It plays its sound as it is activated, and may be tilted.
class ComicPanel final : public FramedIllustration {
 public:
  ComicPanel(int index, AudioSource& sound);

 private:
  void OnEnabled() override;
  void Paint(const Painter& painter) const override;

  int index;
  AudioSource& sound;
};

/// A new last child of a canvas object. Throws `std::out_of_range` if there is no such panel.
ComicPanel& AddComicPanel(Object& parent, int index, const Placement& placement = Placement::Centered(kComicPanelSize));

}  // namespace tavrin
