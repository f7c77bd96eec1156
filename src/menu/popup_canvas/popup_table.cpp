#include "menu/popup_canvas/popup_table.h"

#include "menu/popup_canvas/block_ui_input_popup.h"

namespace tavrin {

std::vector<PopupTemplate> PopupTable() {
  return {
      // Starting, pausing and leaving a mission.

      // The ends of levels and missions.

      // Level errors, the story and the tutorials.

      // The town and the star bank.

      // Offers, purchases and their results.

      // Awards, settings and requests.

      // Covers.
      {PopupScreen::Block_UI_Input, BlockUIInputPopupTemplate()},
  };
}

}  // namespace tavrin
