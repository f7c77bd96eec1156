/*
 * Edits one line of text shown by a label. Typing and Backspace go through SetText, which filters
 * the text and announces a change. The selection governs editing: BeginEditing and the closing
 * keys only change it, and OnSelect and OnDeselect then switch the state.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/canvas_system.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 6;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

}  // namespace

void TextField::SetText(std::string_view value) {
  std::string accepted;
  int characters = 0;
  for (const char byte : value) {
    if (IsControl(byte)) continue;
    // The limit counts characters, not bytes, and stops at a first byte, so no character is cut in
    // half.
    if (BeginsCharacter(byte) && ++characters > config.maxCharacters) break;
    accepted += byte;
  }
  if (accepted == text) return;
  text = accepted;
  Redraw();
  valueChanged.Dispatch(accepted);
}

void TextField::BeginEditing() { CanvasSystem::Select(&GetObject()); }

void TextField::OnCreated() {
  GetRect().SetCatchesTouches();
  Redraw();
}

void TextField::OnLateUpdate() {
  if (!config.caret) return;
  // Counted from the last Redraw, so the caret is lit right after each change.
  const bool isLit = std::fmod(Time::RealNow() - redrawnAt, kBlinkSeconds) < kBlinkSeconds / 2;
  config.caret->GetObject().SetActive(editing && isLit);
  if (!editing) return;

  config.caret->GetObject().SetLocalPosition(config.label->EndPosition() + Vector2(kCaretGap, 0));
}

void TextField::OnDisabled() {
  if (!editing) return;
  CanvasSystem::Select(nullptr);
  // A disabled component is not told of that.
  OnDeselect();
}

void TextField::OnSelect() {
  editing = true;
  Redraw();
}

void TextField::OnDeselect() {
  editing = false;
  Redraw();
  editEnded.Dispatch(std::string(text));
}

void TextField::OnText(std::string_view typed) { SetText(text + std::string(typed)); }

void TextField::OnKey(Key key) {
  if (key == Key::F2) return;
  // Any other key, not just Enter or Escape, ends the editing.
  if (key != Key::Backspace) return CanvasSystem::Select(nullptr);
  std::size_t length = text.size();
  // Steps back to the first byte of the last character: "aé" has three bytes and is cut to one.
  // Empty text stays empty.
  while (length > 0 && !BeginsCharacter(text[--length])) {
  }
  SetText(text.substr(0, length));
}

void TextField::Redraw() {
  config.label->SetText(text);
  if (config.placeholder) config.placeholder->SetActive(text.empty() && !editing);
  redrawnAt = Time::RealNow();
}

}  // namespace tavrin
