#pragma once

#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class LocalizedText;

/// One remark of Pelko's, in a bubble that the next touch, or whatever else happens, closes.
class PelkoDialogPopup final : public PopupBase {
 public:
  PelkoDialogPopup(const PopupParts& parts, LocalizedText& dialogLabel) : PopupBase(parts), dialogLabel(dialogLabel) {}

  void Init() override;
  void ResetObject() override;
  /// Dropped while any popup is showing.
  void Show() override;
  void CloseIfOpen();

 private:
  LocalizedText& dialogLabel;
};

Template<PelkoDialogPopup> PelkoDialogPopupTemplate();

}  // namespace tavrin
