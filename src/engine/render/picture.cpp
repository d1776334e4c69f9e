/*
 * Makes pictures from baked atlases or from whole textures. A picture asked for by name comes
 * through `Load`, which finds its folder's atlas, read once and then kept, and copies the entry's
 * rectangle and borders; `Create` and `FromFile` wrap a texture made at run time instead.
 */
#include "engine/render/picture.h"

#include <fstream>

#include "engine/render/atlas_format.h"

namespace Engine {
namespace {

/// The indices of the baked folders, each read when one of its pictures is first asked for.
class Atlases {
 public:
  struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    std::unordered_map<std::string, AtlasFormat::Entry> entries;
  };

  const Atlas& Of(const std::string& folder) {
    // Only the first request for a folder reads its index. The map doesn't move its elements, so
    // references handed out stay valid as folders are added.
    const auto [found, isNew] = _atlases.try_emplace(folder);
    Atlas& atlas = found->second;
    if (!isNew) return atlas;

    const std::filesystem::path& baked = Runtime::Current().Options().bakedDir;
    std::ifstream file(AtlasFormat::IndexPath(baked, folder));
    const AtlasFormat::Index index = AtlasFormat::ReadIndex(file);
    for (const auto& [width, height] : index.pages) {
      // The count of pages so far is this page's number, which `entry.page` later refers to.
      atlas.pages.push_back(
          Texture::CreatePage(width, height, AtlasFormat::PagePath(baked, folder, atlas.pages.size())));
    }
    for (const AtlasFormat::Entry& entry : index.entries) atlas.entries.emplace(entry.name, entry);
    return atlas;
  }

 private:
  std::unordered_map<std::string, Atlas> _atlases;
};

}  // namespace

REGISTER_TYPE(Picture, "Picture");

void Picture::Describe(TypeBuilder<Picture>& type) {
  type.Base<Asset>().Property("size", &Picture::Size).Loader(&Picture::Load);
}

std::unique_ptr<Asset> Picture::Load(const std::string& name) {
  // For "hero/walk" the folder is "hero"; a name without a slash is taken whole.
  const Atlases::Atlas& atlas = Service<Atlases>().Of(name.substr(0, name.find('/')));
  const auto found = atlas.entries.find(name);
  if (found == atlas.entries.end()) return nullptr;

  const AtlasFormat::Entry& entry = found->second;
  auto picture = std::make_unique<Picture>();
  picture->_texture = atlas.pages[entry.page];
  const Vec2 page(picture->_texture->Width(), picture->_texture->Height());
  // An entry's y counts down from the top of the page, so the height comes out negative: 30 by 40
  // at (10, 20) on a page of 100 by 100 gives {0.1, 0.6, 0.3, -0.4}.
  picture->_uv =
      Rect::FromMinMax(Vec2(entry.x, entry.y + entry.height) / page, Vec2(entry.x + entry.width, entry.y) / page);
  picture->_box = {entry.box[0], entry.box[1], entry.box[2], entry.box[3]};
  picture->_slice = {entry.slice[0], entry.slice[1], entry.slice[2], entry.slice[3]};
  picture->_opaque = entry.opaque;
  return picture;
}

Ref<Picture> Picture::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
  if (!texture) throw ArgumentNull("texture");
  const Vec2 size = Vec2(texture->Width(), texture->Height()) / pixelsPerUnit;
  const Ref<Picture> picture = Assets::Create<Picture>();
  // 200 by 100 pixels at 100 per unit with a central pivot give a box from (-1, -0.5) to (1, 0.5).
  picture->_box = Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size);
  picture->_texture = std::move(texture);
  return picture;
}

Ref<Picture> Picture::FromFile(const std::filesystem::path& path) {
  std::optional<Bitmap> pixels = Bitmap::Load(path);
  if (!pixels) {
    Log::Error("The picture {} is missing or cannot be decoded", path.string());
    return nullptr;
  }
  const Ref<Picture> picture = Create(Texture::Create(std::move(*pixels)));
  picture->SetName(path.stem());
  return picture;
}

std::array<Vec2, 4> Picture::Vertices() const {
  const Vec2 low = _box.Min(), high = _box.Max();
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace Engine
