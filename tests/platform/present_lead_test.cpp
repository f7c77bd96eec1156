/*
 * Checks that drawn and undrawn pictures are timed separately, and that the estimate resists
 * single outliers but follows a lasting change.
 */
#include "platform/window/present_lead.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(PresentLeadTest, PicturesThatDrewAndThoseThatDidNotAreTimedApart) {
  PresentLead lead;
  EXPECT_EQ(lead.Seconds(true), 0);
  EXPECT_EQ(lead.Seconds(false), 0);
  for (int frame = 0; frame < 40; ++frame) {
    // Drawn and undrawn pictures in turn, as where little moves.
    lead.Took(frame % 2 == 0, frame % 2 == 0 ? 0.0055 : 0.002);
  }
  EXPECT_DOUBLE_EQ(lead.Seconds(true), 0.0055);
  EXPECT_DOUBLE_EQ(lead.Seconds(false), 0.002);
}

TEST(PresentLeadTest, ARareSlowShowingDoesNotMoveItButALastingChangeDoes) {
  PresentLead lead;
  for (int frame = 0; frame < 20; ++frame) lead.Took(true, 0.005);
  lead.Took(true, 0.030);
  lead.Took(true, -0.001);
  // A mean over these 22 showings would be about 0.0059, so outliers must not be averaged in.
  EXPECT_DOUBLE_EQ(lead.Seconds(true), 0.005);
  // Eight showings have to be enough to outweigh the twenty older ones completely.
  for (int frame = 0; frame < 8; ++frame) lead.Took(true, 0.003);
  EXPECT_DOUBLE_EQ(lead.Seconds(true), 0.003);
}

}  // namespace
}  // namespace tavrin
