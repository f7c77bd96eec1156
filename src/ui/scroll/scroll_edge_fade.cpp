#include "ui/scroll/scroll_edge_fade.h"

#include <algorithm>

namespace tavrin {

void ScrollEdgeFade::OnLateUpdate() {
  const Rect area = UIRect::Of(band.GetObject()).WorldRect();
  // Only as much as the rows have gone past the edge: at rest the first row shows whole.
  const float gone = view.Content().WorldRect().max.y - view.Viewport().WorldRect().max.y;
  const float strength = area.Height() > 0 ? std::clamp(gone / area.Height(), 0.0f, 1.0f) : 0;
  band.SetColor(behind({area.Center().x, area.max.y}).WithAlpha(strength));
}

ScrollEdgeFade& AddScrollEdgeFade(Object& list, ScrollEdgeFade::Behind behind, float height) {
  // Opaque above and clear below; the last child, so that it lies over the rows.
  Image& band = AddImage(list, "ui/shape/fade", Placement::TopEdge(height));
  return band.GetObject().Add<ScrollEdgeFade>(list.Get<ScrollView>(), band, std::move(behind));
}

}  // namespace tavrin
