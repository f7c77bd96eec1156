#include "menu/popup_canvas/block_ui_input_popup.h"

#include "engine/canvas/ui_rect.h"

namespace tavrin {

Template<BlockUIInputPopup> BlockUIInputPopupTemplate() {
  return {"Block_UI_Input", [](Object& root) -> BlockUIInputPopup& {
            root.Add<UIRect>(Placement::Stretch()).SetCatchesTouches();
            // The shake moves an empty child: shaken itself, it would uncover the screen's edges.
            Object& shaken = AddRect(root, "Shake").GetObject();
            return root.Add<BlockUIInputPopup>(
                AddPopupParts(root, PopupScreen::Block_UI_Input, PopupController(), &shaken));
          }};
}

}  // namespace tavrin
