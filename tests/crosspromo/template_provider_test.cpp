/*
 * Tests how TemplateProvider picks its setup, loads a template from a served bundle and falls back
 * to the built-in copy. Each test writes bundles into the served folder, loads through the shared
 * CornerView asset and compares the name of the resulting game object, which tells where the
 * template came from. Unload drops the loaded template, or cancels a load that is still under way.
 */
#include "crosspromo/template_provider.h"

#include "crosspromo/served_files.h"
#include "services/files/bundle_bytes.h"

namespace CrossPromo {
namespace {

using Engine::GameObject;
using Engine::Ref;

class Templates : public Testing::WaitingTest {
 protected:
  Templates() {
    // The platform entry and the fallback use different bundle keys, so the key shows which setup
    // was chosen. Only crosspromo/corner has a built-in file.
    AddSettings(R"(
      Served: {CrossPromo.ServedFiles: {}}
      CornerView:
        CrossPromo.TemplateProvider:
          _platformSetup: [{Platform: Linux, BundleFileKey: Bundles/linux, NameInBundle: corner, ResourcesKey: crosspromo/corner}]
          _fallbackSetup: {BundleFileKey: Bundles/other, NameInBundle: corner, ResourcesKey: crosspromo/other})");
    AddFile("templates/crosspromo/corner.yaml", "{name: Built-in corner}");
  }

  void Serve(const std::string& key, std::string_view bytes) {
    Engine::Files::Write(DataDir() / "served" / key, bytes);
  }

  static TemplateProvider& Provider() { return *Engine::Assets::Load<TemplateProvider>("CornerView"); }
  static ServedFiles& Client() { return *Engine::Assets::Load<ServedFiles>("Served"); }
  // Gives "none" for a null template, so that a load without result can be compared like any
  // other.
  std::string Load() {
    const Ref<GameObject> loaded = Await(Provider().LoadTemplateAsync(Client(), {}));
    return loaded ? loaded->Name() : "none";
  }
};

TEST_F(Templates, TheBundleOfThisPlatformServesAllWhoAskUntilUnloaded) {
  Serve("Bundles/linux", Services::BundleBytes({"corner.yaml", "{name: Downloaded corner}"}));
  // Android has no entry in _platformSetup, so it gets the fallback with Bundles/other.
  EXPECT_EQ(Provider().GetData("Android").BundleFileKey, "Bundles/other");
  EXPECT_TRUE(Await(Provider().FetchRequiredDependenciesAsync(Client(), {})));
  // Both loads start before either is awaited, and must end with the same object.
  const auto first = Provider().LoadTemplateAsync(Client(), {});
  const auto second = Provider().LoadTemplateAsync(Client(), {});
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_EQ(Await(first)->Name(), "Downloaded corner");
  EXPECT_TRUE(Provider().LoadedFromBundle());

  Provider().Unload();
  Step(2);
  EXPECT_FALSE(Provider().LoadedFromBundle());
  // The key stays the same while its content changes. Getting the new name proves that the load
  // after Unload fetched the bundle again.
  Serve("Bundles/linux", Services::BundleBytes({"corner.yaml", "{name: Newer corner}"}));
  EXPECT_EQ(Load(), "Newer corner");
}

TEST_F(Templates, WithoutAUsableBundleTheBuiltInCopyIsUsed) {
  struct Case {
    std::optional<std::string> served;
    bool offline;
    // Null where the fallback is expected without an error to check, as when the bundle is absent
    // or the client is offline.
    const char* error;
  };
  const std::vector<Case> cases = {
      {std::nullopt, false, nullptr},
      {Services::BundleBytes({"corner.yaml", "{name: Downloaded corner}"}), true, nullptr},
      {"VBUNDLE1 damaged", false, "Could not open the bundle Bundles/linux"},
      {Services::BundleBytes({"corner.so", "code"}), false, "Could not open the bundle"},
      {Services::BundleBytes({"corner.yaml", "{children: [{Button: {onClick: [Shell.Quit]}}]}"}), false,
       "Could not open the bundle"},
      {Services::BundleBytes({"other.yaml", "{name: Other}"}), false, "Could not find object corner in bundle!"},
  };
  for (const Case& c : cases) {
    // Starts each case without a template or client state left by the one before.
    Restart();
    std::filesystem::remove_all(DataDir() / "served");
    if (c.served) Serve("Bundles/linux", *c.served);
    Client().offline = c.offline;
    EXPECT_EQ(Load(), "Built-in corner") << c.error;
    EXPECT_FALSE(Provider().LoadedFromBundle());
    if (c.error) EXPECT_TRUE(TakeError(c.error)) << c.error;
  }
}

TEST_F(Templates, NeitherBundleNorCopyGivesNothing) {
  AddSettings(R"(
    CornerView: {CrossPromo.TemplateProvider: {_fallbackSetup: {BundleFileKey: x, ResourcesKey: crosspromo/none}}})");
  Provider().Unload();
  EXPECT_EQ(Load(), "none");
  EXPECT_TRUE(TakeError("Could not load crosspromo/none from resources!"));
}

TEST_F(Templates, UnloadingDuringTheDownloadCancelsIt) {
  Serve("Bundles/linux", Services::BundleBytes({"corner.yaml", "{name: Downloaded corner}"}));
  const auto load = Provider().LoadTemplateAsync(Client(), {});
  // No frame has been stepped since the load began, so it is still pending. It must end as failed
  // and not turn to the built-in copy.
  Provider().Unload();
  ASSERT_TRUE(Eventually([&] { return load.IsDone(); }));
  EXPECT_TRUE(load.HasFailed());
  EXPECT_FALSE(Provider().LoadedFromBundle());
  // The cancellation covers only the load under way, and the provider can be used again at once.
  EXPECT_EQ(Load(), "Downloaded corner");
}

}  // namespace
}  // namespace CrossPromo
