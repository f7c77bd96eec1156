#pragma once

#include "engine/canvas/text_field.h"
#include "ui/controls/tabs.h"
#include "ui/controls/toggle.h"
#include "ui/kit/texts.h"

namespace tavrin::kit {

/// Of the glyphs that stand beside controls.
inline constexpr Color kGlyphColor = Color::Hex(0x2F5FA8);

/// The picture of a switch and its `Toggle`, for a button of one's own.
Piece SwitchPicture();

// Each of these three is one `Button` with a `Toggle` in it, for a `BaseToggleButton` to bind.

Piece ToggleSwitch(std::string name);
/// A wide line of a list: the glyph, the label and the switch.
Piece ToggleRow(std::string name, Sprite glyph, const Words& label);
/// The same one above the other, for a row of two or three.
Piece ToggleTile(std::string name, Sprite glyph, const Words& label);

/// A wide button in the shape of a tab, to stand on the top edge of a panel.
Piece TabHead(std::string name, const Words& label);
/// Draws a `TabHead` as the open one or not.
void ShowTabSelected(Object& tab, bool selected);
/// A row of `TabHead`s under a `TabSystem`, which the owner starts and follows.
Piece TabBar(const Pieces& tabs);

/// A wide `TextField`.
Piece TextInput(std::string name, const Words& placeholder, int maxCharacters);

}  // namespace tavrin::kit
