/*
 * Draws the animations or skins of a skeleton as pages of labelled figures. ShootStrips and
 * ShootSkins each build a flat list of cells, ShootPages cuts it into pages, and ShootPage
 * measures, places and photographs the figures of one page. The order of the cells is the layout,
 * as they fill the rows from left to right. Names that don't exist end the run with an error.
 */
#include "engine/animation/skeleton_sprite.h"
#include "engine/render/picture.h"
#include "engine/text/world_text.h"
#include "studio.h"
#include "subjects.h"

namespace Preview {
namespace {

using namespace Engine;

// A page is laid out with one world unit to the pixel.
constexpr int PageWidth = 1600;
constexpr float LabelHeight = 24, Margin = 4, TallestFigure = 320;

// One figure to draw: the skins it wears, merged in this order, and the moment of the clip it
// shows. Without a clip nothing is played.
struct Cell {
  std::string label;
  std::vector<std::string> look;
  SkeletonClipPtr clip;
  float seconds = 0;
};

/// The cards that figures stand on, each with a line at the figure's ground.
class Cards : public Renderer {
 public:
  void Add(const Rect& card, float ground) {
    _mesh.AddRect(card, {}, {1, 0.98f, 0.94f, 1});
    // One pixel high, with its upper edge at the ground.
    _mesh.AddRect({card.x, ground - 1, card.width, 1}, {}, {0.75f, 0.7f, 0.75f, 1});
  }
  void Draw(Painter& painter) override { painter.Draw(nullptr, _mesh); }

