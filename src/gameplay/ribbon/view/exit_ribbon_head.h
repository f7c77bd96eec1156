#pragma once

#include <vector>

#include "core/popups/popup_screen.h"
#include "gameplay/level/input_receiver.h"
#include "gameplay/ribbon/view/segment_data.h"

namespace tavrin {

class Animator;
class HeadDisc;
class RibbonSegmentPartVisual;

/// Stands over a head on an exit for as long as its notice is shown. A tap on it explains the error.
class ExitRibbonErrorSign final : public Component, public IInputReceiver {
 public:
  enum class Type { UseAllBlocks, WrongPath };

  explicit ExitRibbonErrorSign(Type errorType) : errorType(errorType) {}

  void Init();
  void ResetObject();

  bool Active() const override { return active; }
  int Priority() const override { return 20; }
  void OnFingerDown(const Finger& finger) override;

 private:
  void ShowPopup(PopupScreen popupScreen) { FollowNotice(popupScreen, true); }
  void HidePopup(PopupScreen popupScreen) { FollowNotice(popupScreen, false); }
  void HideAllPopup() { GetObject().SetActive(false); }
  void FollowNotice(PopupScreen popupScreen, bool shown);

  Type errorType;
  bool active = false;
};

/// The head on an exit: a knob while it is only connected, and unbroken track with a tick once it is accepted.
class ExitRibbonHead final : public Component, public IRibbonHeadRenderer {
 public:
  struct Config {
    /// Each on the object of its look.
    Animator* connectedAnimator = nullptr;
    Animator* completedAnimator = nullptr;
    std::vector<RibbonSegmentPartVisual*> tracks;
    std::vector<HeadDisc*> discs;
    std::vector<ExitRibbonErrorSign*> errorSign;
  };

  explicit ExitRibbonHead(Config config) : config(std::move(config)) {}

  void Init(IRibbonRenderer& renderer) override;
  void ResetObject() override;
  void UpdateRenderer(const SegmentData& data) override;

  bool LooksCompleted() const;

 private:
  void ShowCompleted(bool completed);
  void LevelCompleted() { ShowCompleted(true); }
  void LevelRestarted() { ShowCompleted(false); }
  void RibbonPathValid(IRibbon& ribbon);

  Config config;
  IRibbonRenderer* parent = nullptr;
  Vector2Int arrival;
};

ExitRibbonHead& AddExitRibbonHead(Object& parent);

}  // namespace tavrin
