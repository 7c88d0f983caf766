// A session played in the desktop window (SDL's queue, dummy video) plays
// again headless from its journal to the same end state, with the same
// pixels at the moments marked; a journal that was changed stops where it
// first differs, and a damaged one is an error naming its line.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <zip.h>

#include "apps/kestrin/build_info.h"
#include "apps/kestrin/journal_replay.h"
#include "apps/kestrin/report_bundle.h"
#include "tests/journal/sdl_session.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using Folder = testing_support::TempDir;
using testing_support::readFile;
using testing_support::writeFile;

// What a headless run left behind: the exit status of the shell command, or -1 when it did not
// exit normally, and its stdout and stderr together.
struct Replay {
  int status;
  std::string output;
};

// The real program, headless, on a journal; screenshots land in `folder`.
Replay replay(const fs::path& journal, const fs::path& folder) {
  std::string out = (folder / "replay.out").string();
  // The command changes into the folder first because the journal names screenshots without a
  // path, and the program writes them relative to where it runs. The single quotes keep paths with
  // spaces whole.
  std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy '" KESTRIN_PROGRAM "' --headless --art '" +
                        std::string(KESTRIN_SOURCE_DIR) + "/art' --script '" + journal.string() + "' > '" + out +
                        "' 2>&1";
  // This blocks until the program ends, so the output file is complete when it is read below.
  int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out)};
}

class MonkeySession : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeySession, ReplaysHeadlessToTheSameEndStateAndPixels) {
  Folder data, shots;
  std::string journalText;
  std::map<std::string, std::vector<uint8_t>> live;
  {
    // The inner scope destroys the window, the game and the journal before the replay starts; what
    // the checks need is copied out first.
    testing_support::SdlSession session(data.path.string(), GetParam());
    ASSERT_TRUE(session.ok()) << session.error();
    // Four parts of up to 60 steps give shot0.png to shot3.png. If the game exits during a part,
    // that part still gets its screenshot and the loop then ends.
    for (int part = 0; part < 4 && !session.exited(); ++part) {
      session.play(60);
      session.screenshot("shot" + std::to_string(part) + ".png");
    }
    // The flush brings the file level with the text in memory, which the comparison below relies
    // on.
    session.journal().flush();
    journalText = session.journal().text();
    live = session.screenshots();
  }
  fs::path journal = data.path / "journal.ks";
  ASSERT_EQ(readFile(journal), journalText) << "the file holds the journal as it stood at its last flush";
  // Guards against a hollow pass: the journal must hold at least one press and one label check, or
  // the replay would prove little.
  EXPECT_NE(journalText.find("\ndown "), std::string::npos);
  EXPECT_NE(journalText.find("\nexpect . label "), std::string::npos);

  // The replay writes into its own folder, while the window's pictures stay in memory, so neither
  // set can overwrite the other.
  Replay r = replay(journal, shots.path);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("expect failed"), std::string::npos) << r.output;
  ASSERT_FALSE(live.empty());
  for (const auto& [name, png] : live) {
    std::string replayed = readFile(shots.path / name);
    // Compared inside EXPECT_TRUE so that a mismatch prints the screenshot's name and not two
    // binary PNGs.
    EXPECT_TRUE(replayed == std::string(png.begin(), png.end())) << name << " differs from the window's";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySession, ::testing::Values(1, 2, 3));

// One short session's journal, for the tests that spoil it.
class RecordedJournal : public ::testing::Test {
 protected:
  // Recorded once for the whole suite, since playing is slow next to editing text. The text is
  // copied to the heap because the session ends with this function; tests spoil copies of it.
  static void SetUpTestSuite() {
    Folder data;
    testing_support::SdlSession session(data.path.string(), 7);
    ASSERT_TRUE(session.ok()) << session.error();
    session.play(80);
    text_ = new std::string(session.journal().text());
  }
  static void TearDownTestSuite() { delete text_; }

  // Every call overwrites the same j.ks and replay.out, so a test may call it repeatedly as long
  // as it uses one result before asking for the next.
  Replay run(const std::string& journal) {
    writeFile(folder_.path / "j.ks", journal);
    return replay(folder_.path / "j.ks", folder_.path);
  }
  static std::string& text() { return *text_; }

  Folder folder_;
  static std::string* text_;
};
std::string* RecordedJournal::text_ = nullptr;

