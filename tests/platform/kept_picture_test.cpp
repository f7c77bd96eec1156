/*
 * Checks the order in which a way of keeping the picture is chosen, and that no promise is assumed
 * of the driver when no context is current.
 */
#include "platform/window/kept_picture.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using Way = KeptPicture::Way;

TEST(KeptPictureTest, TheDriversAnswerComesFirstThenTheCanvas) {
  struct Case {
    bool wanted, offscreen, preserved, targets;
    Way way;
  };
  // Being switched off beats everything. An offscreen picture is Unshown without help from driver
  // or canvas, and a driver's promise wins whether or not targets is set.
  for (const Case& c : {
           Case{false, false, true, true, Way::None},  // switched off, whatever the driver says
           Case{false, true, false, true, Way::None},
           Case{true, true, false, false, Way::Unshown},
           Case{true, false, true, true, Way::ByDriver},
           Case{true, false, true, false, Way::ByDriver},
           Case{true, false, false, true, Way::OnCanvas},  // no promise from the driver
           Case{true, false, false, false, Way::None},
       }) {
    SCOPED_TRACE(testing::Message() << c.wanted << c.offscreen << c.preserved << c.targets);
    EXPECT_EQ(KeptPicture::Decide(c.wanted, c.offscreen, c.preserved, c.targets), c.way);
  }
}

TEST(KeptPictureTest, WithoutACurrentContextTheDriverIsNotTakenToPromise) {
  EXPECT_FALSE(KeptPicture::AskDriverToPreserve());
}

}  // namespace
}  // namespace tavrin
