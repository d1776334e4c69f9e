/*
 * Writes small SVG drawings, runs the baker program on them, and checks the result both in the
 * atlas index and in rendered pictures. `SetUp` leaves a baked set of two folders, `toys` and
 * `ui`; a test that changes the drawings must call `Bake` again before it looks at the outcome. In
 * the pictures 100 drawing units make one world unit, and the drawing's downward y becomes upward.
 * The tests of memory call `ColorsAt` with no points just to draw a picture, then compare
 * `TextureBytes`.
 */
#include <fmt/format.h>

#include <fstream>
#include <set>

#include "engine/render/atlas_format.h"
#include "engine/render/gpu.h"
#include "render_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Art goes through the real baker.
class BakedArtTest : public RenderTest {
 protected:
  void SetUp() override {
    // Set before the base class's set-up, so that the folder is already in the options when that
    // runs.
    options.bakedDir = DataDir() / "baked";
    RenderTest::SetUp();
    Write("palette.css", ".red{fill:#f00}");
    // The other drawings use `#block` without naming this file, and take its colour from the class
    // in the palette, so one bake covers references across files.
    Write("shapes.svg", Svg("", R"(<defs><rect id="block" width="100" height="100"/></defs>)"));
    // The post fills x -0.5 to 0.5 and y 2 to 3 in the world, away from its pivot at the origin.
    // The tile is 2 by 2, green on the left and blue on the right, with its pivot at the lower
    // left corner.
    Write("toys/set.svg", Svg(R"(data-sheet="" data-density="0.1")", R"(
      <g id="post"><use href="#block" x="-50" y="-300" class="red"/></g>
      <g id="tile" data-box="0 -200 200 200"><path d="M0-200h100V0H0Z" fill="#0f0"/><path d="M100-200h100V0H100Z" fill="#00f"/></g>)"));
    // A panel of 3 by 3 world units around its pivot: a red middle of 1 by 1 inside a white border
    // 1 wide.
    Write("ui/panel.svg",
          Svg(R"(viewBox="-150 -150 300 300" data-slice="100 100 100 100")",
              R"(<path d="M-150-150h300v300h-300Z" fill="#fff"/><use href="#block" x="-50" y="-50" class="red"/>)"));
    ASSERT_EQ(Bake(), "");
  }

  static std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
  }

  void Write(const fs::path& name, std::string_view text) {
    fs::create_directories((Art() / name).parent_path());
    std::ofstream(Art() / name) << text;
  }

  /// What the baker said if it failed.
  std::string Bake() {
    // The baker is expected beside the running test program, whose real path the link gives.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("vostrel-bake"), log = DataDir() / "log";
    const auto command =
        fmt::format("'{}' '{}' '{}' 2>'{}'", baker.c_str(), Art().c_str(), options.bakedDir.c_str(), log.c_str());
    if (std::system(command.c_str()) == 0) return "";
    std::ifstream said(log);
    // The prefix keeps the result from being empty, which would mean success, when the baker fails
    // without a word.
    return "failed: " + std::string(std::istreambuf_iterator(said), {});
  }

  fs::path Art() const { return DataDir() / "art"; }

  AtlasFormat::Index ToysIndex() const {
    std::ifstream file(AtlasFormat::IndexPath(options.bakedDir, "toys"));
    return AtlasFormat::ReadIndex(file);
  }

  /// -1 for a picture that the atlas hasn't.
  static int PageOf(const AtlasFormat::Index& index, std::string_view name) {
    const auto found = std::ranges::find(index.entries, name, &AtlasFormat::Entry::name);
    return found == index.entries.end() ? -1 : found->page;
  }
};

TEST_F(BakedArtTest, ACroppedPictureKeepsItsPivotAndFlipsAboutIt) {
  Show("[{name: Post, Sprite: {picture: toys/set/post}}]");
  Sprite& post = Get<Sprite>("Post");
  // The points lie inside the post, just below it, just right of it, and where it would be if
  // flipped.
  EXPECT_THAT(ColorsAt({{0, 2.5}, {0, 1.8}, {0.7, 2.5}, {0, -2.5}}), ElementsAre(Red, Black, Black, Black));
  // At density 0.1 the 100 units become 10 pixels; with the 2 clear ones that is 12, at 10 pixels
  // to the world unit.
  EXPECT_NEAR(post.WorldBounds().size.y, 1.2f, 1e-4);  // With a clear pixel on either side.
  post.SetFlipY(true);
  EXPECT_THAT(ColorsAt({{0, 2.5}, {0, -2.5}}), ElementsAre(Black, Red));
  EXPECT_NEAR(post.WorldBounds().center.y, -2.5f, 1e-4);
}

TEST_F(BakedArtTest, TilesRepeatWithoutSeamsAndSlicesKeepTheirBorders) {
  Show(R"(
- {name: Wall, position: [-3.97, 2], Sprite: {picture: toys/set/tile, mode: Tiled, size: [5, 2]}}
- {name: Panel, position: [0, -2], Sprite: {picture: ui/panel, mode: Sliced, size: [8, 4]}})");
  // The wall runs from x -3.97 to 1.03, so its second tile starts at -1.97. The points at -2.05
  // and -1.95 stand on either side of that join, and 1.5 is past the cut-off end.
  EXPECT_THAT(ColorsAt({{-3.5, 3}, {-2.05, 3}, {-1.95, 3}, {0.5, 3}, {1.5, 3}}),
              ElementsAre(Green, Blue, Green, Green, Black));
  // The middle should reach from x -3 to 3 and from y -3 to -1. Were the picture simply stretched,
  // its red would end at x ±1.33, and the points at ±2.7 would be white.
  EXPECT_THAT(ColorsAt({{-3.2, -2}, {-2.7, -2}, {2.7, -1.3}, {2.7, -0.8}}), ElementsAre(White, Red, Red, White));
}

TEST_F(BakedArtTest, OnlyWhatChangedIsBakedAgain) {
  // The time of the page file tells whether the folder was baked again.
  const auto written = [&](const char* folder) { return fs::last_write_time(options.bakedDir / folder / "page0"); };
  const auto toys = written("toys"), ui = written("ui");
  Write("ui/dot.svg", Svg(R"(viewBox="0 0 10 10")", "<circle r='9'/>"));
  ASSERT_EQ(Bake(), "");
  EXPECT_EQ(written("toys"), toys);
  EXPECT_NE(written("ui"), ui);

  // No drawing in `toys` changes here, yet the folder must be baked again because its post takes
  // its colour from the palette. The deleted folder's pictures must go as well.
  Write("palette.css", ".red{fill:#00f}");
  fs::remove_all(Art() / "ui");
  ASSERT_EQ(Bake(), "");
  EXPECT_EQ(Assets::Find<Picture>("ui/panel"), nullptr);
  Show("[{name: Post, Sprite: {picture: toys/set/post}}]");
  EXPECT_THAT(ColorsAt({{0, 2.5}}), ElementsAre(Blue));
}

TEST_F(BakedArtTest, EachFolderHasPagesOfItsOwnAndOnlyThoseInViewAreKept) {
  Write("toys/other/ball.svg", Svg(R"(viewBox="-50 -50 100 100" data-density="0.1")", "<circle r='40'/>"));
  ASSERT_EQ(Bake(), "");
  const AtlasFormat::Index index = ToysIndex();
  const auto pageOf = [&](std::string_view name) { return PageOf(index, name); };
  // Checked first, since two missing pictures would both give -1 and seem to share a page.
  ASSERT_GE(pageOf("toys/set/post"), 0);
  ASSERT_GE(pageOf("toys/other/ball"), 0);
  EXPECT_NE(pageOf("toys/set/post"), pageOf("toys/other/ball"));
  EXPECT_EQ(pageOf("toys/set/post"), pageOf("toys/set/tile"));

  // The ball's page is uploaded only when the ball comes into view.
  const auto bytesOf = [&](int page) { return index.pages[page].Bytes(); };
  Show(
      "[{name: Post, Sprite: {picture: toys/set/post}}, {name: Ball, active: false, Sprite: {picture: "
      "toys/other/ball}}]");
  ColorsAt({});
  const std::size_t before = Service<Graphics>().TextureBytes();
  Find("Ball").SetActive(true);
  ColorsAt({});
  // The exact difference shows that the ball's page, and no other, was added.
  EXPECT_EQ(Service<Graphics>().TextureBytes() - before, bytesOf(pageOf("toys/other/ball")));
}

TEST_F(BakedArtTest, AFolderInAPicturesNameAndAPageThatADrawingAsksForArePagesApart) {
  Write("toys/kit.svg", Svg(R"(data-sheet="" data-density="0.1")", R"(
    <g id="drum"><circle r='40'/></g><g id="bell"><circle r='40'/></g>
    <g id="big/drum"><circle r='40'/></g><g id="big/bell"><circle r='40'/></g>
    <g id="drum_icon" data-page="icons"><circle r='40'/></g><g id="bell_icon" data-page="icons"><circle r='40'/></g>)"));
  ASSERT_EQ(Bake(), "");
  const AtlasFormat::Index index = ToysIndex();
  const auto pageOf = [&](std::string_view name) { return PageOf(index, name); };
  for (const auto& [one, other] :
       {std::pair("toys/kit/drum", "toys/kit/bell"), std::pair("toys/kit/big/drum", "toys/kit/big/bell"),
        std::pair("toys/kit/drum_icon", "toys/kit/bell_icon")}) {
    EXPECT_GE(pageOf(one), 0) << one;
    EXPECT_EQ(pageOf(one), pageOf(other)) << one;
  }
  // Equal page numbers collapse in the set, so a size of 4 means that no two of these groups share
  // a page.
  const std::set pages{pageOf("toys/kit/drum"), pageOf("toys/kit/big/drum"), pageOf("toys/kit/drum_icon"),
                       pageOf("toys/set/post")};
  EXPECT_EQ(pages.size(), 4);
}

TEST_F(BakedArtTest, WhatAnOpaquePictureHidesFromTheWholeScreenIsNeitherDrawnNorLoaded) {
  Show(R"(
- {name: Panel, Sprite: {picture: ui/panel, mode: Sliced, size: [8, 8]}}
- {name: Cover, position: [-4, -4], Sprite: {picture: toys/set/tile, mode: Tiled, size: [8, 8]}})");
  // The bytes of the pages that the last picture drew.
  const auto kept = [&] {
    // Drawing first marks what is in use; releasing the rest then leaves only what this picture
    // needed.
    ColorsAt({});
    Assets::ReleaseUnused();
    return Service<Graphics>().TextureBytes();
  };
  // The cover is opaque and spans -4 to 4 both ways, hiding the panel of the same extent.
  Sprite& cover = Get<Sprite>("Cover");
  EXPECT_THAT(ColorsAt({{-3.9f, 0}, {3.9f, 0}}), ElementsAre(Green, Blue));
  const std::size_t covered = kept();
  Find("Cover").SetActive(false);
  const std::size_t uncovered = kept();
  Find("Panel").SetActive(false);
  // With both sprites off, what is missing from the count is the panel's page. It must be more
  // than 0, or the comparisons in the loop below would hold whether or not the panel was loaded.
  const std::size_t panel = uncovered - kept();
  Find("Panel").SetActive(true);
  Find("Cover").SetActive(true);
  ASSERT_GT(panel, 0u);

  // Each change alone breaks the cover: it becomes translucent, leaves a strip 0.2 wide at the
  // left, or turns about its lower left corner and bares part of the screen.
  const std::function<void()> showingThePanel[] = {
      [&] { cover.SetColor(Color::White().WithAlpha(0.9f)); },
      [&] { cover.GetTransform().SetPosition(Vec2(-3.8f, -4)); },
      [&] {
        cover.GetTransform().SetEulerAngles({0, 0, 5});
      },
  };
  for (const auto& change : showingThePanel) {
    change();
    EXPECT_EQ(kept(), covered + panel);
    // Everything is put back, so that the next change is tried by itself and the panel is seen to
    // be dropped again.
    cover.SetColor(Color::White());
    cover.GetTransform().SetPosition(Vec2(-4, -4));
    cover.GetTransform().SetEulerAngles({});
    EXPECT_EQ(kept(), covered);
  }
}

TEST_F(BakedArtTest, AFaultyDrawingFailsByName) {
  const std::pair<std::string, const char*> cases[] = {
      {"<svg><g></svg>", "line 1"},
      {Svg("", "<g/>"), "viewBox"},
      {Svg("data-sheet=''", "<g id='a'><use href='#blok'/></g>"), "#blok"},
      {Svg("data-sheet=''", "<g id='a'/><g id='a'/>"), "a second a"},
      {Svg("data-sheet=''", "<g id='a' data-box='0 0 5'/>"), "data-box"},
  };
  for (const auto& [svg, problem] : cases) {
    // Each case overwrites the same file, so the faults don't add up.
    Write("toys/bad.svg", svg);
    EXPECT_THAT(Bake(), testing::AllOf(testing::HasSubstr("toys/bad.svg"), testing::HasSubstr(problem)));
  }
}

TEST_F(BakedArtTest, PagesLoadWhenSeenAndADamagedOneIsReportedWhileTheFrameGoesOn) {
  Show(
      "[{name: Post, position: [20, 0], Sprite: {picture: toys/set/post}}, {name: Panel, Sprite: {picture: "
      "ui/panel}}]");
  // Cut short while the post is out of view at x 20. The first picture must raise no error, which
  // shows that the page isn't read until it is needed.
  fs::resize_file(options.bakedDir / "toys/page0", 10);
  ColorsAt({});
  EXPECT_FALSE(TakeError("page0"));
  Find("Post").GetTransform().SetPosition(Vec2(0, 0));
  // The panel is still drawn at the centre, while the post's place at y 2.5 stays black.
  EXPECT_THAT(ColorsAt({{0, 0}, {0, 2.5}}), ElementsAre(Red, Black));
  EXPECT_TRUE(TakeError("toys/page0"));
}

TEST_F(BakedArtTest, AnIdlePageIsFreedOnRequestOrAfterAWhileAndComesBack) {
  Show("[{name: Panel, Sprite: {picture: ui/panel}}]");
  std::size_t before = 0;
  // A while is counted in time, however few pictures were shown in it.
  const std::function<void()> ways[] = {&Assets::ReleaseUnused, [&] {
                                          // Half a second short of the limit the page must still
                                          // be there; one more second takes it past, and the next
                                          // picture frees it.
                                          Wait(Gpu::PageIdleSeconds - 0.5);
                                          ColorsAt({});
                                          EXPECT_EQ(Service<Graphics>().TextureBytes(), before);
                                          Wait(1);
                                          ColorsAt({});
                                        }};
  for (const auto& release : ways) {
    // On the second round this also shows that a freed page loads again.
    Find("Panel").SetActive(true);
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(Red));
    before = Service<Graphics>().TextureBytes();
    Find("Panel").SetActive(false);
    ColorsAt({});
    // Hiding the sprite alone frees nothing.
    EXPECT_EQ(Service<Graphics>().TextureBytes(), before);
    release();
    EXPECT_LT(Service<Graphics>().TextureBytes(), before / 2);
  }
}

TEST_F(BakedArtTest, OverTheBudgetPagesUnseenForAMomentGoTheLongestUnseenFirst) {
  Write("toys/other/ball.svg", Svg(R"(viewBox="-50 -50 100 100" data-density="0.1")", "<circle r='40' class='red'/>"));
  ASSERT_EQ(Bake(), "");
  Show(R"(
- {name: Post, Sprite: {picture: toys/set/post}}
- {name: Ball, Sprite: {picture: toys/other/ball}}
- {name: Panel, Sprite: {picture: ui/panel}})");
  const auto bytesOf = [&](const char* name) {
    // The names are compared by their text; `==` on two `const char*` would compare addresses.
    for (const char* other : {"Post", "Ball", "Panel"}) Find(other).SetActive(other == std::string_view(name));
    ColorsAt({});
    Assets::ReleaseUnused();
    return Service<Graphics>().TextureBytes();
  };
  bytesOf("Post");
  const std::size_t ball = bytesOf("Ball"), panel = bytesOf("Panel");
  // Room for exactly these two pages, so the post's page is the excess once all three are loaded.
  Service<Graphics>().SetPageBudget(ball + panel);
  const auto shown = [&](const char* name) {
    Find(name).SetActive(true);
    ColorsAt({});
    Find(name).SetActive(false);
    Wait(0.6f);
  };
  // The panel is still active from `bytesOf`, so it is drawn in all three pictures. After the
  // waits of 0.6 seconds the post has been unseen for 1.8 seconds, the ball for 1.2 and the panel
  // for 0.6.
  shown("Post");
  shown("Ball");
  shown("Panel");
  // What is left after a picture of nothing, whose own texture is still counted.
  const auto kept = [&] {
    ColorsAt({});
    return Service<Graphics>().TextureBytes() - 80 * 80 * 4;
  };
  // Three in the last two seconds are too many: the post, unseen the longest, goes, and that is enough.
  EXPECT_EQ(kept(), ball + panel);
  // Within the budget, the others stay until they have been unseen for ten seconds.
  Wait(5);
  EXPECT_EQ(kept(), ball + panel);
  // After the first wait the ball and the panel had been unseen for 6.2 and 5.6 seconds; now it is
  // 11.2 and 10.6, both past ten.
  Wait(5);
  EXPECT_EQ(kept(), 0u);

  // A picture that brings in a page of a quarter of the budget or more has left the last one's pages behind at once.
  for (const char* name : {"Post", "Ball"}) Find(name).SetActive(true);
  ColorsAt({});
  Find("Post").SetActive(false);
  Find("Ball").SetActive(false);
  Find("Panel").SetActive(true);
  // No time passes between the two pictures, so the budget can only be met by dropping a page that
  // was on screen a moment ago. Which one goes is left open, hence the upper bound.
  ColorsAt({});
  EXPECT_LE(kept(), ball + panel);
}

}  // namespace
}  // namespace Engine
