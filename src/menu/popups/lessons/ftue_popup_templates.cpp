#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text_label.h"
#include "gameplay/hud/board_overlay_placer.h"
#include "gameplay/hud/hud_layout.h"
#include "gameplay/hud/hud_placer.h"
#include "gameplay/level/board_clearance.h"
#include "menu/popups/lessons/ftue_popups.h"
#include "ui/kit/kit.h"
#include "ui/pelko/pelko_actor.h"

namespace tavrin {

using namespace kit;

namespace {

using AnimatorConstants::Completed;
using AnimatorConstants::Shown;

/// How long the train has to itself before the next level.
constexpr float kRideSeconds = 3.6f;
constexpr float kReadingSeconds = 5.5f;
/// Where the introduction's "tap to continue" stands, up from the bottom, and how far aside it may move.
constexpr float kPromptRise = 120;
constexpr float kPromptFarthestAside = 420;
constexpr float kPromptStep = 30;
/// From the hint button's middle to the arrow's, which points down at it.
const Vector2 kArrowRise{0, 230};

/// A corner of the screen, and how far in from it, for Pelko and his words.
struct SpeechPlace {
  Vector2 corner;
  Vector2 offset;
};

/// Where he may speak from when the place that the lesson gives him is taken: the four corners, under the top bar and
/// over the bottom one.
const SpeechPlace kSpeechPlaces[] = {{Anchor::TopLeft, {16, -40}},
                                     {Anchor::TopRight, {-16, -40}},
                                     {Anchor::BottomLeft, {16, 30}},
                                     {Anchor::BottomRight, {-16, 30}}};
/// The widths that his bubble takes, the widest first, and how large he and it are shown; the words wrap onto more
/// lines in a narrower bubble.
struct SpeechForm {
  float width;
  float scale;
};
constexpr SpeechForm kSpeechForms[] = {{640, 1}, {540, 1}, {440, 1}, {360, 1}, {360, 0.82f}, {360, 0.68f}};

/// Keeps Pelko and his words where they cover no cell, exit or lane of the board, nor a button of the HUD: at the
/// lesson's own place if they can, else in another corner, else in a narrower bubble, and where none of those is free,
/// over a board that is shown smaller. It asks again whenever the words change.
class SpeechPlacer final : public Component {
 public:
  /// `inner` holds Pelko and the bubble, from the corner of its object.
  SpeechPlacer(SpeechPlace home, UIRect& inner, UIRect& bubble, const TextLabel& words)
      : home(home), inner(inner), bubble(bubble), words(words) {}

 private:
  void OnDisabled() override {
    BoardOverlays::Drop(this);
    said.reset();
  }

  void OnLateUpdate() override {
    if (words.Text() != said) Ask();
    const std::size_t place = BoardOverlays::PlaceOf(this).value_or(0);
    if (place != shown) Show(place);
  }

  /// Measures the words in each width of bubble, and offers the board's fit every place for each.
  void Ask() {
    said = words.Text();
    std::vector<SpeechPlace> corners{home};
    corners.insert(corners.end(), std::begin(kSpeechPlaces), std::end(kSpeechPlaces));
    places.clear();
    forms.clear();
    for (const SpeechForm& form : kSpeechForms) {
      bubble.SetSizeDelta({form.width, bubble.SizeDelta().y});
      const Vector2 size = inner.PreferredSize() * form.scale;
      for (const SpeechPlace& corner : corners) {
        places.push_back({corner.corner, corner.offset, size});
        forms.push_back(form);
      }
    }
    shown = places.size();
    BoardOverlays::Want(this, places);
  }

  void Show(std::size_t place) {
    shown = place;
    const ScreenBox& box = places[place];
    bubble.SetSizeDelta({forms[place].width, bubble.SizeDelta().y});
    inner.GetObject().SetLocalScale(forms[place].scale);
    for (UIRect* rect : {&GetObject().Get<UIRect>(), &inner}) {
      rect->SetAnchors(box.corner, box.corner);
      rect->SetPivot(box.corner);
    }
    GetObject().Get<UIRect>().SetAnchoredPosition(box.offset);
    inner.SetAnchoredPosition({});
  }

  SpeechPlace home;
  UIRect& inner;
  UIRect& bubble;
  const TextLabel& words;
  std::optional<std::string> said;
  std::vector<ScreenBox> places;
  std::vector<SpeechForm> forms;
  std::size_t shown = 0;
};

/// Pelko beside a bubble, in a popup that takes no touches. It keeps off the board and the HUD's buttons.
struct Speech {
  Speech(Object& root, Vector2 corner, Vector2 offset, Pieces behind = {}) {
    const Piece words = SpeechBubble(Body("", 46).Wide().Into(text)).Width(kSpeechForms[0].width).Into(bubble);
    UIRect* inner = nullptr;
    const Piece row = Row({PelkoFigure(PelkoMood::Talk, 200).Into(pelko), words}, 18, corner)
                          .Named("Words")
                          .Inside(corner)
                          .Into(inner);
    behind.push_back(Layers({1, 1}, {row}).Named("Speech").Inside(corner, offset).Into(rect));
    view = Overlay(root, {.content = behind, .dim = 0, .blocks = false, .sound = "board/notice"});
    rect->GetObject().Add<SpeechPlacer>(SpeechPlace{corner, offset}, *inner, UIRect::Of(*bubble), text->Label());
    CountAsPelko(pelko->GetObject(), root);
  }