TEST_F(RecordedJournal, AChangedInputStopsAtTheFirstStateThatDiffers) {
  // Press somewhere else at the first press: the game answers otherwise there or later.
  std::string j = text();
  // The leading newline makes the match start at a line's beginning. In "a\nexpect state X\nb", at
  // is 1 and lineEnd is 16, so the text before and from those positions keeps its own line breaks
  // around the new line.
  size_t at = j.find("\nexpect state ");
  ASSERT_NE(at, std::string::npos);
  size_t lineEnd = j.find('\n', at + 1);
  // The inputs stay as recorded; the expected state is what changes, so the game plays as before
  // and the comparison at this line fails.
  std::string spoiled = j.substr(0, at) + "\nexpect state 0000000000000000" + j.substr(lineEnd);
  Replay r = run(spoiled);
  // Status 1 means the journal was read but the run differed from it; a journal that cannot be
  // read gives 2, as the next test checks.
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("expect failed: line"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("the run differs from here on, at tick"), std::string::npos) << r.output;
  // The second search starts one character past the first hit, so finding nothing proves the
  // message was printed once.
  EXPECT_EQ(r.output.find("expect failed", r.output.find("expect failed") + 1), std::string::npos)
      << "nothing is compared after the first difference: " << r.output;
}

TEST_F(RecordedJournal, DamagedJournalsAreErrorsAtTheirLine) {
  const std::string& j = text();
  size_t endLine = j.rfind("end ");
  size_t firstInput = j.find("\ndown ");
  ASSERT_NE(firstInput, std::string::npos);
  // One way of damaging the journal and a fragment of the message it must give. For the cut inside
  // a line, firstInput + 4 keeps the newline and "dow", leaving half a word as the last line. The
  // line taken out goes with its leading newline but not its closing one, so its neighbours remain
  // separate lines.
  struct Case {
    const char* what;
    std::string journal;
    const char* says;
  } cases[] = {
      {"cut before its end", j.substr(0, endLine), "cut short"},
      {"cut inside a line", j.substr(0, firstInput + 4), "error: line"},
      {"a line taken out", j.substr(0, firstInput) + j.substr(j.find('\n', firstInput + 1)), "lines are missing"},
      {"a journal of another format", "journal 9 build=x\n" + j.substr(j.find('\n') + 1), "error: line 1: a journal of format 1"},
      {"a setting it does not know", "journal 1 build=x colour=red\n", "error: line 1: unknown journal setting"},
      {"a language the game does not have", "journal 1 build=x lang=de-AT\n", "error: line 1: lang is one of the game's"},
      {"a damaged store", "journal 1 build=x\nstore kestrin {\"format\": 1, \"values\": \n", "error: line 2: the store kestrin is damaged"},
      {"a store line after the inputs", j.substr(0, firstInput) + "\nstore kestrin {}" + j.substr(firstInput), "error: line"},
  };
  for (const Case& c : cases) {
    Replay r = run(c.journal);
    // Status 2 is for a journal refused as damaged, distinct from the 1 of a run that differs.
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.what << ": " << r.output;
  }
}

TEST(JournalLanguage, TheDesktopsLanguageIsInTheHeadAndTheReplayAsksForIt) {
  Folder data, work;
  // The desktop asks for Dutch first, then Austrian German. The expected result is "de" alone: the
  // language the game lacks is dropped, and the region and encoding are cut off.
  testing_support::SdlSession session(data.path.string(), 5, app::Journal::kCapBytes, {"nl", "de_AT.UTF-8"});
  ASSERT_TRUE(session.ok()) << session.error();
  EXPECT_EQ(session.game().runtime().application().deviceLanguages(), std::vector<std::string>{"de"});
  session.play(20);
  std::string j = session.journal().text();
  // Just the first line is searched, so a "lang=de" further down could not satisfy the check.
  EXPECT_NE(j.substr(0, j.find('\n')).find(" lang=de"), std::string::npos) << j.substr(0, 200);
  std::istringstream in(j);
  // Opened in this process first, to look at the setup the journal asks for; the full replay below
  // gets no language on its command line and has to take it from the journal.
  std::unique_ptr<app::JournalReplay> opened = app::openJournal(in);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->setup().languages, std::vector<std::string>{"de"});
  writeFile(work.path / "j.ks", j);
  Replay r = replay(work.path / "j.ks", work.path);
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(RecordedJournal, AnotherBuildsJournalSaysSoAndPlaysAllTheSame) {
  std::string j = text();
  std::string build = std::string("build=") + app::buildId();
  ASSERT_NE(j.find(build), std::string::npos);
  // Swaps the build id alone, leaving the inputs and expected states untouched. A different build
  // is reported but does not by itself fail the replay.
  j.replace(j.find(build), build.size(), "build=0123456789ab");
  Replay r = run(j);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("recorded by build 0123456789ab"), std::string::npos) << r.output;
}

}  // namespace

