#pragma once

#include <string>

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/text_label.h"
#include "engine/run/event.h"

namespace tavrin {

/// One line that the player types. A press begins the editing; Enter, Escape or a press elsewhere ends it.
class TextField final : public RectComponent, public IPointerHandler, public ITextHandler {
 public:
  struct Config {
    TextLabel* label = nullptr;
    /// Shown while the field is empty and not being edited. Optional.
    Object* placeholder = nullptr;
    /// A child of the label, which blinks after the last character. Optional.
    UIRect* caret = nullptr;
    int maxCharacters = 32;
  };

  explicit TextField(const Config& config) : config(config) {}

  const std::string& Text() const { return text; }
  /// Control characters, and those beyond the limit, are dropped.
  void SetText(std::string_view value);

  Event<std::string>& OnValueChanged() { return valueChanged; }
  Event<std::string>& OnEndEdit() { return editEnded; }

  bool IsEditing() const { return editing; }
  void BeginEditing();

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
  void OnDisabled() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnText(std::string_view typed) override;
  void OnKey(Key key) override;

  void Redraw();

  Config config;
  std::string text;
  Event<std::string> valueChanged;
  Event<std::string> editEnded;
  double redrawnAt = 0;
  bool editing = false;
};

}  // namespace tavrin
