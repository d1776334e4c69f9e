/*
 * Checks world text on the finished screenshot, where the glyph atlas, the fonts and the camera
 * meet. The scene holds a camera and a sign reading I, a letter whose upright stem gives a clean
 * cross-section, and has already run a frame when a test starts. One test changes the zoom between
 * two screenshots, the other crowds the atlas.
 */
#include "engine/text/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/text/glyph_atlas.h"
#include "support/game_test.h"

namespace Engine {
namespace {

class WorldTextTest : public Testing::GameTest {
 protected:
  WorldTextTest() {
    Load(R"([{name: Camera, position: [0, 0, -10], Camera: {}},
             {name: Sign, WorldText: {text: I, fontSize: 40, color: "#ffffff"}}])");
    Step();
  }
};

TEST_F(WorldTextTest, StaysSharpWhenTheCameraZoomsIn) {
  // Draws the letter at the first zoom, so that the next screenshot could wrongly stretch that
  // small glyph.
  Service<Graphics>().Screenshot();
  Get<Camera>("Camera").SetOrthographicSize(0.8f);
  const Bitmap pixels = Service<Graphics>().Screenshot();
  // Along the middle row the stem is a run of full red with at most two soft pixels at either
  // edge. A stretched glyph would have wide soft edges.
  int solid = 0, blurred = 0;
  for (int x = 0; x < pixels.width; ++x) {
    const int red = pixels.At(x, pixels.height / 2)[0];
    solid += red > 240;
    blurred += red > 15 && red <= 240;
  }
  EXPECT_GT(solid, 15);
  EXPECT_LE(blurred, 4);
}

TEST_F(WorldTextTest, SurvivesTheAtlasFillingUp) {
  const Bitmap before = Service<Graphics>().Screenshot();
  const GlyphId glyph = Service<Fonts>().Shape(U"W").front().id;
  // Holds the pages themselves, so a page can't be freed and its address counted again for a new
  // one.
  std::set<std::shared_ptr<Texture>> pages;
  for (int size = 100; size <= GlyphAtlas::LargestSize; ++size) {
    pages.insert(Service<GlyphAtlas>().Find(glyph, size, 2).page);
  }
  // Without a second page the atlas never filled up, and the comparison below would prove nothing.
  ASSERT_GT(pages.size(), 1u);
  EXPECT_TRUE(Service<Graphics>().Screenshot().bytes == before.bytes);
}

}  // namespace
}  // namespace Engine
