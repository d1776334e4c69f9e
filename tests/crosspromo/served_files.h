#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "crosspromo/system.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "services/files/file_client.h"
#include "services/waiting_test.h"

namespace CrossPromo {

namespace fs = std::filesystem;

/// Serves the files of a folder, and can be taken off the network.
class ServedFiles : public Services::ScriptableFileClient {
 public:
  static void Describe(Engine::TypeBuilder<ServedFiles>& type) { type.Base<Services::ScriptableFileClient>(); }

  Engine::Task<> InitializeAsync(bool, Engine::CancellationToken) override { return {}; }
  Engine::Task<std::optional<fs::path>> GetFileAsync(Services::GetFileParameters parameters,
                                                     Engine::CancellationToken token) override {
    requested.push_back(parameters.Key);
    requestedAt.push_back(Engine::Time::PreciseUnscaledNow());
    if (offline) throw Services::InternetNotReachableException();
    while (stalled) {
      token.ThrowIfCancelled();
      co_await Engine::NextFrame();
    }
    const fs::path file = Engine::Files::DataFolder() / "served" / parameters.Key;
    co_return fs::is_regular_file(file) ? std::optional(file) : std::nullopt;
  }
  Engine::Task<bool> ProcessFile(std::string, Services::PreprocessDelegate, Engine::CancellationToken) override {
    co_return false;
  }
  Engine::Task<Services::FileState> GetFileState(std::string, Engine::CancellationToken) override {
    co_return Services::FileState::Ready;
  }
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string, Engine::CancellationToken) override {
    co_return std::vector<std::string>{};
  }
  Engine::Task<> DeleteCache() override { return {}; }

  bool offline = false;
  /// Requests wait, each until it is cancelled or this is cleared.
  bool stalled = false;
  std::vector<std::string> requested;
  /// In seconds of the game's clock, one for each request.
  std::vector<double> requestedAt;
};

/// The shipped cross-promotion system over documents and pictures served from the test's folder. `providers` adds
/// lines to its settings, `assets` whole assets beside them.
class ServedPromotionTest : public Testing::WaitingTest {
 protected:
  explicit ServedPromotionTest(std::string_view providers = "", std::string_view assets = "") {
    AddSettings(fmt::format(R"(
      Served: {{CrossPromo.ServedFiles: {{}}}}
      CrossPromoSettings:
        CrossPromoSettings:
          FileClient: Served
          DevelopmentClient: Served
          FallbackConfigurationKey: "Configs/{{0}}.json"
          CornerBanners: [{{Variant: round, Provider: CornerBannerView}}]
          VerticalBannerProvider: VerticalBannerView
          ParentalGateProvider: ParentalGateView
          PromotionScreenProvider: PromotionScreenView{}{})",
                            providers, assets));
  }

  void Serve(const std::string& key, std::string_view text) { Engine::Files::Write(DataDir() / "served" / key, text); }
  /// A grey picture of that size, as "Pictures/NAME.png".
  void Picture(const std::string& name, int width, int height) {
    const fs::path path = DataDir() / "served/CrossPromo/Pictures" / (name + ".png");
    fs::create_directories(path.parent_path());
    Engine::Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.bytes, 200);
    bitmap.SavePng(path);
  }
  static ServedFiles& Client() { return *Engine::Assets::Load<ServedFiles>("Served"); }

  /// With its configuration in.
  CrossPromoSystem& Start() {
    CrossPromoSystem& system = CrossPromoSystem::Instance();
    Await(system.ConfigurationUpdate());
    return system;
  }
};

}  // namespace CrossPromo
