/*
 * Unpacks a bundle of templates and pictures and publishes them under a folder of its own.
 * AssetBundle::Open splits the bytes into named entries, holds each template against the permitted
 * keys, and publishes only when every entry has passed. The two functions at the end get the file
 * through a file client, read it on the pool and return to the main thread before they create
 * anything. AllowComponent widens the permitted keys for the whole process, so it has to run
 * before a bundle that needs them is opened.
 */
#include "services/files/asset_bundle.h"

#include <set>

#include "engine/content/asset_store.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap_decoder.h"
#include "engine/render/picture.h"

namespace Services {
namespace {

using namespace Engine;

constexpr std::string_view Magic = "VBUNDLE1", PicturePrefix = "bundle:";
constexpr std::string_view AllowedKeys[] = {
    "name",  "position", "rotation",   "scale",        "active",        "layer",          "children",
    "Image", "Text",     "Sprite",     "SortingGroup", "RectTransform", "CanvasGroup",    "Outline",
    "Mask",  "RectMask", "GridLayout", "SizeFitter",   "AspectFitter",  "VerticalLayout", "HorizontalLayout"};

// Kept as a service and counted up by Open before the entries are read. A bundle refused after
// that has used up its number, so folder numbers may have gaps but don't repeat.
struct OpenedBundles {
  int count = 0;
};

/// Components that a layer above has declared safe to come from a bundle.
struct AllowedComponents {
  std::set<std::string, std::less<>> names;
};

std::set<std::string, std::less<>>& ExtraAllowed() {
  // Created at first use, so AllowComponent also works when it is called while other files' static
  // objects are still being set up.
  static AllowedComponents allowed;
  return allowed.names;
}

/// Keys that would make the game call methods named by the bundle.
constexpr std::string_view WiredKeys[] = {"onClick", "onValueChanged", "events", "calls"};

// A field is a four-byte length, lowest byte first, followed by that many bytes: 05 01 00 00
// announces 5 + 256 = 261 bytes. The result is a view into the caller's buffer, not a copy, and
// `bytes` moves on past it.
std::string_view TakeField(std::string_view& bytes) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
    length |= std::size_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
  // Also covers a length that is itself cut off: with three bytes left, 3 is below 4 + length
  // whatever was read.
  if (bytes.size() < 4 + length) throw std::invalid_argument("the bundle is cut short");
  const std::string_view field = bytes.substr(4, length);
  bytes.remove_prefix(4 + length);
  return field;
}

/// `budget` bounds the nodes visited, since aliases let a small file describe a huge tree.
void RequireInertFields(const Node& node, int& budget) {
  // The count is shared by reference across one template's whole walk. From a start of 100,000,
  // that many visits pass and the next one fails; map keys aren't counted.
  if (--budget < 0) node.Fail("the template is too large");
  if (node.IsList()) {
    for (const Node& item : node.Items()) RequireInertFields(item, budget);
  } else if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) {
      // A type's name would make an asset or a record of that type.
      if (Type::Find(key.Text())) key.Fail(fmt::format("a bundle can't make a {}", key.Text()));
      RequireInertFields(value, budget);
    }
  } else if (node.Text().starts_with("templates/")) {
    node.Fail("a bundle can't refer to the game's templates");
  }
}

/// The fields of an allowed component: inert, and without wired calls at any depth.
void RequireUnwired(const Node& node, int& budget) {
  if (--budget < 0) node.Fail("the template is too large");
  if (node.IsList()) {
    for (const Node& item : node.Items()) RequireUnwired(item, budget);
  } else if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) {
      if (std::ranges::count(WiredKeys, key.Text())) key.Fail(fmt::format("a bundle can't wire '{}'", key.Text()));
      if (Type::Find(key.Text())) key.Fail(fmt::format("a bundle can't make a {}", key.Text()));
      RequireUnwired(value, budget);
    }
  } else if (node.Text().starts_with("templates/")) {
    node.Fail("a bundle can't refer to the game's templates");
  }
}

// Checks one object of the template. Each key has to be listed or declared through AllowComponent,
// and only "children" leads to further objects. In {Image: {...}, children: [{Text: {...}}]} the
// value of Image goes to RequireInertFields, and the child comes back here, where Text is looked
// up as a key. A registered type's name is accepted only at this level; inside a component's
// fields it is refused.
void RequireInert(const Node& object, int& budget) {
  if (--budget < 0) object.Fail("the template is too large");
  for (const auto& [key, value] : object.Entries()) {
    const bool extra = ExtraAllowed().contains(key.Text());
    if (!extra && !std::ranges::count(AllowedKeys, key.Text())) {
      key.Fail(fmt::format("a bundle can't hold '{}'", key.Text()));
    }
    if (extra) {
      RequireUnwired(value, budget);
    } else if (key.Text() != "children") {
      RequireInertFields(value, budget);
    } else {
      for (const Node& child : value.Items()) RequireInert(child, budget);
    }
  }
}

