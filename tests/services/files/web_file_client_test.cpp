/*
 * Tests the caching web client against a DataServer: what it downloads, what it keeps on disk and
 * what it falls back on. A test publishes keys with a hash, fetches through the client and
 * compares file contents, download counts and the cache folder. The index is saved in the
 * background, so tests poll for it before they relaunch or inspect it. A relaunch builds a new
 * client over the same cache folder, which is how a changed hash or a lost connection takes
 * effect.
 */
#include "services/files/web_file_client.h"

#include "data-server/data_server.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/waiting_test.h"

namespace Services {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using Mood = DataServer::Mood;

class WebFiles : public Testing::WaitingTest {
 protected:
  WebFiles() {
    // Published before the launch, so that the client finds a config whenever it first asks.
    server.Publish({"a", "pictures/b c"}, "v1");
    Launch();
  }

  void Launch(int timeoutSeconds = 30) {
    // emplace() destroys the old client before it builds the new one, so two clients never work on
    // the same cache folder.
    client.emplace(server.Url("config"), DataDir() / "WebFileClient", timeoutSeconds);
  }
  void Relaunch(bool online = true, int timeoutSeconds = 30) {
    Restart();
    // Set after Restart() and before the launch, so that the new client starts with the right
    // reachability.
    Engine::Service<Engine::Device>().SetReachable(online);
    Launch(timeoutSeconds);
  }
  std::string Fetch(const GetFileParameters& parameters) {
    const auto path = Await(client->GetFileAsync(parameters, {}));
    // An empty result turns into "none", while an exception from the client passes through to the
    // test.
    return path ? *Engine::Files::Read(*path) : "none";
  }
  std::string Fetch(const char* key) { return Fetch(GetFileParameters(key)); }
  void WaitForIndex(const std::string& text) {
    EXPECT_TRUE(Eventually([&] { return Engine::Files::Read(index).value_or("").find(text) != std::string::npos; }));
  }
  // The index file is counted too, so 2 means the index and one cached file.
  std::ptrdiff_t FilesInCache() const { return std::distance(fs::directory_iterator(index.parent_path()), {}); }

