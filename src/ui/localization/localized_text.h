#pragma once

#include <optional>

#include "engine/canvas/text_label.h"
#include "ui/localization/text_format.h"

namespace tavrin {

/// Keeps a label at the text of a key, while it is enabled and the texts are loaded.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(TextLabel& textComponent, std::string_view localizationKey = {})
      : textComponent(textComponent), localizationKey(localizationKey) {}

  TextLabel& Label() const { return textComponent; }
  const std::string& Key() const { return localizationKey; }
  void SetKey(std::string_view key);

 protected:
  void UpdateText();
  void OnDisabled() override;

 private:
  void OnEnabled() final;
  /// None leaves the label as it is.
  virtual std::optional<std::string> Compose() const;

  TextLabel& textComponent;
  std::string localizationKey;
};

/// The same for a text with placeholders. It writes nothing until it has arguments, and forgets them when it is
/// disabled.
class LocalizedFormatText final : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  /// `SetArgs({packIndex + 1})`.
  void SetArgs(TextArgs value);

 private:
  void OnDisabled() override;
  std::optional<std::string> Compose() const override;

  std::optional<TextArgs> args;
};

/// The English text of a key, also before the localization manager has started.
std::string BuiltInText(std::string_view key);

/// A new child with the text of `key`, as `AddText` makes it. It shows the English text until the texts are loaded.
LocalizedText& AddLocalizedText(Object& parent, std::string_view key, const TextStyle& style = {},
                                const Placement& placement = {});
/// The same, empty until it has arguments.
LocalizedFormatText& AddLocalizedFormatText(Object& parent, std::string_view key, const TextStyle& style = {},
                                            const Placement& placement = {});

}  // namespace tavrin
