/*
 * Declares the popup together with the handler of its button, which the popup holds by value and
 * which calls back into it.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Ends a challenge that was won.
class ChallengeScoreScreen final : public PopupBase {
 public:
  /// Hides the screen, and then returns to the menu.
  class ExitChallengeButton final : public Tracked, public virtual IReset {
   public:
    ExitChallengeButton(ChallengeScoreScreen& parent, Button& button) : parent(parent), button(button) {}

    void Init() { button.OnClick().AddListener(this, &ExitChallengeButton::Clicked); }
    // Removes by owner, so it takes back what Init added and leaves the listeners of others on the
    // button.
    void ResetObject() override { button.OnClick().RemoveListeners(this); }

   private:
    void Clicked();

    ChallengeScoreScreen& parent;
    Button& button;
  };

  // The handler gets `*this` while the popup is still being constructed; that works because it
  // only stores the reference until a tap.
  ChallengeScoreScreen(const PopupParts& parts, Button& exit) : PopupBase(parts), exitChallengeButton(*this, exit) {}

  void Init() override;
  void ResetObject() override;

 private:
  ExitChallengeButton exitChallengeButton;
};

Template<ChallengeScoreScreen> ChallengeScoreScreenTemplate();

}  // namespace tavrin
