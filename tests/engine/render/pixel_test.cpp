/*
 * Renders small scenes and compares single pixels of the result, so blending, masking, cameras,
 * render textures and uploads are judged by what reaches the screen. A scene goes in as YAML
 * through Show, which gives sprites and masks without a picture a white square two units wide.
 * ColorsAt then takes a new screenshot on each call, so a change made between two calls is seen by
 * the second. The view spans -4 to 4 over 80 pixels, which makes a unit 10 pixels.
 */
#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using PixelTest = RenderTest;

// Front has order 2 and the group order 1, so Front hides Top at x 0.5 although Top's own order is
// 99. That 99 counts against Bottom, inside the group.
TEST_F(PixelTest, AGroupIsCoveredAsOne) {
  Show(R"(
- {name: Front, position: [1, 0], Sprite: {color: "#0000ff", order: 2}}
- name: Group
  SortingGroup: {order: 1}
  children:
    - {name: Top, Sprite: {color: "#00ff00", order: 99}}
    - {name: Bottom, position: [-1, 0], Sprite: {color: "#ff0000"}})");
  EXPECT_THAT(ColorsAt({{-1.5, 0}, {-0.5, 0}, {0.5, 0}, {3, 0}}), ElementsAre(Red, Green, Blue, Black));
}

// The veil's alpha of 0.2 keeps 0.8 * 255 = 204 (cc) of the red and brings 0.2 * 255 = 51 (33) of
// blue. The additive light sums instead, so red and green give yellow.
TEST_F(PixelTest, BlendsAndAddsTexturesInOneCall) {
  Show(R"(
- {name: Red, Sprite: {}}
- {name: Light, position: [1, 1], Sprite: {blend: Additive}}
- {name: Veil, position: [-1, -1], Sprite: {color: [0, 0, 1, 0.2]}})");
  Get<Sprite>("Red").SetPicture(Square({255, 0, 0, 255}));
  Get<Sprite>("Light").SetPicture(Square({0, 255, 0, 255}));
  EXPECT_THAT(ColorsAt({{-0.5, 0.5}, {0.5, 0.5}, {-0.5, -0.5}}), ElementsAre(Red, "#ffff00ff", "#cc0033ff"));
  // Three textures and two blend modes have to share the call; a change that splits on either
  // fails here.
  EXPECT_EQ(Service<Stage>().BuildFrame().DrawCalls(), 1u);
}

// Inside reaches from x -6 to 2, but its mask ends at x -1, hence black at (0, 0). InRange sorts
// above the cabin and would turn (-2, 0) blue if Cabin's mask worked beyond its group. OutOfRange
// is white and on top, yet stays hidden because Porthole's range ends at order 5.
TEST_F(PixelTest, MasksShowInsideOrOutsideAndStayWithinTheirGroup) {
  Show(R"(
- name: Cabin
  position: [-2, 0]
  SortingGroup: {}
  children:
    - {name: Mask, SpriteMask: {}}
    - {name: Inside, scale: [4, 4], Sprite: {color: "#ff0000", maskInteraction: VisibleInsideMask}}
    - {name: Outside, scale: [1, 4], Sprite: {color: "#00ff00", maskInteraction: VisibleOutsideMask}}
- {name: Porthole, position: [2, 0], SpriteMask: {customRange: true, backOrder: 4, frontOrder: 5}}
- {name: InRange, scale: [4, 4], Sprite: {color: "#0000ff", order: 5, maskInteraction: VisibleInsideMask}}
- {name: OutOfRange, scale: [4, 4], Sprite: {order: 6, maskInteraction: VisibleInsideMask}})");
  EXPECT_THAT(ColorsAt({{-2, 0}, {-2, 2}, {0, 0}, {2, 0}, {2, 2}}), ElementsAre(Red, Green, Black, Blue, Black));
  // An alpha of 60 out of 255 is too faint to count as mask, so Inside vanishes and Outside fills
  // the spot.
  Get<SpriteMask>("Mask").SetPicture(Square({60, 60, 60, 60}));
  EXPECT_THAT(ColorsAt({{-2, 0}}), ElementsAre(Green));
}

