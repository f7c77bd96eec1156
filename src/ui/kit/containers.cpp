/*
 * Builds the pieces that arrange other pieces. Rows, columns, tiles and padding all pass through
 * `LaidOut`, which puts a layout on an object and the children under it; `Surface` adds a sprite
 * to such a padded object, and the panel, well, card and plate are surfaces with a look and
 * margins of their own. `Layers` uses no layout and stacks its children instead.
 */
#include "ui/kit/containers.h"

#include "engine/canvas/graphic.h"

namespace tavrin::kit {
namespace {

/// Adds `children` under a layout of type `L`.
template <class L>
Piece LaidOut(std::string name, const typename L::Config& config, const Pieces& children) {
  // Works out whether the whole is wide or tall: each axis is flexible as soon as one child is.
  // `sign` drops the weights, so children of {0, 0} and {3, 0} make a parent of {1, 0}.
  Placement placement;
  for (const Piece& child : children) {
    placement.flexible = glm::max(placement.flexible, glm::sign(child.GetPlacement().flexible));
  }
  return {std::move(name), placement, [config, children](Object& object) {
            object.Add<L>(config);
            for (const Piece& child : children) {
              // An empty piece makes no object, so an optional child that is left out takes no
              // spacing either.
              if (child) child.AddTo(object);
            }
          }};
}

}  // namespace

Piece Column(const Pieces& children, float spacing, Vector2 alignment) {
  return LaidOut<ColumnLayout>("Column", {.spacing = spacing, .alignment = alignment}, children);
}

Piece Row(const Pieces& children, float spacing, Vector2 alignment) {
  return LaidOut<RowLayout>("Row", {.spacing = spacing, .alignment = alignment}, children);
}

Piece Tiles(int columns, Vector2 cellSize, const Pieces& children, float spacing) {
  return LaidOut<GridLayout>("Tiles", {.cellSize = cellSize, .columns = columns, .spacing = Vector2(spacing)}, children)
      .Size(0, 0);
}

Piece Layers(Vector2 size, const Pieces& children) {
  Piece layers("Layers", {.size = size});
  // `With` gives back a new piece, hence the assignment; the result would be lost without it.
  for (const Piece& child : children) layers = layers.With(child);
  return layers;
}

Piece Gap(float length) { return {"Gap", {.size = Vector2(length)}}; }

// Only one unit high, so it does not affect the height of the row.
Piece Spring() { return Gap(1).Wide(); }

Piece Divider() {
  return Piece("Divider", {}, [](Object& object) { object.Add<Image>("ui/divider"); }).Height(8).Wide();
}

// A column of one child, used for its padding. Wide content makes the padded piece wide too, by
// the rule in `LaidOut`.
Piece Padded(Padding padding, const Piece& content) {
  return LaidOut<ColumnLayout>("Padded", {.padding = padding}, {content});
}

Piece Surface(Sprite sprite, Padding padding, const Piece& content) {
  // The image sits on the same object as the layout, so it covers the content and the padding.
  // `Painted`, `Ribbon` and `TabHead` count on finding it there.
  return Padded(padding, content).Named("Surface").Then([sprite](Object& object) { object.Add<Image>(sprite); });
}

Piece Panel(const Piece& content, Padding padding) {
  return Surface("ui/panel", padding, content).Named("Panel").Then([](Object& object) {
    UIRect::Of(object).SetCatchesTouches();
  });
}

Piece Well(const Piece& content) { return Surface("ui/panel_inset", Padding::All(32), content).Named("Well").Wide(); }

Piece Card(const Piece& content, Sprite look) { return Surface(look, {32, 22, 32, 40}, content).Named("Card").Wide(); }

Piece Plate(const Piece& content) { return Surface("ui/panel_dark", Padding::Sides(56, 36), content).Named("Plate"); }

Piece ScrollList(float height, const Pieces& rows, float spacing) {
  // The rows stand in an object of their own, which the view moves, while `height` applies to the
  // window around it.
  const Piece content = LaidOut<ColumnLayout>("Content", {.spacing = spacing, .alignment = Anchor::Top}, rows)
                            .Placed(Placement::TopEdge(0));
  const auto build = [content](Object& object) {
    object.Add<ScrollView>({.content = &UIRect::Of(content.AddTo(object))});
  };
  return Piece("List", {}, build).Height(height).Wide();
}

}  // namespace tavrin::kit
