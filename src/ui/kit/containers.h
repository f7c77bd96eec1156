#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/sprite.h"
#include "ui/kit/piece.h"

// Pieces that hold others. One is as large as its content, and wide or tall if one of its children is.

namespace tavrin::kit {

Piece Column(const Pieces& children, float spacing = 36, Vector2 alignment = Anchor::Center);
Piece Row(const Pieces& children, float spacing = 28, Vector2 alignment = Anchor::Center);
/// Equal cells, row by row.
Piece Tiles(int columns, Vector2 cellSize, const Pieces& children, float spacing = 24);
/// Children on top of each other, the first at the back, each in the middle or where it places itself.
Piece Layers(Vector2 size, const Pieces& children = {});

/// An empty square, for room in a row or a column on top of the spacing.
Piece Gap(float length);
/// Takes the spare width of a row.
Piece Spring();
Piece Divider();

Piece Padded(Padding padding, const Piece& content);
/// A nine-slice around its content.
Piece Surface(Sprite sprite, Padding padding, const Piece& content);
/// The wooden frame of a dialog. Touches do not pass through it.
Piece Panel(const Piece& content, Padding padding = {80, 80, 80, 100});
/// A wide sunken area, for rewards and lists.
Piece Well(const Piece& content);
/// A wide raised row or tile. The other looks are "ui/card_gold", "_blue", "_green" and "_purple".
Piece Card(const Piece& content, Sprite look = "ui/card");
/// A dark plate for a `Headline`.
Piece Plate(const Piece& content);

/// A wide column that scrolls; `Tall()` makes it fill its parent instead of `height`. Spawn rows under "Content".
Piece ScrollList(float height, const Pieces& rows = {}, float spacing = 16);

}  // namespace tavrin::kit
