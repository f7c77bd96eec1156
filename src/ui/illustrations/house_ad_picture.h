#pragma once

#include "ui/illustrations/illustration.h"

namespace tavrin {

/// The town bakery's advertisement, 900 x 900, with its headline and slogan. Scale its object for another size.
class HouseAdPicture final : public Illustration {
 public:
  explicit HouseAdPicture(Object& headline) : headline(headline) {}

  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  void OnLateUpdate() override;

  Object& headline;
};

/// A new last child of a canvas object, `position` from its centre.
HouseAdPicture& AddHouseAdPicture(Object& parent, Vector2 position = {});

}  // namespace tavrin