 private:
  Mesh _mesh;
};

SkeletonData& RequireData(const std::string& name) {
  const Ref<SkeletonData> data = Assets::Find<SkeletonData>(name);
  // A skeleton without skins counts as missing, because ShootStrips relies on there being a first
  // skin.
  if (!data || data->Skins().empty()) throw std::runtime_error(fmt::format("there is no skeleton '{}'", name));
  return *data;
}

SkeletonClipPtr RequireClip(const SkeletonData& data, const std::string& name) {
  SkeletonClipPtr clip = data.FindClip(name);
  if (!clip) throw std::runtime_error(fmt::format("there is no animation '{}'", name));
  return clip;
}

/// Such a variant silently shows the default picture, so a misspelt one is easy to miss.
void WarnOfVariantsNoSkinHas(const SkeletonData& data, const SkeletonClip& clip) {
  for (const auto& change : clip.attachments) {
    const std::string& slot = data.GetRig().slots[change.slot].name;
    for (const auto& key : change.keys) {
      const auto has = [&](const Skin& skin) { return skin.Find(change.slot, key.value) != nullptr; };
      // No warning for an empty value, for the slot's own name, or for a variant that at least one
      // skin has.
      if (key.value.empty() || key.value == slot || std::ranges::any_of(data.Skins(), has)) continue;
      Log::Warning("{}: no skin has the variant '{}' of '{}'", clip.name, key.value, slot);
    }
  }
}

SkeletonSprite& MakeFigure(SkeletonData& data, const Cell& cell, Transform& page) {
  SkeletonSprite& figure = *GameObject::Create("Figure", &page)->AddComponent<SkeletonSprite>();
  figure.SetData(data);
  Skin look;
  for (const std::string& name : cell.look) {
    const Skin* skin = data.FindSkin(name);
    if (!skin) throw std::runtime_error(fmt::format("there is no skin '{}'", name));
    look.Add(*skin);
  }
  figure.Wear(look);
  // The time is set on what Play returns, so the figure stands at that moment rather than at the
  // start.
  if (cell.clip) figure.Play(0, cell.clip->name, false)->time = cell.seconds;
  return figure;
}

void AddLabel(const std::string& text, Vec2 centre, Transform& page) {
  WorldText& label = *GameObject::Create("Label", &page)->AddComponent<WorldText>();
  label.SetText(text);
  label.SetFontSize(17);
  // World text is sized for the default pixels per unit; here a unit is one pixel, so the scale
  // makes up the difference.
  label.GetTransform().SetLocalScale(Vec2(Picture::DefaultPixelsPerUnit));
  label.GetTransform().SetPosition(centre);
}

/// All figures of a page have the same scale, and each row is as tall as its own need.
void ShootPage(SkeletonData& data, std::span<const Cell> cells, size_t columns, const std::filesystem::path& file) {
  Transform& page = GameObject::Create("Page")->GetTransform();
  Cards& cards = *page.GetGameObject().AddComponent<Cards>();

  std::vector<SkeletonSprite*> figures;
  // Rounded up, so a last row that isn't full still counts: 13 cells in 6 columns need (13 + 5) /
  // 6 = 3 rows.
  std::vector<Bounds> rows((cells.size() + columns - 1) / columns);
  for (const Cell& cell : cells) {
    SkeletonSprite& figure = MakeFigure(data, cell, page);
    // Measured before any scaling or placing, as the scale depends on all figures. The number of
    // figures so far is this cell's index.
    rows[figures.size() / columns].Encapsulate(figure.WorldBounds());
    figures.push_back(&figure);
  }
  // Starts with a small size, so the divisions below never meet a zero.
  Bounds all{{}, Vec3(0.01f)};
  for (const Bounds& row : rows) all.Encapsulate(row);
  const float width = PageWidth / static_cast<float>(columns);
  // The tighter limit wins. With 8 columns a card is 200 wide, 192 within its margins; if the
  // largest extent is 4 by 8 units, that allows 48 across but 320 / 8 = 40 upwards, so the scale
  // is 40.
  const float scale = std::min((width - 2 * Margin) / all.size.x, TallestFigure / all.size.y);

  float top = 0;
  for (size_t first = 0; const Bounds& row : rows) {
    // Rows grow downwards from 0. At scale 40 a row 8 units tall takes 328, so the first one ends
    // at -24 - 328 = -352.
    const float height = row.size.y * scale + 2 * Margin, bottom = top - LabelHeight - height;
    // Puts the row's lowest point just above the bottom margin. If that point is 1 unit below the
    // origin, the ground is at -352 + 4 + 40 = -308.
    const float ground = bottom + Margin - row.Min().y * scale;
    for (size_t i = first; i < std::min(first + columns, cells.size()); ++i) {
      const float middle = (static_cast<float>(i - first) + 0.5f) * width;
      cards.Add({middle - width / 2 + 1, bottom, width - 2, height}, ground);
      // Centres the extent shared by all figures, not each figure by itself, so movement between
      // frames stays visible.
      figures[i]->GetTransform().SetPosition(Vec2(middle - all.center.x * scale, ground));
      figures[i]->GetTransform().SetLocalScale(Vec2(scale));
      AddLabel(cells[i].label, {middle, top - LabelHeight / 2}, page);
    }
    first += columns;
    top = bottom;
  }

  // Rounds away from zero to give a whole number of pixels: -352.4 becomes -353, and the picture
  // is 353 high.
  top = std::floor(top);
  Aim({0, top, PageWidth, -top}, {PageWidth, ToInt(-top)});
  Shoot(file);
  // Has to go before the next page is made, or it would show up in that picture too.
  DestroyNow(page.GetGameObject());
}

void ShootPages(SkeletonData& data, std::span<const Cell> cells, size_t columns, const Arguments& arguments) {
  if (cells.empty()) throw std::runtime_error("there is nothing to show");
  for (int number = 1; !cells.empty(); ++number) {
    std::filesystem::path file = arguments.output;
    // The first page keeps the name as given; later ones become "pet-2.png", "pet-3.png" and so
    // on.
    if (number > 1)
      file.replace_filename(fmt::format("{}-{}{}", file.stem().string(), number, file.extension().string()));
    // With 8 columns and 6 rows, 60 cells make a page of 48 and one of 12.
    const size_t count = std::min(cells.size(), columns * arguments.rows);
    ShootPage(data, cells.first(count), columns, file);
    cells = cells.subspan(count);
  }
}

}  // namespace

void ShootStrips(const Arguments& arguments) {
  SkeletonData& data = RequireData(arguments.subject);
  std::vector<SkeletonClipPtr> clips;
  for (const std::string& name : arguments.only) clips.push_back(RequireClip(data, name));
  if (clips.empty()) clips.assign(data.Clips().begin(), data.Clips().end());
  auto looks = arguments.looks;
  // The comparison serves as the index: 1 if the first of several skins is called "default",
  // otherwise 0.
  if (looks.empty()) looks = {{data.Skins()[data.Skins().size() > 1 && data.Skins()[0].name == "default"].name}};

  std::vector<Cell> cells;
  for (const SkeletonClipPtr& clip : clips) {
    WarnOfVariantsNoSkinHas(data, *clip);
    for (const auto& look : looks) {
      for (int frame = 0; frame < arguments.frames; ++frame) {
        // Both ends of the clip are shown: 8 frames lie 1/7 apart, from 0 to 1. A single frame
        // would divide 0 by 0 without the `max`.
        const float fraction = static_cast<float>(frame) / static_cast<float>(std::max(arguments.frames - 1, 1));
        cells.push_back(
            {frame == 0 ? fmt::format("{}, {:g} s", clip->name, clip->duration) : fmt::format("{:.2f}", fraction), look,
             clip, fraction * clip->duration});
      }
    }
  }
  // One column for each frame, so a row is one clip in one look.
  ShootPages(data, cells, arguments.frames, arguments);
}

void ShootSkins(const Arguments& arguments) {
  constexpr size_t MostColumns = 6;
  SkeletonData& data = RequireData(arguments.subject);
  const SkeletonClipPtr clip = arguments.animation.empty() ? nullptr : RequireClip(data, arguments.animation);
  std::vector<std::string> names = arguments.only;
  if (names.empty()) {
    for (const Skin& skin : data.Skins()) names.push_back(skin.name);
  }

  std::vector<Cell> cells;
  for (const std::string& name : names) {
    // Only the first look is used, and each skin is worn on top of it.
    std::vector<std::string> look = arguments.looks.empty() ? std::vector<std::string>() : arguments.looks[0];
    look.push_back(name);
    cells.push_back({name, look, clip, clip ? clip->duration * arguments.at : 0});
  }
  // Fewer than six skins get fewer and wider columns.
  ShootPages(data, cells, std::min(cells.size(), MostColumns), arguments);
}

}  // namespace Preview
