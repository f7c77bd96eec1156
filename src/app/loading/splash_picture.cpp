/*
 * Draws the splash's scenery and returns the clips that move it, without playing them. Sky, land
 * and title are added in that order, from back to front, and each writes its part into the same
 * SplashPicture: endless loops go to the ambience list, while the entrances are merged into one
 * clip. The train is built by a short-lived helper that also makes its clips. Those clips work on
 * the scene's objects, which stay after the helper is gone.
 */
#include "app/loading/splash_picture.h"

#include <glm/trigonometric.hpp>

#include "engine/canvas/graphic.h"

namespace tavrin::LoadingScene {

namespace {

constexpr float kRailHeight = 620;
/// From the middle to beyond the edge of the widest screen.
constexpr float kTrainRun = 1250;

/// A point of the sheet that pictures are placed from.
Object& AddOrigin(Object& sheet, std::string name, Vector2 anchor) {
  // The origin has no offset of its own, so the positions of its children count from the anchor,
  // whatever the size of the screen.
  return AddRect(sheet, std::move(name), Placement::At(anchor, {})).GetObject();
}

class Train final {
 public:
  explicit Train(Object& ground) : rect(AddRect(ground, "Train", Placement::Centered({}, {0, kRailHeight}))) {
    // The order matters: the bodies are listed from the rear wagon to the engine, which is added
    // last. Shudder takes the last entry, and Hop walks the list backwards.
    for (const auto& [sprite, x] : {std::pair("loading/wagon_yellow", -330.0f), {"loading/wagon_blue", -70.0f}}) {
      Object& wagon = AddCar(sprite, x);
      AddWheel(wagon, "loading/wheel_small", {-62, 32});
      AddWheel(wagon, "loading/wheel_small", {62, 32});
    }
    Object& engine = AddCar("loading/engine", 245);
    AddWheel(engine, "loading/wheel_large", {-100, 46});
    AddWheel(engine, "loading/wheel_small", {20, 32});
    AddWheel(engine, "loading/wheel_small", {100, 32});
    funnel = &AddRect(engine, "Funnel", Placement::Centered({}, {112, 260})).GetObject();
    // Moves the funnel ahead of the engine's body and wheels among the car's children, so that the
    // smoke is drawn behind them.
    funnel->SetSiblingIndex(0);
  }

  /// From one offset to another, with the wheels turning to match.
  Clip Roll(float from, float to, float seconds, Ease ease) const {
    Clip clip;
    clip.MoveX(rect, {{0, from}, {seconds, to, ease}});
    for (const auto& [wheel, radius] : wheels) {
      // A wheel that does not slip turns by distance / radius radians, negative when going right.
      // From -1250 to 0, a radius of 32 gives about 2238 degrees down to 0, or some 6.2 turns. The
      // same ease as the movement keeps the two in step, and offset 0 means angle 0 in each roll,
      // so the wheels do not jump between arriving and leaving.
      clip.Rotate(*wheel, {{0, -glm::degrees(from / radius)}, {seconds, -glm::degrees(to / radius), ease}});
    }
    return clip;
  }

  void AddIdling(std::vector<Clip>& loops) const {
    constexpr int kPuffs = 5;
    constexpr float kLife = 2.4f;
    for (int i = 0; i < kPuffs; ++i) {
      Image& puff = AddPicture(*funnel, "loading/puff");
      // The loops are shifted by 0, 0.48, 0.96, 1.44 and 1.92 seconds, which spreads the puffs
      // evenly over one life. The index also varies them: they rise 250 or 280 and grow to 1.25,
      // 1.1 or 0.95. Each fades out between 1.32 and 2.4 seconds, which hides its jump back to the
      // funnel.
      loops.push_back(Clip()
                          .MoveX(puff.GetRect(), {{0, 0}, {kLife, -380, Ease::InSine}})
                          .MoveY(puff.GetRect(), {{0, 0}, {kLife, 250.0f + 30.0f * (i % 2), Ease::OutQuad}})
                          .Scale(puff.GetObject(), {{0, 0.2f}, {kLife, 1.25f - 0.15f * (i % 3), Ease::OutQuad}})
                          .Rotate(puff.GetObject(), {{0, 70.0f * i}, {kLife, 70.0f * i + 50, Ease::Linear}})
                          .Alpha(puff, {{kLife * 0.55f, 1}, {kLife, 0}})
                          .Loop(kLife * i / kPuffs));
    }
    float phase = 0;
    for (Object* body : bodies) {
      // The phase grows before it is used, so the three bodies get 0.2, 0.4 and 0.6 and do not
      // breathe in unison.
      loops.push_back(Clip().ScaleY(*body, {{0, 1}, {0.48f, 1.025f}, {0.96f, 1}}).Loop(phase += 0.2f));
    }
  }

  // Starts and ends at angle 0, so that it can loop without a jerk.
  Clip Shudder() const { return Clip().Rotate(*bodies.back(), {{0, 0}, {0.06f, 0.7f}, {0.18f, -0.7f}, {0.24f, 0}}); }

