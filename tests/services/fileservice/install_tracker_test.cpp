/*
 * Tests how apps on one device pass install records to each other through file services. A tap
 * stores a record in the promoting app's folder; the promoted app later connects to its siblings,
 * reads the record, deletes it and reports it once. Further tests cover the connection beneath
 * this: services that refuse, stay silent or die, paths outside the root, and streams that run out
 * of space. The clock is moved by hand, so time limits are tested without waiting.
 */
#include "services/fileservice/install_tracker.h"

#include <fcntl.h>

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "services/fileservice/local_file_services.h"
#include "services/waiting_test.h"

namespace Services {
namespace {

using namespace FileInterfaceExtensions;
using Answer = LocalFileServices::Answer;
using Connection = FileInterfaceConnection;
using Tracker = AndroidFileInterfaceInstallTracker;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SiblingApps : public Testing::WaitingTest {
 protected:
  SiblingApps() {
    ActionQueueRunner::InitializeOnLoad();
    // The folders must exist beforehand, since the tests look into them and write records there.
    for (const char* app : {"promoter", "promoted", "other"}) {
      std::filesystem::create_directories(LocalFileServices::FolderOf(app));
    }
  }

  static void Make(const char* app, Answer answer) {
    // Sets how the named app's service responds to a connection, so it has to be called before
    // connecting.
    Engine::Assets::Load<LocalFileServices>("LocalFileServices")->answers[app] = answer;
  }

  void TapPromotion(const std::string& target = "promoted") {
    InstallTrackEntry entry;
    entry.SenderApplication = "promoter";
    entry.TargetApplication = target;
    entry.Sender = "Title.Banner";
    entry.Customizations = {{"Title", "icon", "cat", 1, true}};
    // The record's age is measured from here, so a test skips the clock after the tap.
    entry.SetTime(Engine::DateTime::Now());
    Tracker promoter("promoter");
    Await(promoter.AddInstallTrackEntry(entry));
  }

  std::optional<InstallTrackEntry> Install() {
    Tracker promoted("promoted");
    return Await(promoted.TryGetInstallTrackEntry());
  }

  // The record lies with the sender and is named after the target, which is where the promoted app
  // finds it.
  const std::filesystem::path record =
      LocalFileServices::FolderOf("promoter") / "CrossPromoInstallTracker/promoted.json";
};

TEST_F(SiblingApps, APromotionIsAttributedOnce) {
  // One sibling that returns a null binding must not end the search before the promoter is
  // reached.
  Make("other", Answer::NullBinding);
  TapPromotion();
  // The expected text stops at the minus sign, because the digits of the time depend on the clock.
  EXPECT_THAT(*Engine::Files::Read(record),
              testing::StartsWith(R"({"SenderApplication":"promoter","TargetApplication":"promoted",)"
                                  R"("Sender":"Title.Banner","Customizations":[{"Path":"Title","Key":"icon",)"
                                  R"("Value":"cat","ValueIndex":1,"IsMainAB":true}],"_generateTime":-)"));
  // 59 minutes is still in time, while the next test uses 61, so the limit lies between them. The
  // shifted time zone must not add to the age.
  Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromMinutes(59));
  Engine::Service<Engine::Clock>().SetUtcOffset(Engine::TimeSpan::FromHours(5));
  EXPECT_EQ(Install().value().Customizations.at(0).Value, "cat");
  // Reading the record consumes it, so a second search finds nothing.
  EXPECT_FALSE(Install());
}

TEST_F(SiblingApps, StaleAndDamagedRecordsAreDeletedAndNotReported) {
  TapPromotion();
  Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromMinutes(61));
  EXPECT_FALSE(Install());
  EXPECT_FALSE(exists(record));

  // A record that cannot be parsed is deleted like a stale one, so it is not met again at each
  // search.
  Engine::Files::Write(record, "{not json");
  EXPECT_FALSE(Install());
  EXPECT_FALSE(exists(record));
}

TEST_F(SiblingApps, ASilentServiceHangsNeitherTheSearchNorATap) {
  Make("promoter", Answer::Silence);
  EXPECT_FALSE(Install());
  // The clock is compared as an absolute value, so nothing before the search may let time pass.
  EXPECT_NEAR(Engine::Time::Now(), 15, 0.1);
  TapPromotion();
  EXPECT_TRUE(TakeError("Waited for connection for 20000 ms but did not connect!"));
  EXPECT_TRUE(TakeError("Failed to connect to file service!"));

  const Engine::CancellationSource source;
  const auto connecting = Connection::TryCreateAsync("promoter", source.Token());
  source.Cancel();
  // A single step must be enough to end a cancelled connection; Result() then throws.
  Step();
  EXPECT_THROW(connecting.Result(), Engine::Cancelled);
}