TEST_F(PixelTest, TheNearPlaneCutsATiltedSpriteAtALevel) {
  Show("[{name: Liquid, scale: [3, 3], Sprite: {}}]");
  Transform& liquid = Find("Liquid").GetTransform();
  liquid.SetEulerAngles({-5, 0, 0});
  for (float level : {-2.0f, 0.0f, 1.5f}) {
    // The tilt brings the sprite nearer by tan(5 degrees) per unit of height. Shifting it back by
    // level times that makes it cross the plane 0.3 ahead of the camera at y = level: what is
    // above is too near and gets cut, what is below stays.
    liquid.SetPosition(Vec3(0, 0, -10 + 0.3f + level * std::tan(5 * DegreesToRadians)));
    EXPECT_THAT(ColorsAt({{0, level - 0.15f}, {0, level + 0.15f}}), ElementsAre(White, Black)) << level;
  }
}

struct Overlay : Renderer {
  bool IsOverlay() const override { return true; }
  void Draw(Painter& painter) override { draw(painter); }
  // Must be set before the next frame is drawn, since calling an empty std::function throws.
  std::function<void(Painter&)> draw;
};

Painter::Shape Fill(Rect area, Color color = {}) {
  // Captures by value, because the shape runs after Fill has returned and its arguments are gone.
  return [=](Painter& painter) {
    Mesh mesh;
    mesh.AddRect(area, {}, color);
    painter.Draw(nullptr, mesh);
  };
}

TEST_F(PixelTest, TheOverlayCoversCamerasAndNestsMasksAndClips) {
  Show("[{name: World, scale: [4, 4], Sprite: {layer: UI}}]");
  GameObject::Create("Overlay")->AddComponent<Overlay>()->draw = [](Painter& painter) {
    const Rect all{0, 0, 80, 80};
    painter.PushMask(Fill({0, 0, 40, 80}));
    painter.PushMask(Fill({0, 0, 80, 20}));
    // Lands where both masks overlap, x 0 to 40 and y 0 to 20, counted in pixels from the bottom
    // left.
    Fill(all, {1, 0, 0, 1})(painter);
    painter.PopMask();
    painter.PushClip({0, 50, 80, 500});
    // Reaches far beyond the outer clip and must narrow it, not replace it. With the left half
    // still masked, green keeps x 20 to 40 and y from 50 up; the point (-1, 0) is pixel (30, 40)
    // and stays white.
    painter.PushClip({20, -500, 500, 1000});
    Fill(all, {0, 1, 0, 1})(painter);
    painter.PopClip();
    painter.PopClip();
    painter.PopMask();
    // Lies outside the left half, so blue appears only if both earlier masks were really popped.
    painter.PushMask(Fill({60, 0, 20, 20}));
    Fill(all, {0, 0, 1, 1})(painter);
    painter.PopMask();
  };
  EXPECT_THAT(ColorsAt({{-3, -3}, {1, -3}, {3, -3}, {-1, 0}, {-1, 3}, {-3, 3}, {1, 3}}),
              ElementsAre(Red, White, Blue, White, Green, White, White));
}

// Over looks at x 100 but fills the same pixels, so Far shows in the middle of the screen. As Over
// doesn't clear, Near remains wherever Over draws nothing.
TEST_F(PixelTest, AHigherCameraDrawsOverALowerOne) {
  Show(R"(
- {name: Far, position: [100, 0], Sprite: {color: "#ff0000"}}
- {name: Near, scale: [2, 2], Sprite: {}}
- {name: Over, position: [100, 0, -10], Camera: {size: 4, depth: 1, clears: false}})");
  EXPECT_THAT(ColorsAt({{0, 0}, {1.5, 0}}), ElementsAre(Red, White));
  // Now Camera draws after Over and clears away what it drew.
  Get<Camera>("Over").SetDepth(-1);
  EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(White));
}