std::string WithPicturesIn(const std::string& folder, std::string text) {
  // With the folder "bundles/3/", "bundle:egg" becomes "bundles/3/egg", the name Open gives the
  // picture from egg.png. The search resumes where it replaced, and it ends because the folder
  // never contains the prefix.
  for (std::size_t at = text.find(PicturePrefix); at != text.npos; at = text.find(PicturePrefix, at)) {
    text.replace(at, PicturePrefix.size(), folder);
  }
  return text;
}

Task<std::optional<std::filesystem::path>> Fetch(IFileClient* client, const std::string& key, CancellationToken token) {
  if (key.empty()) throw ArgumentNull("key");
  return client->GetFileAsync(GetFileParameters(key), token);
}

}  // namespace

REGISTER_TYPE(AssetBundle, "AssetBundle");

void AssetBundle::AllowComponent(std::string type) { ExtraAllowed().insert(std::move(type)); }

Ref<AssetBundle> AssetBundle::Open(std::string_view bytes, std::string name) {
  if (!bytes.starts_with(Magic)) throw std::invalid_argument(name + " is not a bundle");
  bytes.remove_prefix(Magic.size());
  const std::string folder = fmt::format("bundles/{}/", ++Service<OpenedBundles>().count);

  // All of it is checked before any of it is published.
  std::map<std::string, std::string> templates;
  std::map<std::string, Bitmap> pictures;
  while (!bytes.empty()) {
    const std::string entry(TakeField(bytes));
    const std::string_view body = TakeField(bytes);
    if (entry.ends_with(".yaml")) {
      // The folder is filled in before the check, so the text that is checked is the very one
      // published. If an entry name occurs twice, the later text replaces the earlier one.
      const std::string& text = templates[entry] = WithPicturesIn(folder, std::string(body));
      // Starts afresh for each template; it isn't shared by the bundle.
      int budget = 100'000;
      RequireInert(Node::Parse(text, name + "/" + entry), budget);
    } else if (std::optional<Bitmap> pixels = entry.ends_with(".png") ? DecodeBitmap(body) : std::nullopt) {
      // Stored without its extension, to match what WithPicturesIn writes into the templates. A
      // .png that doesn't decode falls to the branch below and fails the whole bundle.
      pictures[entry.substr(0, entry.rfind('.'))] = std::move(*pixels);
    } else {
      throw std::invalid_argument(fmt::format("{} holds {}, which is neither a template nor a picture", name, entry));
    }
  }

  for (auto& [entry, text] : templates) Content::AddFile("templates/" + folder + entry, std::move(text));
  for (auto& [entry, pixels] : pictures) {
    const Ref<Picture> picture = Picture::Create(Texture::Create(std::move(pixels)));
    picture->SetName(folder + entry);
    Service<AssetStore>().Publish(*picture);
  }
  const Ref<AssetBundle> bundle = Assets::Create<AssetBundle>(std::move(name));
  bundle->_folder = folder;
  return bundle;
}

Ref<GameObject> AssetBundle::LoadTemplate(const std::string& name) const {
  // For "egg" in folder "bundles/3/" this looks for "templates/bundles/3/egg.yaml", the path under
  // which Open added it. A name the bundle doesn't have gives null.
  return Content::Exists("templates/" + _folder + name + ".yaml") ? Content::LoadTemplate(_folder + name) : nullptr;
}

Task<std::shared_ptr<Texture>> CreateTextureFromKeyAsync(IFileClient* client, std::string key,
                                                         CancellationToken token) {
  const auto path = co_await Fetch(client, key, token);
  // No file gives null without a log entry, whereas a file that can't be used as a picture is
  // logged below.
  if (!path) co_return nullptr;
  co_await ResumeOnPool();
  std::optional<Bitmap> pixels = Bitmap::Load(*path);
  co_await ResumeOnMain();
  // Tested once back on the main thread, so a call cancelled during the decoding creates no
  // texture.
  token.ThrowIfCancelled();
  // Eight by eight is the size of the placeholder that stands for a broken picture.
  if (pixels && (pixels->width != 8 || pixels->height != 8)) co_return Texture::Create(std::move(*pixels));
  // Reached when the file doesn't decode or is exactly 8 by 8; a picture of 8 by 16 has already
  // been returned.
  Log::Error("Failed to load {} file: {}", key, path->string());
  co_return nullptr;
}

Task<Ref<AssetBundle>> LoadBundleFromKeyAsync(IFileClient* client, std::string key, CancellationToken token) {
  const auto path = co_await Fetch(client, key, token);
  if (!path) co_return nullptr;
  co_await ResumeOnPool();
  const std::optional<std::string> bytes = Files::Read(*path);
  co_await ResumeOnMain();
  token.ThrowIfCancelled();
  // A file that can't be read gives null, but one that isn't a proper bundle makes Open throw.
  // Open only views the bytes, which stay alive in this coroutine until it returns. The key
  // becomes the bundle's name.
  co_return bytes ? AssetBundle::Open(*bytes, std::move(key)) : nullptr;
}

}  // namespace Services