namespace {

TEST(JournalFiles, TheLastThreeSessionsAreKeptAndALongOneIsTrimmedToItsCap) {
  Folder data, work;
  constexpr size_t kCap = 8 * 1024;
  std::vector<std::string> texts;
  // Four sessions share one data folder, one after another, and each start shifts the older
  // journals along. Seed 14 ends in journal.ks, 13 in journal.1.ks and 12 in journal.2.ks, while
  // the journal of seed 11 is gone.
  for (uint64_t seed = 11; seed <= 14; ++seed) {
    testing_support::SdlSession session(data.path.string(), seed, kCap);
    ASSERT_TRUE(session.ok()) << session.error();
    session.play(150);
    session.journal().flush();
    texts.push_back(session.journal().text());
  }
  EXPECT_EQ(readFile(data.path / "journal.ks"), texts[3]);
  EXPECT_EQ(readFile(data.path / "journal.1.ks"), texts[2]);
  EXPECT_EQ(readFile(data.path / "journal.2.ks"), texts[1]);
  EXPECT_FALSE(fs::exists(data.path / "journal.3.ks")) << "only three sessions are kept";

  const std::string& last = texts[3];
  // With the cap at 8192 bytes, the whole text may reach 10240.
  EXPECT_LE(last.size(), kCap + 2048) << "the inputs stay under the cap; the head and the end state come on top";
  EXPECT_NE(last.find(" trimmed="), std::string::npos) << last.substr(0, 200);
  // What the trimmed journal gives the replay is still a journal it reads through.
  Replay r = replay(data.path / "journal.ks", work.path);
  // Only status 2 is ruled out: the trimmed journal must be readable, but its run is not required
  // to match.
  EXPECT_NE(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("this journal was trimmed"), std::string::npos) << r.output;
}

}  // namespace

namespace {

// The window plays a journal at the speed it was played: not sooner than its game time.
TEST(WindowReplay, PlaysAJournalAtRealSpeedToTheSameEnd) {
  Folder data;
  double gameSeconds = 0;
  {
    testing_support::SdlSession session(data.path.string(), 5);
    ASSERT_TRUE(session.ok()) << session.error();
    // Kept to a few steps because the replay below takes as long as the game time recorded here.
    session.play(6);
    session.journal().flush();
    gameSeconds = session.game().runtime().now() / 1000;
  }
  // The shell starts the program in the background and prints its process id, which is needed to
  // stop it later; "wait" then keeps the shell alive until the program ends.
  std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" KESTRIN_PROGRAM "' --replay '" +
                        (data.path / "journal.ks").string() + "' --art '" KESTRIN_SOURCE_DIR "/art' 2>/dev/null & echo $!; wait";
  auto started = std::chrono::steady_clock::now();
  FILE* out = ::popen(command.c_str(), "r");
  ASSERT_TRUE(out);
  char line[512] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, out));
  const pid_t pid = pid_t(std::atol(line));
  std::string said;
  // Reads until the replay's verdict or the end of the output. The text is gathered in one string,
  // so a line longer than the buffer is still searched whole.
  while (std::fgets(line, sizeof line, out)) {
    said += line;
    if (said.find("replay: ") != std::string::npos) break;
  }
  // Taken before the program is told to quit, so closing does not count. Start-up does count,
  // which can only lengthen the time, and the check below is a lower bound: 10 s of game must take
  // at least 9 s.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ::kill(pid, SIGTERM);  // the window closes as it does for the system's quit
  ::pclose(out);
  EXPECT_NE(said.find("replay: the journal played through alike"), std::string::npos) << said;
  EXPECT_GE(wall, gameSeconds * 0.9) << "a replay in the window plays in real time";
}

}  // namespace