  /// The bubble springs up with these words.
  Clip Say(std::string_view key, PelkoMood mood, const char* voice = "town/pelko_talk_1") const {
    return Clip()
        .Scale(*bubble, {{0, 0.6f}, {0.25f, 1, Ease::OutBack}})
        .At(0, [text = text, pelko = pelko, key, mood, voice] {
          text->SetKey(key);
          pelko->SetMood(mood);
          PlayUiSound(voice);
        });
  }

  /// Shown and hidden, and out of sight while the game is paused.
  AnimatorController Controller() {
    view.show.With(PopIn(rect->GetObject()));
    const Clip away = Clip().Alpha(rect->GetObject().Add<CanvasGroup>(), 0);
    AnimatorController controller = view.Controller();
    controller.Switch(InLevelLessonPopup::ANIM_PLAYING, {.off = away});
    return controller;
  }

  /// The same, for a lesson that leads on to the next level: he stays to cheer the train.
  AnimatorController LeadingController() {
    view.hide = Clip()
                    .With(PopOut(*bubble))
                    .With(PopOut(pelko->GetObject()), kRideSeconds - 0.2f)
                    .At(0, [pelko = pelko] { pelko->SetMood(PelkoMood::Cheer); })
                    .At(kRideSeconds, &FTUEGameplayPopup::LoadNextLevel);
    AnimatorController controller = Controller();
    controller.Bool(Completed);
    controller.AddLayer().State("Teaching").To("Praising").If(Completed);
    controller.LastLayer()
        .State("Praising", Clip().At(0, [] { PlayUiSound("board/level_complete"); }))
        .To("Teaching")
        .Unless(Completed);
    return controller;
  }