TEST_F(SiblingApps, NamesAndPathsCannotLeaveTheFolder) {
  TapPromotion("../../other/stolen");
  EXPECT_TRUE(TakeError("is not the name of an application"));
  EXPECT_TRUE(is_empty(LocalFileServices::FolderOf("other")));

  const auto connection = Connection::TryCreate("promoter");
  // "Root../other/a" begins with the letters of the root but is not below it, so comparing the
  // start of the text is not enough.
  for (const auto& [path, error] : {std::pair{"", "path is empty"},
                                    {"Other/a", "Other/a does not start with root"},
                                    {"Root/../other/a", "leaves the root"},
                                    {"Root../other/a", "leaves the root"},
                                    {"Root/missing", "No such file"}}) {
    const char* attempt = path;
    EXPECT_THAT([&] { connection->FileInterface()->OpenFile(attempt); },
                ThrowsMessage<std::exception>(HasSubstr(error)));
  }
}

TEST_F(SiblingApps, WholeFilesAreReplacedAndTheirSizeIsBounded) {
  const auto connection = Connection::TryCreate("promoter");
  IFileInterface& files = *connection->FileInterface();
  WriteAllText(files, "Root/note", "a long text");
  // Writing must cut off the old text. If it only overwrote the first 5 characters, the file would
  // read "shortg text".
  WriteAllText(files, "Root/note", "short");
  EXPECT_EQ(ReadAllText(files, "Root/note"), "short");

  // The file is stretched to 4 GiB without writing that much, and reading it whole must fail
  // instead of allocating the memory.
  files.OpenFile("Root/note").SetLength(std::int64_t{1} << 32);
  EXPECT_THROW(ReadAllBytes(files, "Root/note"), Engine::IoError);
}

TEST_F(SiblingApps, ALossIsToldOnTheMainThreadAndEndsTheFileInterface) {
  Make("promoter", Answer::ConnectThenDie);
  Connection connection("promoter");
  Connection::Files files;
  bool died = false;
  // The handle is copied out, so the test still holds it after the connection has dropped its own.
  connection.OnConnectedThreaded.Subscribe([&](Connection::Files connected) { files = connected; });
  // Stays false if the signal comes on another thread, in which case the wait below fails.
  connection.OnDied.Subscribe([&] { died = Engine::IsMainThread(); });
  // Binding comes after both subscriptions, so that neither signal can be missed.
  connection.Bind();
  ASSERT_TRUE(Eventually([&] { return died; }));
  EXPECT_EQ(connection.FileInterface(), nullptr);
  // A handle kept past the loss throws on use rather than appearing to work.
  EXPECT_THAT([&] { files->FileExists("Root/a"); }, ThrowsMessage<std::exception>("Object was disposed"));
}

TEST_F(SiblingApps, ConnectingToAllSkipsThisAppAndReportsRefusals) {
  Make("other", Answer::Refuse);
  const auto connections = Connection::GetOthers();
  // Of the three sibling apps the refusing one drops out. Its error is logged, and the other two
  // are still connected.
  ASSERT_EQ(connections.size(), 2);
  EXPECT_EQ(connections[0]->PackageName(), "promoted");
  EXPECT_TRUE(TakeError("Failed to connect to:other"));
}

TEST(ParcelStreams, ReportAFullDisk) {
  const auto full = [] {
    // Writes to /dev/full fail as on a full disk, though opening it succeeds.
    return ParcelStream(std::make_unique<ParcelFileDescriptor>(open("/dev/full", O_RDWR)), "r+");
  };
  // 65536 bytes are too many to stay in the buffer, so Write() itself reports the error.
  EXPECT_THROW(full().Write(std::string(1 << 16, 'x')), Engine::IoError);

  ParcelStream buffered = full();
  buffered.Write("x");
  // A single byte stays in the buffer, so the error shows up only when disposing flushes it. The
  // stream counts as disposed even so: a second call does nothing, and Length() throws.
  EXPECT_THROW(buffered.Dispose(), Engine::IoError);
  EXPECT_NO_THROW(buffered.Dispose());
  EXPECT_THAT([&] { buffered.Length(); }, ThrowsMessage<std::exception>("Already disposed!"));
}

}  // namespace
}  // namespace Services
