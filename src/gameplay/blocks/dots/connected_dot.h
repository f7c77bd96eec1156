#pragma once

#include "gameplay/blocks/appearing_mechanic.h"
#include "gameplay/blocks/dots/dot_ball.h"
#include "gameplay/blocks/dots/dot_effects.h"

namespace tavrin {

/// One of a pair of magnets. Covering either covers both cells, and closes both to every further step.
class ConnectedDot final : public AppearingBlockMechanic,
                           public IBlockRibbonEventReceiver,
                           public IBlockErrorAnimator,
                           public ILocalRibbonBlocker {
 public:
  struct Config {
    Animator* animator = nullptr;
    DotDisplaceAnimator* displaceAnimator = nullptr;
    AudioSource* joinSound = nullptr;
    Template<BlockKnockoverAnimation> knockoffTemplate;
    Template<MagnetFalloff> magnetFalloffTemplate;
  };

  explicit ConnectedDot(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  /// `pair` counts the level's pairs, and chooses the look of the magnet.
  void Init(IBlock& owner, ConnectedDot& connectedDot, int pair);
  void ResetObject() override;

  /// These pass the event on to the partner's block, whose dot passes it back: the other receivers of the cell that
  /// the ribbon is on hear it twice, both ways.
  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;
  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  void ToggleErrorAnimation(bool value) override;

  bool OverlappedRibbon() const { return overlappedRibbon; }
  ConnectedDot* Connected() const { return connected; }
  /// Null while the pair is covered.
  MagnetFalloff* Magnet() const { return magnet; }

 private:
  void SetOverlapped(bool value);
  void CreateMagnet();
  void PopMagnet();

  Config config;
  ConnectedDot* connected = nullptr;
  MagnetFalloff* magnet = nullptr;
  int pairIndex = 0;
  bool overlappedRibbon = false;
};

Template<ConnectedDot> ConnectedDotTemplate();

}  // namespace tavrin