namespace {

TEST(ReportBundle, HoldsTheSessionAndReplaysFromTheCommandLine) {
  Folder data, work;
  std::string said;
  std::string journal;
  {
    testing_support::SdlSession session(data.path.string(), 21);
    ASSERT_TRUE(session.ok()) << session.error();
    session.play(40);
    said = session.game().runtime().catalog().resolve(session.game().keepReport("window: one debug line\n"));
    // No step is played between keeping the report and this copy, so the bundle's journal must
    // equal it exactly.
    journal = session.journal().text();
  }
  EXPECT_NE(said.find("Saved kestrin-report-"), std::string::npos) << said;
  fs::path bundle;
  // The bundle's full name is not known here, so it is found by its prefix; rfind with position 0
  // tests the start of the name only.
  for (const auto& e : fs::directory_iterator(data.path))
    if (e.path().filename().string().rfind("kestrin-report-", 0) == 0) bundle = e.path();
  ASSERT_FALSE(bundle.empty());
  EXPECT_EQ(bundle.extension(), ".zip");

  std::string error;
  std::optional<app::ReportBundle> b = app::readReport(bundle.string(), error);
  ASSERT_TRUE(b) << error;
  EXPECT_EQ(b->journal, journal);
  EXPECT_NE(b->version.find(app::buildId()), std::string::npos) << b->version;
  EXPECT_NE(b->settings.find("\"music\""), std::string::npos) << b->settings;
  // A PNG opens with an 8-byte signature whose bytes 1 to 3 spell "PNG". The size check comes
  // first so that the iterators below stay in range.
  ASSERT_GT(b->screenshot.size(), 8u);
  EXPECT_EQ(std::string(b->screenshot.begin() + 1, b->screenshot.begin() + 4), "PNG");
  EXPECT_EQ(b->debugLines, "window: one debug line\n");

  std::string out = (work.path / "out").string();
  std::string command = "SDL_AUDIODRIVER=dummy '" KESTRIN_PROGRAM "' --headless --art '" KESTRIN_SOURCE_DIR
                        "/art' --report '" + bundle.string() + "' > '" + out + "' 2>&1";
  int raw = std::system(command.c_str());
  std::string output = readFile(out);
  EXPECT_EQ(WEXITSTATUS(raw), 0) << output;
  EXPECT_NE(output.find(std::string("report: kestrin 1.0 build ") + app::buildId()), std::string::npos) << output;
}

TEST(ReportBundle, ADamagedOrForeignBundleIsAnErrorNamingWhatIsWrong) {
  Folder work;
  const fs::path notZip = work.path / "not.zip", noJournal = work.path / "foreign.zip", badJournal = work.path / "bad.zip";
  writeFile(notZip, "journal 1 build=x\n");
  app::ReportBundle b;
  b.journal = "journal 9 build=x\n";
  b.settings = "{}";
  b.version = "kestrin 1.0\n";
  b.screenshot = {1, 2, 3};
  // An empty string from writeReport means success. It accepts this bundle despite the wrong
  // journal format and the three bytes that are no picture; the journal is refused on replay.
  ASSERT_EQ(app::writeReport(badJournal.string(), b), "");
  ASSERT_EQ(app::writeReport(noJournal.string(), b), "");
  {  // the same without its journal: a zip, but not one of ours
    int code = 0;
    zip_t* z = zip_open(noJournal.string().c_str(), 0, &code);
    ASSERT_TRUE(z);
    // libzip only marks the member here; the archive is rewritten by zip_close, which must
    // therefore run before the replay opens the file.
    zip_delete(z, zip_name_locate(z, "journal.ks", 0));
    zip_close(z);
  }
  struct Case {
    fs::path file;
    const char* says;
  } cases[] = {
      {notZip, "not a report bundle"},
      {noJournal, "error: member journal.ks: missing"},
      {badJournal, "error: line 1: a journal of format 1"},
      {work.path / "absent.zip", "not a report bundle"},
  };
  for (const Case& c : cases) {
    std::string out = (work.path / "out").string();
    std::string command = "SDL_AUDIODRIVER=dummy '" KESTRIN_PROGRAM "' --headless --art '" KESTRIN_SOURCE_DIR
                          "/art' --report '" + c.file.string() + "' > '" + out + "' 2>&1";
    int raw = std::system(command.c_str());
    std::string output = readFile(out);
    // A bundle that cannot be read ends with the same status 2 as a damaged journal.
    EXPECT_EQ(WEXITSTATUS(raw), 2) << c.file << ": " << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << c.file << ": " << output;
  }
}

}  // namespace