TEST_F(PixelTest, ARenderTextureReadsBackAndDrawsTheRightWayUp) {
  Show(R"(
- {name: Model, position: [0, 101], Sprite: {color: "#ff0000"}}
- {name: Booth, position: [0, 100, -10], Camera: {enabled: false, size: 2, background: "#00000000"}}
- {name: Photo, Sprite: {}})");
  const auto film = Texture::Create(20, 40);
  Get<Camera>("Booth").SetTargetTexture(film);
  // Booth is disabled and draws through this explicit call. At size 2, 20 by 40 pixels show y 98
  // to 102, so Model, which starts at y 100, fills the upper half.
  Get<Camera>("Booth").Render();
  const Bitmap photo = Service<Graphics>().Read(*film);
  EXPECT_EQ(Testing::PixelAt(photo, {10, 30}), Red);
  EXPECT_EQ(Testing::PixelAt(photo, {10, 10}), "#00000000");

  // At 10 pixels a unit the photo measures 2 by 4 units, and its transparent half lets the black
  // background through.
  Get<Sprite>("Photo").SetPicture(Picture::Create(film, 10));
  EXPECT_THAT(ColorsAt({{0, 1}, {0, -1}}), ElementsAre(Red, Black));
  photo.SavePng(DataDir() / "photo.png");
  Get<Sprite>("Photo").SetPicture(Picture::FromFile(DataDir() / "photo.png"));
  Get<Sprite>("Photo").SetFlipY(true);
  Find("Photo").GetTransform().SetLocalScale(10);
  EXPECT_THAT(ColorsAt({{0, 1}, {0, -1}}), ElementsAre(Black, Red));

  std::ofstream(DataDir() / "torn.png") << "not a picture";
  // An unreadable file gives null and a logged error, not an exception.
  EXPECT_EQ(Picture::FromFile(DataDir() / "torn.png"), nullptr);
  EXPECT_TRUE(TakeError("torn.png"));
}

TEST_F(PixelTest, WritesReachATextureThatIsAlreadyInUseAndItsMemoryIsReturned) {
  Show("[{name: Glyphs, Sprite: {}}]");
  // A coverage texture takes a byte a pixel, and its first writes wait for the GPU as later ones do.
  for (const int bytesPerPixel : {4, 1}) {
    SCOPED_TRACE(bytesPerPixel);
    auto held = bytesPerPixel == 4 ? Texture::Create(40, 40) : Texture::CreateCoverage(40, 40);
    const Ref<Picture> picture = Picture::Create(held, 10);
    Get<Sprite>("Glyphs").SetPicture(picture);
    // Rows count from the top: (-1.95, 1.95) falls in the top left pixel of a picture that spans
    // -2 to 2.
    held->WriteCoverage(0, 0, 3, 2, std::vector<std::uint8_t>(6, 255));
    EXPECT_THAT(ColorsAt({{-1.95, 1.95}, {-1, 1}}), ElementsAre(White, Black));
    held->WriteCoverage(20, 20, 20, 20, std::vector<std::uint8_t>(400, 255));
    EXPECT_THAT(ColorsAt({{1, -1}, {1, 1}, {-1, -1}}), ElementsAre(White, Black, Black));

    const std::size_t before = Service<Graphics>().TextureBytes();
    held.reset();
    Get<Sprite>("Glyphs").SetPicture(nullptr);
    DestroyNow(picture);
    // Samples nothing, but draws a frame before the count is read. The count then has to drop by
    // 40 * 40 * 4 = 6400 bytes, or by 1600 for coverage.
    ColorsAt({});
    EXPECT_EQ(Service<Graphics>().TextureBytes(), before - 40 * 40 * bytesPerPixel);
  }
  EXPECT_THROW(Texture::CreateCoverage(4, 4)->Write(0, 0, Bitmap(1, 1)), std::logic_error);
}

TEST_F(PixelTest, DrawsLinesAndMeshes) {
  // The rope is 12 long, so 0.5 is its corner, where two keys at one place switch from red to blue
  // without a blend. The repeated point makes a segment of no length, which must not spoil the
  // corner.
  Show(R"(
- name: Rope
  position: [0, 3]
  LineRenderer:
    worldSpace: false
    width: 0.6
    points: [[-3, 0], [3, 0], [3, 0], [3, -6]]
    color: [{at: 0, color: "#ff0000"}, {at: 0.5, color: "#ff0000"}, {at: 0.5, color: "#0000ff"}]
- {name: Floor, MeshRenderer: {color: "#00ff00"}})");
  // The slanted edge runs along x + y = -2, so (0, 0) is outside the triangle although inside the
  // mesh's bounds.
  Get<MeshRenderer>("Floor").SetMesh({{{{-3, -3, 0}}, {{1, -3, 0}}, {{-3, 1, 0}}}, {0, 1, 2}});
  EXPECT_THAT(ColorsAt({{-2.9, 3.1}, {-2.9, 3.5}, {3.1, -2}, {-2, -2}, {0, 0}}),
              ElementsAre(testing::StartsWith("#f"), Black, Blue, Green, Black));
}

}  // namespace
}  // namespace Engine