  const fs::path index = DataDir() / "WebFileClient/CacheFilesV2/CacheFile.json";
  DataServer server;
  std::optional<WebFileClient> client;
};

TEST_F(WebFiles, AreDownloadedOnceServedOfflineAndFetchedAgainWhenTheirHashChanges) {
  GetFileParameters watched("pictures/b c");
  std::uint64_t progress = 0;
  watched.ProgressCallback = [&](std::uint64_t received, std::uint64_t) { progress = received; };
  // A second request for the same key while the first is under way; the download count of 1 below
  // shows that they share one transfer.
  const auto twin = client->GetFileAsync(watched, {});
  EXPECT_EQ(Fetch(watched), "pictures/b c v1");
  EXPECT_EQ(server.downloads, 1);
  // The body is "pictures/b c v1": 12 characters of key, a space and 2 of hash make 15.
  EXPECT_EQ(progress, 15);
  WaitForIndex(R"({"Entries":[{"Key":"pictures/b c","Hash":"v1","FileBytes":[)");

  // The new hash differs in case alone, which must be enough to make the cached copy outdated.
  server.Publish({"a", "pictures/b c"}, "V1");
  // Offline, the client cannot learn of the new hash. It serves the cached copy, lists only what
  // it has, and throws for a file it never fetched.
  Relaunch(false);
  EXPECT_EQ(Fetch("pictures/b c"), "pictures/b c v1");
  EXPECT_THROW(Fetch("a"), InternetNotReachableException);
  EXPECT_THAT(Await(client->ListFilesAsync("", {})), ElementsAre("pictures/b c"));

  Relaunch();
  EXPECT_THAT(Await(client->ListFilesAsync("", {})), ElementsAre("a", "pictures/b c"));
  EXPECT_EQ(Await(client->GetFileState("pictures/b c", {})), FileState::RequireUpdate);
  EXPECT_EQ(Fetch("pictures/b c"), "pictures/b c V1");
  WaitForIndex("V1");
  // The outdated copy is removed after the update, so the count returns to the index and one file.
  EXPECT_TRUE(Eventually([&] { return FilesInCache() == 2; }));
  Await(client->DeleteCache());
  // Clearing the cache leaves an index with no entries rather than no index.
  EXPECT_EQ(Engine::Files::Read(index), R"({"Entries":[]})");
}

TEST_F(WebFiles, NeverDownloadMoreThanFourAtOnce) {
  const std::vector<std::string> keys{"1", "2", "3", "4", "5", "6"};
  server.Publish(keys, "v1");
  server.mood = Mood::Stalling;
  std::vector<Engine::Task<std::optional<fs::path>>> requests;
  for (const std::string& key : keys) requests.push_back(client->GetFileAsync(GetFileParameters(key), {}));
  ASSERT_TRUE(Eventually([&] { return server.downloads >= 4; }));
  // Reaching four is not proof of a limit, so two more seconds pass in which a fifth download
  // could show up.
  const float later = Engine::Time::Now() + 2;
  ASSERT_TRUE(Eventually([&] { return Engine::Time::Now() > later; }));
  EXPECT_EQ(server.downloads, 4);
  EXPECT_EQ(Await(client->GetFileState("1", {})), FileState::Downloading);

  server.mood = Mood::Serving;
  // All six must complete, which means that the two waiting requests start once others have
  // finished.
  for (const auto& request : requests) EXPECT_TRUE(Await(request));
}

TEST_F(WebFiles, AFailedDownloadCachesNothingAndKeepsTheLastGoodCopy) {
  Fetch("a");
  WaitForIndex("v1");
  server.Publish({"a", "b"}, "v2");
  // With the hash now v2, each fetch of "a" tries a download and falls back on the v1 copy. The
  // timeout of one second keeps the stalling case short.
  Relaunch(true, 1);
  for (const auto& [mood, error] : {std::pair{Mood::Missing, "status 404"},
                                    {Mood::Broken, "status 500"},
                                    {Mood::Truncating, "failed: Transferred a partial file"},
                                    {Mood::Empty, "but stream size is 0!"},
                                    {Mood::Stalling, "failed: Timeout"}}) {
    server.mood = mood;
    EXPECT_EQ(Fetch("a"), "a v1");
    if (mood != Mood::Stalling) EXPECT_EQ(Fetch("b"), "none");
    EXPECT_TRUE(TakeError(error)) << error;
    // The index and the good copy of "a"; a failed download leaves no partial file behind.
    EXPECT_EQ(FilesInCache(), 2);
  }
  server.mood = Mood::Serving;
  // The same client succeeds as soon as the server does, so earlier failures are not remembered
  // against the file.
  EXPECT_EQ(Fetch("a"), "a v2");
}

TEST_F(WebFiles, ACacheFolderThatCannotBeMadeFailsEachDownloadAlone) {
  // The client goes first, so that it cannot write to the folder while the test replaces it.
  client.reset();
  Restart();
  fs::remove_all(index.parent_path());
  // A plain file in place of the folder makes creating the folder fail.
  Engine::Files::Write(index.parent_path(), "a file where the folder goes");
  EXPECT_NO_THROW(Launch());
  EXPECT_TRUE(TakeError("Could not create the cache folder"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Fetch("a"), "none");
    EXPECT_TRUE(TakeError("Could not create")) << attempt;
  }
  fs::remove(index.parent_path());
  // No relaunch is needed: the folder is tried again with each download.
  EXPECT_EQ(Fetch("a"), "a v1");
}

TEST_F(WebFiles, ADownloadInFlightIsNotIndexedAndEndsWithItsTokenOrTheGame) {
  Fetch("a");
  server.mood = Mood::Stalling;
  const Engine::CancellationSource source;
  const auto cancelled = client->GetFileAsync(GetFileParameters("pictures/b c"), source.Token());
  // One download for "a" and one that is now held by the stalling server.
  ASSERT_TRUE(Eventually([&] { return server.downloads == 2; }));
  WaitForIndex(R"("Key":"a")");
  // The index was saved while the second download was under way and must not mention it.
  EXPECT_THAT(*Engine::Files::Read(index), Not(testing::HasSubstr("pictures")));
  source.Cancel();
  EXPECT_THROW(Await(cancelled), Engine::Cancelled);

  // The task is dropped here, yet the download goes on, as the server's count of 3 shows.
  // Restart() has to end it without leaving a file.
  client->GetFileAsync(GetFileParameters("pictures/b c"), {});
  ASSERT_TRUE(Eventually([&] { return server.downloads == 3; }));
  Restart();
  EXPECT_EQ(FilesInCache(), 2);
}

TEST_F(WebFiles, ABadConfigurationLeavesTheCacheServing) {
  Fetch("a");
  WaitForIndex("v1");
  // One text is not JSON at all; the other parses but lists the same key twice, which is refused
  // as well.
  for (const char* config : {"<html>", R"({"FileInfos":[{"Key":"x"},{"Key":"x"}]})"}) {
    server.SetConfig(config);
    Relaunch();
    EXPECT_EQ(Fetch("a"), "a v1");
    EXPECT_EQ(client->InitState(), InitializationState::Failed);
    EXPECT_TRUE(TakeError("Failed to get hosting config"));
  }
  // The client is not relaunched, so it must ask for the config again after the failure. The error
  // then comes from the address in that config, not from the config itself.
  server.SetConfig(R"({"BaseUrl":"file:///etc","FileInfos":[{"Key":"passwd","Hash":"1"}]})");
  EXPECT_EQ(Fetch("passwd"), "none");
  EXPECT_TRUE(TakeError("Unsupported protocol"));
}

TEST_F(WebFiles, AFailedIndexSaveIsTriedAgainAndADamagedIndexIsSurvived) {
  Engine::Files::SimulateWriteFailure(true);
  Fetch("a");
  ASSERT_TRUE(Eventually([&] { return CountLogged("Could not write") > 0; }));
  Engine::Files::SimulateWriteFailure(false);
  // Nothing more is fetched in between, so the index can only appear because the save is repeated.
  WaitForIndex("v1");
  EXPECT_TRUE(TakeError("Could not write"));

  // One byte is too few for a file name, which takes 16. The index is rejected with an error and
  // "a" is downloaded anew.
  Engine::Files::Write(index, R"({"Entries":[{"Key":"a","Hash":"v1","FileBytes":[1]}]})");
  Relaunch();
  EXPECT_EQ(Fetch("a"), "a v1");
  EXPECT_TRUE(TakeError("Exception while reading cache file:"));
}

TEST_F(WebFiles, APreprocessRunsOnlyAfterADownload) {
  GetFileParameters parameters("a");
  parameters.Preprocess = [](fs::path file, Engine::CancellationToken) -> Engine::Task<fs::path> {
    const fs::path result = file.string() + ".new";
    Engine::Files::Write(result, *Engine::Files::Read(file) + "!");
    co_return result;
  };
  EXPECT_EQ(Fetch(parameters), "a v1!");
  // The processed file is what was cached. Had the step run again on it, the result would be "a
  // v1!!".
  EXPECT_EQ(Fetch(parameters), "a v1!");
}

TEST(CacheEntries, AreNamedByTheirBytes) {
  const FileCacheService::CacheEntry entry{.FileBytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  // The first three groups are written with their bytes reversed, so bytes 0 to 3 give 03020100
  // and bytes 4 and 5 give 0504. The remaining bytes keep their order.
  EXPECT_EQ(entry.FileName(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
}

}  // namespace
}  // namespace Services
