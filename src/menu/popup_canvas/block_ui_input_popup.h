#pragma once

#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// An invisible cover that takes every touch, shown around animations that must not be interrupted.
class BlockUIInputPopup final : public PopupBase {
 public:
  using PopupBase::PopupBase;
};

Template<BlockUIInputPopup> BlockUIInputPopupTemplate();

}  // namespace tavrin
