/*
 * Checks when a shape in a batch counts as an opaque rectangle, and whether its texture lies
 * upright on it. Shape builds a batch of one shape from corners, alpha and indices; the tests hand
 * it to OpaqueQuad::Of, which gives no value for a shape that does not qualify.
 */
#include "engine/render/opaque_quad.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

/// A batch of one shape: a fan of these corners, or of the given triangles.
Batch Shape(std::vector<glm::vec2> corners, std::uint8_t alpha = 255, std::vector<int> indices = {0, 1, 2, 0, 2, 3}) {
  Batch batch;
  batch.shapes.push_back({0, 0});
  for (const glm::vec2& corner : corners) batch.vertices.push_back({corner, {255, 255, 255, alpha}, {}});
  // The default indices reach corner 3, so a shape of three corners must bring its own.
  batch.indices = std::move(indices);
  return batch;
}

TEST(OpaqueQuadTest, OnlyAnUprightRectangleOfFullAlphaInTwoTrianglesIsOne) {
  // The cases are measured in this tolerance: a corner off by half of it passes, one off by twice
  // fails, and a rectangle just this wide is too thin.
  constexpr float kNear = OpaqueQuad::kNear;
  struct Case {
    const char* what;
    Batch batch;
    bool quad;
  };
  const std::vector<Case> cases{
      {"a rectangle", Shape({{10, 10}, {50, 10}, {50, 30}, {10, 30}}), true},
      {"a rectangle with corners rounded by a clip", Shape({{10, 10}, {50 + kNear / 2, 10}, {50, 30}, {10, 30}}), true},
      {"a corner off by more than rounding", Shape({{10, 10}, {50 + 2 * kNear, 10}, {50, 30}, {10, 30}}), false},
      {"a turned square", Shape({{30, 10}, {50, 30}, {30, 50}, {10, 30}}), false},
      {"a corner not quite opaque", Shape({{10, 10}, {50, 10}, {50, 30}, {10, 30}}, 254), false},
      {"two triangles on the same side of a diagonal",
       Shape({{10, 10}, {50, 10}, {50, 30}, {10, 30}}, 255, {0, 1, 2, 1, 2, 0}), false},
      {"a triangle", Shape({{10, 10}, {50, 10}, {50, 30}}, 255, {0, 1, 2}), false},
      {"a rectangle too thin to cover a pixel's centre",
       Shape({{10, 10}, {10 + kNear, 10}, {10 + kNear, 30}, {10, 30}}), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<OpaqueQuad> quad = OpaqueQuad::Of(test.batch, 0);
    ASSERT_EQ(quad.has_value(), test.quad);
    if (!quad) continue;
    EXPECT_NEAR(quad->low.x, 10, kNear);
    EXPECT_NEAR(quad->high.y, 30, kNear);
    // Corners are ordered by place and not as the fan lists them: the one given third is at index
    // 3.
    EXPECT_EQ(quad->corners[3]->position, glm::vec2(50, 30)) << "The bottom right";
  }
}

TEST(OpaqueQuadTest, ItsTextureIsUprightWhenEachSideRunsAlongOneAxisOfIt) {
  Batch batch = Shape({{10, 10}, {50, 10}, {50, 30}, {10, 30}});
  const std::vector<glm::vec2> upright{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int c = 0; c < 4; ++c) batch.vertices[c].uv = upright[c];
  EXPECT_TRUE(OpaqueQuad::Of(batch, 0)->IsUprightInTexture());
  // Turned a quarter in the texture.
  const std::vector<glm::vec2> turned{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  // Only the texture coordinates change, so the shape still qualifies and there is a value to ask.
  // Along the top edge u now stays 0 while v goes from 1 to 0.
  for (int c = 0; c < 4; ++c) batch.vertices[c].uv = turned[c];
  EXPECT_FALSE(OpaqueQuad::Of(batch, 0)->IsUprightInTexture());
}

}  // namespace
}  // namespace tavrin
