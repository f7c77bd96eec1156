/*
 * Writes small JSON atlases into a temporary folder, builds an AtlasIndex over it and checks what
 * was read. The first test follows one sprite from its pixel fields to the shares and texture
 * rectangles that the index hands out. The second gives it one damaged file at a time and looks
 * into the message of the exception. The index reads the folder as it is constructed, so the files
 * have to be written before.
 */
#include "engine/render/atlas_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/folders.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// an index opens it.
void Write(const std::filesystem::path& file, std::string_view text) { std::ofstream(file) << text; }

TEST(AtlasIndex, ReadsEachEntryWhateverTheOrderOfItsKeysAndPassesOverWhatItDoesNotKnow) {
  const TemporaryFolder folder;
  Write(folder.Path() / "a.json", R"({"pages": [{"size": [2, 2], "files": {"50": "a/0_50.zst", "100": "a/0_100.zst"}}],
                                     "sprites": {}})");
  // The sprites before the pages, a sprite's keys out of order, and keys that the index does not know, holding lists
  // and objects of every kind of value.
  Write(folder.Path() / "b.json", R"({"baker": {"version": [1, {"note": null, "done": true}], "by": "hand"},
    "sprites": {"b/one": {"solid": [[4, 2, 2, 2]], "slot": [4, 2, 4, 2], "note": "kept aside", "plain": [10, 20, 30, 255],
                          "page": 0, "border": [1, 0, 1, 0], "content": [0, 0, 4, 2], "pivot": [1, 0.5], "size": [4, 2]},
                "b/two": {"size": [2, 2], "pivot": [1, 1], "content": [0, 0, 2, 2], "slot": [0, 0, 2, 2], "page": 0}},
    "pages": [{"files": {"100": "b/0_100.zst"}, "shade": [0.5], "size": [8, 4]}]})");

  const AtlasIndex index(folder.Path());
  ASSERT_EQ(index.Pages().size(), 2);
  EXPECT_EQ(index.Pages()[0].atlas, "a");
  EXPECT_EQ(index.Pages()[0].files.at(50), folder.Path() / "a/0_50.zst");
  EXPECT_EQ(index.Pages()[1].size, Vector2Int(8, 4));

  const SpriteInfo* one = index.Find("b/one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->id, "b/one");
  // The page's number counts on from the pages of the atlases before.
  EXPECT_EQ(one->texture, (TextureId{TextureId::Kind::AtlasPage, 1}));
  EXPECT_EQ(one->size, Vector2(4, 2));
  // The file counts from the top and the share from the bottom: 1 / 4 is 0.25 across, and 1 - 0.5
  // / 2 is 0.75 up.
  EXPECT_EQ(one->pivotShare, Vector2(0.25f, 0.75f));
  EXPECT_EQ(one->contentShare, (Rect{{0, 0}, {1, 1}}));
  // The slot starts at 4, 2 on a page of 8x4, so it spans 0.5 to 1 both ways. The sprite's lower
  // edge lies further down the page, which is why min.y is the larger.
  EXPECT_EQ(one->uv, (Rect{{0.5f, 1}, {1, 0.5f}}));
  EXPECT_EQ(one->border, (SpriteBorder{1, 0, 1, 0}));
  EXPECT_EQ(one->plain, (Rgba{10, 20, 30, 255}));
  EXPECT_FALSE(index.Find("b/two")->plain);

  // Only the sprite with solid parts gives its page a solid picture.
  ASSERT_EQ(index.Pages()[1].solids.size(), 1);
  const SolidPicture& solid = index.Pages()[1].solids[0];
  EXPECT_EQ(solid.place, (Rect{{0.5f, 0.5f}, {1, 1}}));
  // Solid parts are given in the page's pixels, not the sprite's: 4 to 6 of 8 across, 2 to 4 of 4
  // down.
  EXPECT_THAT(solid.parts, testing::ElementsAre(Rect{{0.5f, 0.5f}, {0.75f, 1}}));
}

TEST(AtlasIndex, ADamagedAtlasIsNamedWithWhatIsWrongWithIt) {
  const std::string page = R"("pages": [{"size": [4, 4], "files": {"100": "p.zst"}}])";
  // Valid on their own, so that a case built on them fails for the one thing it gets wrong.
  const std::string fields = R"("size": [2, 2], "pivot": [1, 1], "content": [0, 0, 2, 2])";
  const struct {
    std::string text;
    std::string_view what;
  } cases[] = {
      {"{" + page + R"(, "sprites": {"s": {)" + fields + R"(, "page": 0}}})", "s has no slot"},
      {"{" + page + R"(, "sprites": {"s": {)" + fields + R"(, "slot": [0, 0, 2, 2], "page": 3}}})", "s lies on page 3"},
      {"{" + page + R"(, "sprites": {"s": {)" + fields + R"(, "slot": [0, 0, 2], "page": 0}}})", "fewer than 4"},
      {"{" + page + R"(, "sprites": {"s": {"size": "large"}}})", "s's size is text"},
      {"{" + page + R"(, "sprites": {"s": {)" + fields +
           R"(, "slot": [0, 0, 2, 2], "plain": [0, 0, 256, 255], "page": 0}}})",
       "s's plain is no colour"},
      {"{" + page + R"(, "sprites": [])", "sprites is of the wrong kind"},
      {"{" + page + "}", "no sprites"},
      {"{" + page + R"(, "sprites": {)", "parse error"},
  };
  for (const auto& [text, what] : cases) {
    const TemporaryFolder folder;
    Write(folder.Path() / "broken.json", text);
    try {
      const AtlasIndex index(folder.Path());
      ADD_FAILURE() << "read " << text;
    } catch (const std::runtime_error& error) {
      // The file's name matters as much as the fault, since a folder holds many atlases. An
      // exception of another type is not caught here and would end the test with the remaining
      // cases unread.
      EXPECT_THAT(error.what(), HasSubstr("broken.json")) << text;
      EXPECT_THAT(error.what(), HasSubstr(what)) << text;
    }
  }
}

}  // namespace
}  // namespace tavrin
