/*
 * Plays the game's illustrations from start to end in an offscreen display and checks that they
 * draw something throughout. Each test adds pictures to one shared screen and hands them to a
 * common routine, which advances time in equal shots, draws, and finally hides and shows the
 * picture to see it restart. The pictures can also be saved for viewing by eye.
 */
#include <cstdlib>

#include "engine/canvas/canvas.h"
#include "engine/render/display.h"
#include "support/run_test.h"
#include "ui/illustrations/comic_panel.h"
#include "ui/illustrations/house_ad_picture.h"
#include "ui/illustrations/lessons.h"
#include "ui/illustrations/transition_picture.h"

namespace tavrin {
namespace {

class IllustrationTest : public RunTest {
 protected:
  /// Plays and draws it, and checks that it starts anew when shown again. With TAVRIN_SHOTS set, leaves a filmstrip
  /// there.
  void Watch(Illustration& picture, std::string_view name, float seconds, int shots) {
    SCOPED_TRACE(name);
    const char* folder = std::getenv("TAVRIN_SHOTS");
    for (int shot = 0; shot < shots; ++shot) {
      // Time moves before each drawing, so 4.8 seconds in 4 shots are seen at 1.2, 2.4, 3.6 and
      // 4.8.
      Seconds(seconds / static_cast<float>(shots));
      DrawList list;
      list.Begin({1080, 1920});
      list.SetView({.origin = {540, 960}});
      picture.Draw(list, picture.GetRect().LocalRect(), 1);
      EXPECT_FALSE(list.Batches().empty());
      if (folder) display.Capture().SavePng(fmt::format("{}/{}_{:02}.png", folder, name, shot));
    }
    picture.GetObject().SetActive(false);
    picture.GetObject().SetActive(true);
    EXPECT_EQ(picture.Elapsed(), 0);
    // The picture is left switched off because the next one shares its screen and would otherwise
    // be captured along with it.
    picture.GetObject().SetActive(false);
  }

  Display display{{.size = Vector2Int(540, 960), .offscreen = true}};
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Object& screen = AddCanvas(Object::Create("Interface"), "Screen", {.camera = &camera}).GetObject();
};

// A lesson whose script breaks a rule throws, and a missing sprite is logged as an error.
TEST_F(IllustrationTest, EveryLessonIsSolvedByTheRulesAndPlays) {
  // The loop ends at WrongPath, so a lesson placed after it in the enum is not covered until this
  // bound is moved.
  for (int i = 0; i <= static_cast<int>(Lesson::WrongPath); ++i) {
    const auto lesson = static_cast<Lesson>(i);
    LessonPicture& picture = AddLesson(screen, lesson);
    // Stopping 0.6 seconds short of the loop's length keeps the last shot within the first run.
    Watch(picture, fmt::format("{}", lesson), picture.LoopSeconds() - 0.6f, 16);
  }
}

TEST_F(IllustrationTest, TheStoryPicturesPlay) {
  for (int i = 0; i < kComicPanelCount; ++i) Watch(AddComicPanel(screen, i), fmt::format("Comic{}", i), 4.8f, 4);
  for (const bool toTown : {false, true}) {
    TransitionPicture& picture = AddTransitionPicture(screen);
    picture.SetToTown(toTown);
    Watch(picture, toTown ? "Homeward" : "Outward", 1.8f, 3);
  }
  Watch(AddHouseAdPicture(screen), "HouseAd", 2.4f, 2);
}

}  // namespace
}  // namespace tavrin