  Clip Hop() const {
    Clip clip;
    float delay = 0;
    // The engine hops first, the wagon behind it 0.1 seconds later and the last one after 0.2,
    // which lands at 0.7 seconds.
    for (Object* body : bodies | std::views::reverse) {
      clip.With(Clip().MoveY(UIRect::Of(*body), {{0, 0}, {0.14f, 26, Ease::OutQuad}, {0.5f, 0, Ease::OutBounce}}),
                delay);
      delay += 0.1f;
    }
    return clip;
  }

 private:
  Object& AddCar(Sprite sprite, float x) {
    Object& car = AddRect(rect.GetObject(), "Car", Placement::Centered({}, {x, 0})).GetObject();
    // The picture is a child of the car, beside the wheels, so that idling, shuddering and hopping
    // move the body and leave the wheels on the rail.
    bodies.push_back(&AddPicture(car, sprite).GetObject());
    return car;
  }
  void AddWheel(Object& car, Sprite sprite, Vector2 axle) {
    // The axle's height doubles as the radius, since a wheel standing on the rail has its centre
    // one radius above it. Changing that height also changes how fast the wheel turns in Roll.
    wheels.emplace_back(&AddPicture(car, sprite, axle).GetObject(), axle.y);
  }

  UIRect& rect;
  Object* funnel = nullptr;
  /// The engine's is the last.
  std::vector<Object*> bodies;
  /// Each with its radius.
  std::vector<std::pair<Object*, float>> wheels;
};

void AddSky(Object& sheet, SplashPicture& picture) {
  AddImage(sheet, "loading/sky", Placement::Stretch());
  Object& horizon = AddOrigin(sheet, "Horizon", Anchor::Bottom);
  Object& zenith = AddOrigin(sheet, "Zenith", Anchor::Top);

  UIRect& sun = AddPicture(horizon, "loading/sun", {340, 1250}).GetRect();
  picture.ambience.push_back(Clip().Scale(sun.GetObject(), {{0, 1}, {2, 1.08f}, {4, 1}}).Loop());
  picture.arrive.MoveY(sun, {{0, -300}, {1.6f, 0, Ease::OutCubic}});

  const auto addCloud = [&](Object& origin, Sprite sprite, Vector2 position, float drift) {
    UIRect& cloud = AddPicture(origin, sprite, position).GetRect();
    // Nine seconds each way; the last key equals the first, so the loop closes without a jump. A
    // drift of 70 sweeps 140 in all.
    picture.ambience.push_back(Clip().MoveX(cloud, {{0, -drift}, {9, drift}, {18, -drift}}).Loop(3));
  };
  addCloud(horizon, "loading/cloud_1", {-380, 1250}, 70);
  addCloud(zenith, "loading/cloud_2", {330, -140}, 110);
  // Only a tall screen has sky enough for this one; on the others it drifts behind the title.
  addCloud(horizon, "loading/cloud_2", {-60, 1540}, 50);
}

void AddLand(Object& sheet, SplashPicture& picture) {
  Object& ground = AddOrigin(sheet, "Ground", Anchor::Bottom);
  UIRect& mountains = AddPicture(ground, "loading/mountains", {0, 900}).GetRect();
  UIRect& hills = AddPicture(ground, "loading/hills", {0, 300}).GetRect();
  picture.arrive.MoveY(mountains, {{0, -170}, {1.1f, 0, Ease::OutCubic}})
      .MoveY(hills, {{0, -70}, {0.9f, 0, Ease::OutCubic}});
  // Five spans with their centres from -720 to 720. They come before the train, which therefore
  // passes in front of them.
  for (int span = -2; span <= 2; ++span) AddPicture(ground, "loading/viaduct", {360.0f * span, kRailHeight});
  AddPicture(ground, "loading/meadow");

  const Train train(ground);
  train.AddIdling(picture.ambience);
  picture.arrive.With(train.Roll(-kTrainRun, 0, 1.7f, Ease::OutCubic));
  picture.warmUp = train.Shudder().Loop();
  picture.ready = train.Hop();
  picture.depart = train.Roll(0, kTrainRun, 0.75f, Ease::InQuad);
}

void AddTitle(Object& sheet, SplashPicture& picture) {
  // The holder takes the drop and the squash, and the title inside it takes the endless bobbing.
  // On a single object the two clips would both write its vertical position.
  Object& holder = AddOrigin(sheet, "Title", {0.5f, 0.8f});
  UIRect& title = AddPicture(holder, "loading/title").GetRect();
  // The title lands at 0.55 seconds. It is drawn out tall until just before that, is flattest at
  // 0.62 and has its own shape again at 0.95.
  picture.arrive.MoveY(UIRect::Of(holder), {{0.15f, 760}, {0.55f, 0, Ease::InQuad}})
      .Stretch(holder, {{0.5f, {0.96f, 1.06f}}, {0.62f, {1.06f, 0.86f}}, {0.95f, {1, 1}, Ease::OutBack}});
  picture.ambience.push_back(Clip()
                                 .MoveY(title, {{0, 0}, {1.8f, 14}, {3.6f, 0}})
                                 .Rotate(title.GetObject(), {{0, -0.8f}, {1.8f, 0.8f}, {3.6f, -0.8f}})
                                 .Loop());
}

}  // namespace

SplashPicture AddSplashPicture(Object& sheet) {
  SplashPicture picture;
  AddSky(sheet, picture);
  AddLand(sheet, picture);
  AddTitle(sheet, picture);
  return picture;
}

}  // namespace tavrin::LoadingScene
