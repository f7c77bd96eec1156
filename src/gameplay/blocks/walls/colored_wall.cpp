/*
 * Closes sides of a cell to ribbons of one colour and shows the player when that matters. Init
 * takes the cell, sides and colour and starts listening; SetGraphic must follow it, since it draws
 * from what Init stored. After that, ribbon moves keep wallOverlapped up to date, and a drag start
 * reads that flag to choose between the raised and the sunk look. ResetObject ends the listening
 * before the wall is used again.
 */
#include "gameplay/blocks/walls/colored_wall.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "ui/theme/palette.h"

namespace tavrin {

using AnimatorConstants::Dragging;
using AnimatorConstants::Enabled;

void ColoredWall::Init(IBlock& owner, DirectionFlag blocked, RibbonColor color) {
  GraphicalBlockMechanicBase::Init(owner);
  wallGraphic.Init(GetObject(), *this);
  wallOverlapped = false;
  blockedColor = color;
  blockedDirections = blocked;
  Signal::Get<RibbonMovedSignal>().AddListener(this, &ColoredWall::RibbonMoved);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &ColoredWall::StartedDragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &ColoredWall::StoppedDragging);
}

void ColoredWall::SetGraphic() {
  wallGraphic.UpdateGraphics();
  config.livery.Apply(blockedColor);
  for (auto* setter : config.activeWalls) setter->SetColorPallet(ColorPallet::DarkGrey);
}

void ColoredWall::ResetObject() {
  GraphicalBlockMechanicBase::ResetObject();
  wallGraphic.ResetObject();
  config.animator->SetBool(Enabled, false);
  config.animator->SetBool(Dragging, false);
  Signal::RemoveListeners<RibbonMovedSignal, TavrinStartedDragging, TavrinStoppedDragging>(this);
}

bool ColoredWall::ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const {
  return ribbon.Color() == blockedColor && CrossesClosedSide(currentPos, nextPos);
}

Color ColoredWall::GetColor() const { return GetLightColor(blockedColor); }

void ColoredWall::RibbonMoved(const RibbonMoveData& data) {
  if (Cell() != data.oldPosition && Cell() != data.newPosition) return;
  // A forward step is turned to point outward from this cell. For a wall at (2,3), leaving to
  // (3,3) has sign 1 and gives (1,0), and entering from (1,3) has sign -1 and gives (-1,0). A step
  // back reverses the sign, so a retreat from (2,3) to (1,3) tests (1,0).
  const int sign = (Cell() == data.oldPosition) == data.isForward ? 1 : -1;
  wallOverlapped = HasDirection(blockedDirections, ToDirection(sign * (data.newPosition - data.oldPosition)));
  if (wallOverlapped && data.isForward) config.passSound->Play();
}

void ColoredWall::StartedDragging(IRibbon& ribbon, const Finger&) {
  config.animator->SetBool(Dragging, true);
  // Ribbons of other colours may cross, so one can already lie over the wall; a drag of the
  // blocked colour then finds it sunk instead of raised.
  config.animator->SetBool(Enabled, ribbon.Color() == blockedColor && !wallOverlapped);
}

void ColoredWall::StoppedDragging() { config.animator->SetBool(Dragging, false); }

Template<ColoredWall> ColoredWallTemplate() {
  return {"ColoredWall", [](Object& root) -> ColoredWall& {
            ColoredWall::Config config{.passSound = &AddBoardSound(root, "board/wall_pass")};
            Clip appear, raised, sunk;
            for (const Direction side : kDirections) {
              // The sides above and below a cell run horizontally, hence the h art for a vertical
              // direction.
              const std::string id = IsVertical(side) ? "board/wall/colored_h" : "board/wall/colored_v";
              Object& piece = WallGraphic::AddPiece(root, side);
              Object& bar = piece.AddChild("Bar");
              auto& body = config.livery.AddLight(bar, id);
              auto& trim = AddSprite(bar, id + "_trim");
              auto& emblem = config.livery.AddEmblem(bar, 0.66f, {.position = {0, 0.035f}});
              // The posts hang on the piece and not on the bar, so they stay put and opaque while
              // the bar rises or sinks.
              config.activeWalls.push_back(&Paint(AddSprite(piece, id + "_posts"), ColorPallet::DarkGrey));
              config.sides[static_cast<std::size_t>(side)] = {&piece, &piece.Add<SortingGroup>(), &body};

              appear.With(PopIn(piece));
              raised.MoveY(bar, 0.04f).Scale(bar, 1.08f);
              sunk.MoveY(bar, -0.03f).Alpha(body, 0.3f).Alpha(trim, 0.3f).Alpha(emblem, 0.3f);
            }

            constexpr float kFade = 0.12f;
            AnimatorController controller;
            AnimatorLayer& layer = controller.Always(appear).AddLayer();
            layer.State("Resting");
            layer.State("Raised", raised);
            layer.State("Sunk", sunk);
            // Enabled keeps its value when a drag stops, so Resting has to win over Raised by
            // testing Dragging alone.
            layer.FromAny().To("Resting").Unless(Dragging).Fade(kFade);
            layer.FromAny().To("Raised").If(Enabled).Fade(kFade).To("Sunk").Fade(kFade);
            config.animator = &root.Add<Animator>(std::move(controller));
            return root.Add<ColoredWall>(std::move(config));
          }};
}

}  // namespace tavrin
