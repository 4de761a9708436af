/*
 * Exercises files, preferences, links and web requests against a temporary folder and a local
 * server. The tests write through Files or straight to the disk, then read both ways to see what
 * was stored and what was left untouched. Restart stands for closing and reopening the program,
 * which is when preferences are read back and leftover drafts are cleared.
 */
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/host/host.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/io/web.h"
#include "support/test_run.h"

namespace {

using IoTest = EngineTest;

TEST_F(IoTest, NoPathLeavesItsFolder) {
  Files::WriteSave("Profiles/a", "secret");
  PutData("Splash/a.txt", "picture");
  EXPECT_EQ(Files::ReadData("/Splash/a.txt"), "picture");
  // The paths lead to a save that exists, so an empty result means a refusal and not a missing
  // file. A leading slash alone is accepted and taken from the data folder.
  for (const std::string& path :
       {std::string("../saves/Profiles/a"), std::string("Splash/../../saves/Profiles/a"),
        (folder / "saves/Profiles/a").string()}) {
    EXPECT_EQ(Files::ReadData(path), std::nullopt) << path;
  }
  EXPECT_THROW(Files::WriteSave("../a", ""), std::invalid_argument);
}

TEST_F(IoTest, AFailedWriteKeepsTheOldFile) {
  Files::WriteSave("a", "old");
  {
    // The block ends the full disk before the old file is read back. The listing then shows that
    // no partial file was left beside it.
    const FullDisk disk(2);
    EXPECT_THROW(Files::WriteSave("a", "new"), std::system_error);
  }
  EXPECT_EQ(Files::ReadSave("a"), "old");
  EXPECT_THAT(Files::ListSaves(""), testing::ElementsAre("a"));
}

// A shared folder of saves may hold links, to anywhere.
TEST_F(IoTest, ASaveThatIsALinkIsNeitherReadNorWrittenThrough) {
  const std::filesystem::path outside = folder / "outside";
  std::ofstream(outside) << "theirs";
  std::filesystem::create_directories(folder / "saves");
  std::filesystem::create_symlink(outside, folder / "saves/a");
  EXPECT_TRUE(Files::SaveExists("a"));
  EXPECT_THROW(Files::ReadSave("a"), std::runtime_error);
  // The write replaces the link itself, so the file it pointed to keeps its text.
  Files::WriteSave("a", "ours");
  EXPECT_EQ(Files::ReadFile(outside), "theirs");
  EXPECT_EQ(Files::ReadSave("a"), "ours");
}

// Another writer's draft, a link where the next draft would go, drafts that a kill left: none is installed or
// written through, and the next start clears them.
TEST_F(IoTest, EachWriteHasADraftOfItsOwn) {
  const std::filesystem::path saves = folder / "saves", outside = folder / "outside";
  std::ofstream(outside) << "theirs";
  std::ofstream(saves / "a.new") << "half of another's";
  // A draft's name holds the process id and a number, so this link sits on the first name the
  // write would use.
  std::filesystem::create_symlink(outside, saves / fmt::format("a.{}-0.new", getpid()));
  Files::WriteSave("a", "ours");
  EXPECT_EQ(Files::ReadSave("a"), "ours");
  EXPECT_EQ(Files::ReadFile(saves / "a.new"), "half of another's");
  EXPECT_EQ(Files::ReadFile(outside), "theirs");
  std::filesystem::create_directories(saves / "Profiles");
  std::ofstream(saves / "Profiles/b.profile.123-0.new") << "left by a kill";
  Restart();
  // The restart removed the drafts, also the one in a subfolder, and the planted link without
  // touching its target.
  EXPECT_THAT(Files::ListSaves(""), testing::ElementsAre("a"));
  EXPECT_THAT(Files::ListSaves("Profiles"), testing::IsEmpty());
  EXPECT_EQ(Files::ReadFile(outside), "theirs");
}

TEST_F(IoTest, TheRunHoldsItsSaveFolderAlone) {
  EXPECT_THROW(Files::FolderGuard(folder / "saves"), Files::FolderInUse);
  // Ending the run releases the folder. The guard made on the next line is a temporary and lets go
  // again at once.
  run.reset();
  EXPECT_NO_THROW(Files::FolderGuard(folder / "saves"));
  const Files::FolderGuard elsewhere(folder / "other saves");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "other saves"));
}

TEST_F(IoTest, PreferencesSurviveARestartAndDamageIsSetAside) {
  Preferences::I().SetInt("count", 3);
  Preferences::I().SetText("language", "ru");
  Restart();
  EXPECT_EQ(Preferences::I().GetInt("count"), 3);
  EXPECT_EQ(Preferences::I().GetText("language"), "ru");
  // A value of another type counts as absent and gives the fallback.
  EXPECT_EQ(Preferences::I().GetInt("language", 7), 7);

  Files::WriteSave("preferences.json", "{\"cou");
  Restart();
  // Storing a new value must not cost the user the damaged text, which is kept under a name of its
  // own.
  Preferences::I().SetInt("count", 4);
  EXPECT_TRUE(log.TakeError("preferences.json"));
  EXPECT_EQ(Files::ReadSave("preferences.json.damaged"), "{\"cou");
}

TEST_F(IoTest, OnlyWebAndMailLinksOpen) {
  for (const char* link : {"https://example.org/a", "mailto:a@example.org"})
    EXPECT_TRUE(Host::I().OpenLink(link));
  for (const char* link : {"file:///etc/passwd", "--help", ""}) {
    EXPECT_FALSE(Host::I().OpenLink(link));
    // The error is taken in each round, so each refused link has to log its own.
    EXPECT_TRUE(log.TakeError("is not an http"));
  }
}

// Takes the request by value so that it lives in the coroutine while it waits. The answer is
// written through a pointer, which must outlive the routine.
Routine Keep(RoutineOf<Web::Response> request, std::optional<Web::Response>* answer) {
  *answer = co_await request;
}

TEST_F(IoTest, WebRequestsGiveTheAnswerOrTheReason) {
  const auto fetch = [&](RoutineOf<Web::Response> request) {
    const Owner owner;
    std::optional<Web::Response> answer;
    // The request advances only while frames run, so the loop drives it until Keep has stored an
    // answer.
    Service<RoutineScheduler>().Start(owner, Keep(std::move(request), &answer));
    while (!answer) Frames();
    return *answer;
  };
  httplib::Server server;
  server.Post("/echo",
              [](const auto& request, auto& response) { response.set_content(request.body, "text/plain"); });
  // A free port is bound before the thread starts, so the address is known and no fixed port can
  // clash.
  const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::thread serving([&] { server.listen_after_bind(); });
  EXPECT_EQ(fetch(Web::PostJson(address + "/echo", "[1]", 30)).body, "[1]");
  EXPECT_EQ(fetch(Web::Get(address + "/nothing", 30)).status, 404);
  server.stop();
  // The thread must be joined before its object is destroyed, or the program would terminate.
  serving.join();
  // With the server gone there is no status to report, only an error; the 404 above was still an
  // answer.
  EXPECT_NE(fetch(Web::Get(address, 30)).error, "");
  EXPECT_FALSE(fetch(Web::Get("file:///etc/passwd", 30)).Ok());
}

}  // namespace
