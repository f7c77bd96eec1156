/*
 * Links two dots on different cells so that covering or freeing one does the same to the other. A
 * ribbon event changes the dot's own state first and is then passed to the receivers on the
 * partner's block, among them the partner itself, which passes it back; the overlap flag ends that
 * exchange. The flag also decides whether the cell blocks a step and whether a magnet is held.
 */
#include "gameplay/blocks/dots/connected_dot.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"

namespace tavrin {
namespace {

constexpr float kMagnetFallSeconds = 2;

auto ReceiversBeside(const ConnectedDot& dot) {
  return dot.GetBlock()->MechanicHolder().GetMechanicsOptimized<IBlockRibbonEventReceiver>();
}

}  // namespace

// The partner must be set before any ribbon event arrives, since the handlers use it without a
// check.
void ConnectedDot::Init(IBlock& owner, ConnectedDot& connectedDot, int pair) {
  AppearingBlockMechanic::Init(owner);
  connected = &connectedDot;
  pairIndex = pair;
  overlappedRibbon = false;
  config.displaceAnimator->Init(owner, GetObject());
  CreateMagnet();
}

void ConnectedDot::ResetObject() {
  // Only a magnet that still holds is taken back here; a popped one has been let go and despawns
  // on its own timer.
  if (magnet) std::exchange(magnet, nullptr)->DespawnObject();
  AppearingBlockMechanic::ResetObject();
  connected = nullptr;
  overlappedRibbon = false;
  config.displaceAnimator->ResetObject();
}

void ConnectedDot::RibbonAddedBlock(IRibbon& ribbon) {
  // Stops the echo: when the partner passes the event back, the flag is already set and the call
  // ends here. SetOverlapped must therefore run before the event is passed on.
  if (overlappedRibbon) return;
  PopMagnet();
  SetOverlapped(true);
  BlockKnockoverAnimation::SpawnAt(config.knockoffTemplate, GetObject());
  // Heard once per pair: the dot covered first finds its partner free, and the partner then finds
  // this one covered.
  if (!connected->overlappedRibbon) config.joinSound->Play();
  for (auto* receiver : ReceiversBeside(*connected)) receiver->RibbonAddedBlock(ribbon);
}

void ConnectedDot::RibbonRemovedBlock(IRibbon& ribbon) {
  if (!overlappedRibbon) return;
  CreateMagnet();
  SetOverlapped(false);
  for (auto* receiver : ReceiversBeside(*connected)) receiver->RibbonRemovedBlock(ribbon);
}

bool ConnectedDot::ShouldBlock(const IRibbon&, Vector2Int, Vector2Int nextPos) const {
  return overlappedRibbon && nextPos == Cell();
}

void ConnectedDot::ToggleErrorAnimation(bool value) { GetAnimator().SetBool(AnimatorConstants::Error, value); }

void ConnectedDot::SetOverlapped(bool value) {
  overlappedRibbon = value;
  GetAnimator().SetBool(AnimatorConstants::Hide, value);
}

void ConnectedDot::CreateMagnet() {
  magnet = &SpawnManager::Spawn(config.magnetFalloffTemplate, &GetObject());
  magnet->Init(pairIndex);
}

void ConnectedDot::PopMagnet() {
  MagnetFalloff& falling = *std::exchange(magnet, nullptr);
  falling.DespawnAfter(kMagnetFallSeconds);
  // Detached before it pops, so that it falls freely in the world instead of moving with the dot.
  falling.GetObject().SetParent(nullptr, Keep::World);
  falling.Pop();
}

Template<ConnectedDot> ConnectedDotTemplate() {
  return {"ConnectedDot", [](Object& root) -> ConnectedDot& {
            auto& animator = root.Add<Animator>(DotBall(root).Animations());
            return root.Add<ConnectedDot>({.animator = &animator,
                                           .displaceAnimator = &root.Add<DotDisplaceAnimator>(animator),
                                           .joinSound = &AddBoardSound(root, "board/magnet_join"),
                                           .knockoffTemplate = BlockKnockoverTemplate(),
                                           .magnetFalloffTemplate = MagnetFalloffTemplate()});
          }};
}

}  // namespace tavrin