  PopupView view;
  UIRect* rect = nullptr;
  PelkoActor* pelko = nullptr;
  Object* bubble = nullptr;
  LocalizedText* text = nullptr;
};

Speech SpeechOverBoard(Object& root, Pieces behind = {}) {
  return {root, Anchor::TopLeft, {16, -40}, std::move(behind)};
}

PopupBase& BuildIntroduction(Object& root) {
  Button* tap = nullptr;
  // Near the bottom, aside from the lanes that run down.
  UIRect* words = nullptr;
  Object* point = nullptr;
  const Piece prompt =
      Layers({1, 1},
             {Headline(Keys::Common_Label_TapToContinue, 56).Inside(Anchor::Bottom).Animated(Pulse).Into(words)})
          .Inside(Anchor::Bottom, {0, kPromptRise})
          .Into(point);
  Speech speech = SpeechOverBoard(
      root, {Layers({}, {prompt}).Named("Next").Stretched().Then([&](Object& cover) { tap = &cover.Add<Button>(); })});

  std::vector<BoardOverlayPlacer::Place> places;
  for (float across = 0; across <= kPromptFarthestAside; across += kPromptStep) {
    for (const float side : {across, -across}) places.push_back({Anchor::Bottom, {side, kPromptRise}});
  }
  point->Add<BoardOverlayPlacer>(*words, std::move(places), std::vector{1.0f, 0.8f});

  // He speaks from where his words cover none of the board that he introduces.
  const std::vector pages{speech.Say(Keys::Popup_FTUE1_Intro1, PelkoMood::Wave, "town/pelko_talk_1"),
                          speech.Say(Keys::Popup_FTUE1_Intro2, PelkoMood::Sad, "town/pelko_sad"),
                          speech.Say(Keys::Popup_FTUE1_Intro3, PelkoMood::Flag, "town/pelko_talk_3"),
                          speech.Say(Keys::Popup_FTUE1_Progress, PelkoMood::PointDown).Active(tap->GetObject(), false)};

  AnimatorController controller = speech.LeadingController();
  AnimatorLayer& layer = controller.AddLayer();
  for (int i = 0; i < std::ssize(pages); ++i) {
    AnimatorState& state = layer.State(fmt::format("Page {}", i), pages[i]);
    if (i + 1 < std::ssize(pages)) state.To(fmt::format("Page {}", i + 1)).On(AnimatorConstants::Next);
  }
  return root.Add<FTUE_1_1_Popup>(speech.view.Parts(PopupScreen::FTUE_1_1_Popup, std::move(controller)),
                                  std::vector{tap});
}

/// Two remarks in turn.
PopupBase& BuildPlainLesson(Object& root, PopupScreen id, std::string_view first, std::string_view second) {
  Speech speech = SpeechOverBoard(root);
  AnimatorController controller = speech.LeadingController();
  AnimatorLayer& layer = controller.AddLayer();
  layer.State("Silent").To("First").If(Shown).If(InLevelLessonPopup::ANIM_PLAYING);
  layer.State("First", speech.Say(first, PelkoMood::Talk)).To("Second").After(kReadingSeconds);
  layer.State("Second", speech.Say(second, PelkoMood::Idle, "town/pelko_talk_3"));
  layer.FromAny().To("Silent").Unless(Shown);
  return root.Add<FTUEGameplayPopup>(speech.view.Parts(id, std::move(controller)));
}

PopupBase& BuildMissedTileLesson(Object& root) {
  Speech speech = SpeechOverBoard(root);
  AnimatorController controller = speech.LeadingController();
  controller.Switch(FTUE_1_3_Popup::WRONG,
                    {.off = speech.Say(Keys::Popup_FTUE3_Blocks1, PelkoMood::Talk),
                     .on = speech.Say(Keys::Popup_FTUE3_Blocks2, PelkoMood::Worried, "town/pelko_talk_2"),
                     .fade = 0});
  return root.Add<FTUE_1_3_Popup>(speech.view.Parts(PopupScreen::FTUE_1_3_Popup, std::move(controller)));
}

PopupBase& BuildClockLesson(Object& root) {
  Object* arrow = nullptr;
  const Piece pointer = Layers({1, 1}, {Picture("ui/arrow", 110).Animated(Bob)}).Tilted(-90).Into(arrow);
  Speech speech(root, Anchor::BottomLeft, {16, 30}, {pointer.At(Anchor::Top, kClockPosition + Vector2(272, 4))});
  AnimatorController controller = speech.Controller();
  controller.Select(FTUE_2_1_Popup::ANIM_LEVEL, {{0, speech.Say(Keys::Popup_FTUE6_Timer1, PelkoMood::Talk)},
                                                 {1, speech.Say(Keys::Popup_FTUE6_Timer2, PelkoMood::Tea)}});
  controller.Switch(InLevelLessonPopup::ANIM_PLAYING, {.off = Clip().Scale(*arrow, 0)});
  return root.Add<FTUE_2_1_Popup>(speech.view.Parts(PopupScreen::FTUE_2_1_Popup, std::move(controller)));
}

/// Darkens the screen, and takes its touches, but for a round hole at that place over the bottom edge.
Piece Spotlight(Vector2 position, float size) {
  constexpr float kFar = 4000;
  const Color shade = Color::Hex(0x241B33, 0.6f);
  const auto side = [&](Vector2 direction, Vector2 area) {
    return Piece("Shade", Placement::Centered(area, direction * (size + kFar) / 2.0f), [shade](Object& object) {
      object.Add<Image>(Sprite(), shade);
      UIRect::Of(object).SetCatchesTouches();
    });
  };
  return Layers({size, size},
                {Backdrop("ui/shape/spotlight", shade).Stretched(), side({0, 1}, {2 * kFar, kFar}),
                 side({0, -1}, {2 * kFar, kFar}), side({1, 0}, {kFar, size}), side({-1, 0}, {kFar, size})})
      .Named("Spotlight")
      .At(Anchor::Bottom, position);
}

PopupBase& BuildHintLesson(Object& root) {
  UIRect* spotlight = nullptr;
  UIRect* arrow = nullptr;
  Speech speech(
      root, Anchor::Bottom, {0, 500},
      {Spotlight(kHintButtonPosition, 360).Into(spotlight), Picture("ui/arrow")
                                                                .Named("Arrow")
                                                                .At(Anchor::Bottom, kHintButtonPosition + kArrowRise)
                                                                .Animated(Bob)
                                                                .Into(arrow)});
  // The button stands wherever the board leaves room for it, and moves when the words or the window change the fit.
  spotlight->GetObject().Add<FollowsHintButton>(*spotlight, Vector2());
  arrow->GetObject().Add<FollowsHintButton>(*arrow, kArrowRise);
  speech.view.show.With(speech.Say(Keys::Popup_FTUE7_Hint, PelkoMood::PointDown));
  return root.Add<FTUE_Powerup>(speech.view.Parts(PopupScreen::FTUE_4_1_Popup));
}

}  // namespace

Template<PopupBase> InLevelLessonTemplate(PopupScreen id) {
  return {ToString(id), [id](Object& root) -> PopupBase& {
            switch (id) {
              case PopupScreen::FTUE_1_1_Popup:
                return BuildIntroduction(root);
              case PopupScreen::FTUE_1_2_Popup:
                return BuildPlainLesson(root, id, Keys::Popup_FTUE2_Rescue1, Keys::Popup_FTUE2_Rescue3);
              case PopupScreen::FTUE_1_3_Popup:
                return BuildMissedTileLesson(root);
              case PopupScreen::FTUE_1_4_Popup:
                return BuildPlainLesson(root, id, Keys::Popup_FTUE4_Great, Keys::Lesson_PullBack_Text);
              case PopupScreen::FTUE_1_5_Popup:
                return BuildPlainLesson(root, id, Keys::Popup_FTUE5_Town, Keys::Popup_FTUE2_Rescue2);
              case PopupScreen::FTUE_2_1_Popup:
                return BuildClockLesson(root);
              default:
                return BuildHintLesson(root);
            }
          }};
}

}  // namespace tavrin
