#pragma once

#include "engine/input/finger.h"
#include "engine/time/tween.h"
#include "gameplay/ribbon/view/segment_data.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

/// The round knob at the end of a ribbon, with the emblem of its colour.
class HeadDisc final : public Component {
 public:
  /// On a new child of `parent`.
  static HeadDisc& AddTo(Object& parent);

  HeadDisc(SetSpriteColorFromPallet& rim, SetSpriteColorFromPallet& emblem) : rim(rim), emblem(emblem) {}

  void SetRibbonColor(RibbonColor color);

 private:
  SetSpriteColorFromPallet& rim;
  SetSpriteColorFromPallet& emblem;
};

/// The blob that reaches from a head towards the finger that drags it.
class RibbonFakeMetaball final : public Component, public virtual IReset {
 public:
  struct Config {
    SetSpriteColorFromPallet* main = nullptr;
    /// With the finger this many cells away or more, its length is `maxExtent` times its own.
    float maxDistance = 1;
    float maxExtent = 1;
  };

  /// On a new child of `parent`.
  static RibbonFakeMetaball& AddTo(Object& parent);

  explicit RibbonFakeMetaball(Config config) : config(config) {}

  void Init(IRibbonRenderer& renderer);
  void ResetObject() override;

  void FollowFinger(const Finger& value);
  void StopFollowing();

 private:
  void OnLateUpdate() override;
  Object& Blob() const;

  Config config;
  Finger finger;
  Tween collapse;
};

}  // namespace tavrin
