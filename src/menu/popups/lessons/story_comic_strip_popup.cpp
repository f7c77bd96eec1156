/*
 * Tells a story in comic panels that hang in one tall column, a tap to a panel. The template makes
 * an animator state for each panel, whose clip from `TurnTo` slides the page up, pops in the new
 * panel and fades the one pushed out. A tap sets the trigger that moves the animator and also
 * advances `currentStrip`, which decides when the story is over; `Show` starts both at strip 0 to
 * keep them in step.
 */
#include "menu/popups/lessons/story_comic_strip_popup.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "menu/popups/lessons/ftue_events.h"
#include "state/progress/level_pack_manager.h"
#include "ui/illustrations/comic_panel.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// The newest panel lies low on the page, and each new one pushes the others up by this much.
constexpr float kPanelPitch = 790;
// Panel 2 hangs at -1580 and the page then stands at -300 + 1580 = 1280, which puts the panel
// here.
constexpr float kNewestPanelY = -300;
constexpr float kTurnSeconds = 0.45f;

Piece PanelAt(int index) {
  const float side = index % 2 == 0 ? -1 : 1;
  const Piece caption = Surface("ui/card", {40, 22, 40, 40}, Body(ComicCaption(index), 48));
  return Layers(kComicPanelSize)
      .Named("Panel")
      .Then([index](Object& frame) {
        AddComicPanel(frame, index);
        // `TurnTo` fetches this group from each panel to set its alpha.
        frame.Add<CanvasGroup>();
      })
      .With(caption.At(Anchor::Bottom, {0, -24}).Tilted(side))
      .At(Anchor::Center, {side * 24, -kPanelPitch * static_cast<float>(index)})
      .Tilted(-side * 1.8f)
      .Hidden();
}

/// The first panel has the middle of the page to itself.
float PageHeightAt(int strip) { return strip <= 0 ? 60 : kNewestPanelY + kPanelPitch * static_cast<float>(strip); }

/// Two panels share the page; the one pushed off its top fades on the way, so that no picture or caption is cut.
Clip TurnTo(int strip, UIRect& page, const std::vector<Object*>& panels) {
  Clip clip;
  for (int i = 0; i < std::ssize(panels); ++i) {
    CanvasGroup& group = panels[i]->Get<CanvasGroup>();
    // At strip 3, panel 0 is off, panel 1 fades out, panels 2 and 3 are on, and later ones wait.
    // Each clip sets all the panels, so it does not rely on what the last state left.
    if (i < strip - 2 || i > strip) {
      clip.Active(*panels[i], false);
    } else if (i == strip - 2) {
      clip.Active(*panels[i], {{0, true}, {kTurnSeconds, false}});
      // The fade ends at 0.27 s, before the panel is switched off at 0.45 s.
      clip.Alpha(group, {{0, 1}, {kTurnSeconds * 0.6f, 0}});
    } else {
      clip.Active(*panels[i], true);
      // A panel that faded in an earlier telling needs its alpha written back.
      clip.Alpha(group, 1);
    }
  }
  // At strip 0 both heights are 60 and the page stands still. At strip 1 it climbs from 60 to 490,
  // leaving panel 0 at 490 and panel 1 at -300.
  clip.MoveY(page, {{0, PageHeightAt(strip - 1)}, {kTurnSeconds, PageHeightAt(strip), Ease::OutCubic}});
  clip.Scale(*panels[strip], {{0, 0}, {kTurnSeconds, 1.06f, Ease::OutBack}});
  return clip.At(0, [] { PlayUiSound("ui/swoosh"); });
}

}  // namespace

void StoryComicStripPopup::Init() {
  PopupBase::Init();
  tapButton.OnClick().AddListener(this, &StoryComicStripPopup::Clicked);
}

void StoryComicStripPopup::ResetObject() {
  PopupBase::ResetObject();
  GetAnimator().ResetTrigger(AnimatorConstants::Next);
  tapButton.OnClick().RemoveListeners(this);
}

void StoryComicStripPopup::Show() {
  PopupBase::Show();
  currentStrip = 0;
  // The tap that ends the story sets this trigger in a state with no way on, so it could still be
  // set and would skip the first panel.
  GetAnimator().ResetTrigger(AnimatorConstants::Next);
  GetAnimator().Play("Strip 0");
  SendFtueStart("ComicStory");
}

void StoryComicStripPopup::Clicked() {
  GetAnimator().SetTrigger(AnimatorConstants::Next);
  NextStrip();
}

void StoryComicStripPopup::NextStrip() {
  // With 4 strips, taps 1 to 3 return here and tap 4 ends the story.
  if (++currentStrip < totalStrips) return;
  Hide();
  tavrin::Show(PopupScreen::FTUE_1_1_Popup);
  LevelPackManager::StartLatestLevelPack();
  SendFtueEnd("ComicStory");
}

Template<StoryComicStripPopup> StoryComicStripPopupTemplate() {
  return {
      "StoryComicStrip", [](Object& root) -> StoryComicStripPopup& {
        std::vector<Object*> panels;
        Pieces strips;
        for (int i = 0; i < kComicPanelCount; ++i) strips.push_back(PanelAt(i).Into(panels));
        UIRect* page = nullptr;
        const PopupView view = Overlay(
            root,
            {.content = {Backdrop("ui/shape/white", Color::Hex(0x24407A)).Stretched(Padding::All(-8)),
                         Icon("ui/fx/rays", 3200).Tinted(Color::Hex(0x4F82D1, 0.6f)).Animated(Spin),
                         Layers({1, 1}, strips).Named("Page").Into(page),
                         Headline(Keys::Common_Label_TapToContinue, 56).At(Anchor::Bottom, {0, 120}).Animated(Pulse)},
             .dim = 0,
             .tapAnywhere = "Next",
             .fade = 0.3f});

        // It is there at once, since it takes over from the splash screen.
        AnimatorController controller = PopupController({.turnOn = Clip(), .turnOff = view.hide, .fade = 0});
        AnimatorLayer& layer = controller.AddLayer();
        for (int i = 0; i < kComicPanelCount; ++i) {
          // The names must match the "Strip 0" that `Show` plays.
          AnimatorState& state = layer.State(fmt::format("Strip {}", i), TurnTo(i, *page, panels));
          if (i + 1 < kComicPanelCount) state.To(fmt::format("Strip {}", i + 1)).On(AnimatorConstants::Next);
        }
        return root.Add<StoryComicStripPopup>(view.Parts(PopupScreen::StoryComicStrip, std::move(controller)),
                                              *view.anywhere, kComicPanelCount);
      }};
}

}  // namespace tavrin
