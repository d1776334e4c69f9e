/*
 * Checks what is built on top of a file client: key prefixes, JSON objects, textures and asset
 * bundles. The fixture serves a local folder through a client loaded from settings; tests write
 * files into that folder with Put() and read them back through the loaders. Bad content is
 * expected to give an empty result and a logged error, except in AssetBundle::Open(), which
 * throws.
 */
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "services/files/asset_bundle.h"
#include "services/files/bundle_bytes.h"
#include "services/files/file_client_wrapper.h"
#include "services/files/load_json.h"
#include "services/waiting_test.h"

namespace Services {
namespace {

using testing::ElementsAre;

class DataFiles : public Testing::WaitingTest {
 protected:
  DataFiles() {
    // The doubled braces are fmt's way of writing literal ones; only the innermost pair is filled,
    // with the served folder.
    AddSettings(fmt::format("Folder: {{DirectoryFileClient: {{_basePath: {}}}}}", base.string()));
    client = Engine::Assets::Load<ScriptableFileClient>("Folder");
  }

  // The key is joined to the folder as it stands, so "../secret" really does write a file next to
  // the served folder.
  void Put(const std::string& key, std::string_view bytes) { Engine::Files::Write(base / key, bytes); }

  std::string Png(int width, int height) {
    // The picture is saved outside the served folder, so it does not turn up among the client's
    // files.
    Engine::Bitmap(width, height).SavePng(DataDir() / "picture.png");
    return *Engine::Files::Read(DataDir() / "picture.png");
  }

  const std::filesystem::path base = DataDir() / "served";
  Engine::Ref<ScriptableFileClient> client;
};

TEST_F(DataFiles, AWrapperPrefixesKeysAndJsonIsParsedOrLogged) {
  Put("Promo/good.json", R"({"x":1,"y":2})");
  Put("Promo/x/bad.json", "nonsense");
  FileClientWrapper wrapper(client, "Promo/");
  // Listing gives full keys with the prefix, whereas the reads below take keys without it. The
  // logged error also names the key without its prefix.
  EXPECT_THAT(Await(wrapper.ListFilesAsync("", {})), ElementsAre("Promo/good.json", "Promo/x/bad.json"));
  EXPECT_EQ(Await(LoadObjectFromJsonAsync<Engine::Vec2>(&wrapper, "good.json")), Engine::Vec2(1, 2));
  EXPECT_FALSE(Await(LoadObjectFromJsonAsync<Engine::Vec2>(&wrapper, "missing.json")));
  EXPECT_FALSE(Await(LoadObjectFromJsonAsync<Engine::Vec2>(&wrapper, "x/bad.json")));
  EXPECT_TRUE(TakeError("Failed to parse json at location:x/bad.json value: nonsense"));
}

TEST_F(DataFiles, KeysCannotLeaveTheFolder) {
  Put("inside/a", "a");
  // The file has to exist, so that a failed read shows the key was refused and not merely that
  // nothing was there.
  Put("../secret", "secret");
  for (const char* key : {"../secret", "inside/../../secret", "/../secret"}) {
    EXPECT_FALSE(Await(client->GetFileAsync(GetFileParameters(key), {}))) << key;
    EXPECT_FALSE(Await(client->ProcessFile(key, nullptr, {}))) << key;
  }
  EXPECT_THAT(Await(client->ListFilesAsync("..", {})), ElementsAre());
  EXPECT_TRUE(TakeError("leaves its folder"));
}

TEST_F(DataFiles, PicturesBecomeTexturesUnlessTheyAreBroken) {
  Put("good", Png(8, 16));
  // This is a proper PNG, yet 8 by 8 pixels counts as a failed load. The 8 by 16 picture above
  // shows that one side of 8 is fine.
  Put("placeholder", Png(8, 8));
  Put("noise", "noise");
  EXPECT_EQ(Await(CreateTextureFromKeyAsync(client, "good"))->Height(), 16);
  for (const std::string key : {"placeholder", "noise"}) {
    EXPECT_EQ(Await(CreateTextureFromKeyAsync(client, key)), nullptr);
    EXPECT_TRUE(TakeError("Failed to load " + key));
  }
}

TEST_F(DataFiles, ABundleBringsTemplatesWithTheirPictures) {
  Put("banner",
      BundleBytes({"card.yaml", "{name: Card, Sprite: {picture: 'bundle:logo'}}", "logo.png", Png(200, 100)}));
  const Engine::Ref<AssetBundle> bundle = Await(LoadBundleFromKeyAsync(client, "banner"));
  EXPECT_EQ(bundle->Name(), "banner");
  // Entries are looked up without their extension: "card" finds card.yaml, and bundle:logo finds
  // logo.png.
  const auto card = Engine::Instantiate(*bundle->LoadTemplate("card"));
  // The 200 by 100 pixels come out as 2 by 1 units, that is 100 pixels to a unit.
  EXPECT_EQ(card->GetComponent<Engine::Sprite>()->WorldBounds().size, Engine::Vec3(2, 1, 0));
  // An unknown template gives an empty result and does not throw.
  EXPECT_FALSE(bundle->LoadTemplate("other"));
}

TEST_F(DataFiles, ABundleIsRefusedIfItIsDamagedOrCouldRunAnything) {
  const std::string good = BundleBytes({"a.yaml", "name: A"});
  // Dropping the last byte leaves 6 bytes where the entry's length promises the 7 of "name: A".
  // The three YAML entries are well formed and are refused for what they contain: a click handler,
  // a template reference and a component in place of a picture.
  for (const std::string& bytes : {std::string("junk"), good.substr(0, good.size() - 1), BundleBytes({"a.so", "code"}),
                                   BundleBytes({"a.png", "noise"}),
                                   BundleBytes({"a.yaml", "children: [{Button: {onClick: Coins.set_Value(999)}}]"}),
                                   BundleBytes({"a.yaml", "template: draggable"}),
                                   BundleBytes({"a.yaml", "Sprite: {picture: {LocalStore: {}}}"})}) {
    EXPECT_ANY_THROW(AssetBundle::Open(bytes, "bad")) << bytes;
  }
}

}  // namespace
}  // namespace Services
