/*
 * Checks that a key/value store kept as one JSON file per name returns what was saved, and what it
 * does with a bad file, folder or name. Typically a test sets values through one provider,
 * flushes, then opens the same folder with a second provider, so the values read must come from
 * disk and not from the first one's memory. The log capture shows whether the store stayed quiet
 * or reported a problem, so it is created just before the step whose messages count. The last test
 * kills a forked writer at random moments and reads what it left.
 */
#include "platform/posix/file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "runtime/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

using testing_support::LogCapture;

// The buffer is sized with file_size, which throws when the path does not exist, so a missing file
// fails the test instead of looking like an empty one.
std::string readBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::string bytes(fs::file_size(p), '\0');
  f.read(bytes.data(), std::streamsize(bytes.size()));
  return bytes;
}

// The stream closes when the function returns, so a store opened next sees the whole content. The
// length comes from the string, so NUL bytes inside it are written too.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

TEST(FileStore, EveryTypeComesBackAsItsOwnType) {
  TempDir dir;
  // Both ends of the 64-bit range are here because a double cannot hold them all:
  // 9223372036854775807 would round up to 9223372036854775808 if the list passed through floating
  // point.
  const std::vector<int64_t> list = {std::numeric_limits<int64_t>::min(), -1, 0, 7,
                                     std::numeric_limits<int64_t>::max()};
  {
    plat::FileStoreProvider provider(dir.str());
    auto s = provider.open("save");
    EXPECT_FALSE(s->hasData());
    s->set("handle", std::monostate{});
    s->set("yes", true);
    s->set("no", false);
    s->set("int", int64_t{-42});
    s->set("bigInt", std::numeric_limits<int64_t>::max());
    // A whole double is the tricky case: written simply as 3 it could come back as an integer, so
    // the file has to record the type next to the value.
    s->set("whole", 3.0);
    s->set("fraction", -0.125);
    s->set("huge", 1e300);
    // JSON has no literal for NaN or infinity, so these two check that the store has its own way
    // to write them.
    s->set("nan", std::numeric_limits<double>::quiet_NaN());
    s->set("inf", -std::numeric_limits<double>::infinity());
    s->set("text", std::string("quote \" slash \\ newline \n caf\xC3\xA9"));
    s->set("empty", std::string());
    s->set("list", list);
    s->set("emptyList", std::vector<int64_t>{});
    ASSERT_TRUE(s->flush());
  }
  LogCapture log;
  plat::FileStoreProvider provider(dir.str());
  auto s = provider.open("save");
  ASSERT_TRUE(s->hasData());
  // The lambda returns a value, so it cannot use ASSERT_TRUE, which returns nothing. A missing key
  // is recorded as a failure here and a default value is handed on, so the other checks still run.
  auto get = [&](const char* key) -> rt::StoreValue {
    std::optional<rt::StoreValue> v = s->get(key);
    EXPECT_TRUE(v.has_value()) << key;
    if (!v) return {};
    return std::move(*v);
  };
  EXPECT_TRUE(std::holds_alternative<std::monostate>(get("handle")));
  EXPECT_EQ(get("yes"), rt::StoreValue{true});
  EXPECT_EQ(get("no"), rt::StoreValue{false});
  EXPECT_EQ(get("int"), rt::StoreValue{int64_t{-42}});
  EXPECT_EQ(get("bigInt"), rt::StoreValue{std::numeric_limits<int64_t>::max()});
  EXPECT_EQ(get("whole"), rt::StoreValue{3.0});  // stays a number though whole
  EXPECT_EQ(get("fraction"), rt::StoreValue{-0.125});
  EXPECT_EQ(get("huge"), rt::StoreValue{1e300});
  // NaN is not equal to itself, so EXPECT_EQ cannot be used. The type is asserted first because
  // std::get throws when the variant holds something else.
  ASSERT_TRUE(std::holds_alternative<double>(get("nan")));
  EXPECT_TRUE(std::isnan(std::get<double>(get("nan"))));
  EXPECT_EQ(get("inf"), rt::StoreValue{-std::numeric_limits<double>::infinity()});
  EXPECT_EQ(get("text"), rt::StoreValue{std::string("quote \" slash \\ newline \n caf\xC3\xA9")});
  EXPECT_EQ(get("empty"), rt::StoreValue{std::string()});
  EXPECT_EQ(get("list"), rt::StoreValue{list});
  EXPECT_EQ(get("emptyList"), rt::StoreValue{std::vector<int64_t>{}});
  EXPECT_FALSE(s->get("missing").has_value());
  EXPECT_TRUE(log.lines.empty());

  const std::string file = readBytes(dir.path / "save.json");
  EXPECT_NE(file.find("\"format\": 1"), std::string::npos) << file;
}

// Nothing may reach the disk before a flush. The first provider is still alive when the second one
// reads, so the values must have been written by flushAll() and not by the first provider's end.
TEST(FileStore, SetStaysInMemoryUntilFlushAndFlushAllWritesEveryStore) {
  TempDir dir;
  plat::FileStoreProvider provider(dir.str());
  auto a = provider.open("a");
  auto b = provider.open("b");
  EXPECT_EQ(provider.open("a"), a);  // one store per name for the whole run
  a->set("x", int64_t{1});
  b->set("y", int64_t{2});
  EXPECT_FALSE(fs::exists(dir.path / "a.json"));
  provider.flushAll();

  plat::FileStoreProvider again(dir.str());
  EXPECT_EQ(again.open("a")->get("x"), rt::StoreValue{int64_t{1}});
  EXPECT_EQ(again.open("b")->get("y"), rt::StoreValue{int64_t{2}});
}

// No flush follows clear() here, so the emptied state must reach the file through clear() itself
// or through the provider going out of scope.
TEST(FileStore, ClearEmptiesTheFileToo) {
  TempDir dir;
  {
    plat::FileStoreProvider provider(dir.str());
    auto s = provider.open("save");
    s->set("x", true);
    ASSERT_TRUE(s->flush());
    s->clear();
    EXPECT_FALSE(s->hasData());
  }
  plat::FileStoreProvider provider(dir.str());
  EXPECT_FALSE(provider.open("save")->hasData());
}

// The tag decides the type, not the look of the number: 2 under "number" reads as the double 2.0,
// while 5 under "int" reads as a 64-bit integer.
TEST(FileStore, HandEditedWholeNumberReadsAsNumber) {
  TempDir dir;
  writeBytes(dir.path / "save.json", R"({"format": 1, "values": {"volume": {"number": 2}, "n": {"int": 5}}})");
  plat::FileStoreProvider provider(dir.str());
  auto s = provider.open("save");
  EXPECT_EQ(s->get("volume"), rt::StoreValue{2.0});
  EXPECT_EQ(s->get("n"), rt::StoreValue{int64_t{5}});
}

TEST(FileStore, StaleTempFileFromACrashIsIgnoredAndRemoved) {
  TempDir dir;
  writeBytes(dir.path / "save.json", R"({"format": 1, "values": {"n": {"int": 5}}})");
  writeBytes(dir.path / "save.json.tmp", R"({"format": 1, "val)");
  writeBytes(dir.path / "save.json.tmp.Ab12Cd", R"({"format": 1, "val)");
  // Clean-up goes by the store's own file name, so a temporary file that belongs to the store
  // "other" must survive opening "save".
  writeBytes(dir.path / "other.json.tmp.Ab12Cd", "another store's");
  LogCapture log;
  plat::FileStoreProvider provider(dir.str());
  EXPECT_EQ(provider.open("save")->get("n"), rt::StoreValue{int64_t{5}});
  EXPECT_FALSE(fs::exists(dir.path / "save.json.tmp"));
  EXPECT_FALSE(fs::exists(dir.path / "save.json.tmp.Ab12Cd"));
  EXPECT_TRUE(fs::exists(dir.path / "other.json.tmp.Ab12Cd"));
  EXPECT_TRUE(log.lines.empty());
}

TEST(FileStore, FlushIntoAMissingFolderCreatesIt) {
  TempDir dir;
  plat::FileStoreProvider provider((dir.path / "new" / "deeper").string());
  auto s = provider.open("save");
  s->set("n", int64_t{1});
  EXPECT_TRUE(s->flush());
  EXPECT_TRUE(fs::exists(dir.path / "new" / "deeper" / "save.json"));
}

TEST(FileStore, FlushThatCannotWriteSaysSo) {
  TempDir dir;
  // A regular file sits where the provider expects its folder, so the folder cannot be created and
  // the flush has to fail.
  writeBytes(dir.path / "blocker", "a file where the folder should be");
  plat::FileStoreProvider provider((dir.path / "blocker").string());
  auto s = provider.open("save");
  s->set("n", int64_t{1});
  // Created after open() and set(), so the one expected message is the flush's own.
  LogCapture log;
  EXPECT_FALSE(s->flush());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FileStore, ASaveTheReaderWouldRefuseIsNotWrittenAndTheLastSaveStays) {
  TempDir dir;
  plat::FileStoreProvider provider(dir.str());
  auto s = provider.open("save");
  s->set("n", int64_t{1});
  ASSERT_TRUE(s->flush());
  const std::string before = readBytes(dir.path / "save.json");
  // Small in memory, but one line a number when written: about 7 bytes each.
  s->set("list", std::vector<int64_t>(2500000, 12));
  LogCapture log;
  // 2,500,000 numbers at about 7 bytes each come to some 17.5 million bytes, more than the 16 MB
  // limit. The flush must fail before it touches the last save, and the folder scan below checks
  // that it leaves no temporary file either.
  EXPECT_FALSE(s->flush());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.has("the last save is kept")) << log.lines[0];
  EXPECT_EQ(readBytes(dir.path / "save.json"), before);
  for (const auto& entry : fs::directory_iterator(dir.path))
    EXPECT_EQ(entry.path().filename().string(), "save.json") << "left behind";
  // Back within the limit, it saves again.
  s->set("list", std::vector<int64_t>(82, 12));
  EXPECT_TRUE(s->flush());
  plat::FileStoreProvider again(dir.str());
  EXPECT_EQ(again.open("save")->get("list"), rt::StoreValue{std::vector<int64_t>(82, 12)});
}

// A refused name still gives a working store, so callers need no special case: open() logs once,
// values can be set and read, and flushAll() writes nothing for it. The 65-letter name is one
// character over the longest accepted one.
TEST(FileStore, NamesThatAreNotPlainStayInMemory) {
  const std::vector<std::string> names = {"", "../up", "a/b", "a.b", "sp ace", "caf\xC3\xA9", std::string(65, 'n')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TempDir dir;
    LogCapture log;
    plat::FileStoreProvider provider(dir.str());
    auto s = provider.open(name);
    ASSERT_TRUE(s);
    EXPECT_EQ(log.lines.size(), 1u);
    s->set("x", int64_t{1});
    EXPECT_EQ(s->get("x"), rt::StoreValue{int64_t{1}});
    provider.flushAll();
    EXPECT_TRUE(fs::is_empty(dir.path)) << "nothing may be written for a bad name";
  }
  TempDir dir;
  LogCapture log;
  plat::FileStoreProvider provider(dir.str());
  // 62 letters plus "_-" make 64 characters, the longest name that still gets a file. It also
  // shows that underscore and hyphen count as plain.
  const std::string longest = std::string(62, 'a') + "_-";
  provider.open(longest)->set("x", true);
  provider.flushAll();
  EXPECT_TRUE(fs::exists(dir.path / (longest + ".json")));
  EXPECT_TRUE(log.lines.empty());
}

// One row of the damage table. The function gets the path of save.json in a fresh folder and may
// put a file, a folder or a FIFO there.
struct Damage {
  const char* what;
  std::function<void(const fs::path&)> make;  // creates the damaged save.json
};

// A valid save that the rows below spoil by cutting it in half, by adding bytes around it or by
// growing the file, so that the damage alone is the reason for refusal.
const std::string kGood = R"({"format": 1, "values": {"a": {"int": 1}, "b": {"text": "hello"}}})";

TEST(FileStore, DamagedFileStartsEmptyIsReportedOnceAndKept) {
  const std::vector<Damage> cases = {
      {"empty", [](const fs::path& p) { writeBytes(p, ""); }},
      {"truncated", [](const fs::path& p) { writeBytes(p, kGood.substr(0, kGood.size() / 2)); }},
      {"not JSON", [](const fs::path& p) { writeBytes(p, "\x89PNG not a save at all"); }},
      {"top is a list", [](const fs::path& p) { writeBytes(p, "[1, 2, 3]"); }},
      {"no format", [](const fs::path& p) { writeBytes(p, R"({"values": {}})"); }},
      {"newer format", [](const fs::path& p) { writeBytes(p, R"({"format": 2, "values": {}})"); }},
      {"values not an object", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": [1]})"); }},
      {"int holding text", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": {"a": {"int": "7"}}})"); }},
      {"int holding a fraction", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": {"a": {"int": 2.5}}})"); }},
      {"list holding text", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": {"a": {"ints": [1, "x"]}}})"); }},
      {"unknown type", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": {"a": {"date": 1}}})"); }},
      {"untagged value", [](const fs::path& p) { writeBytes(p, R"({"format": 1, "values": {"a": 1}})"); }},
      {"number beyond a double", [](const fs::path& p) { writeBytes(p, R"({"format":1,"values":{"x":{"number":1e400}}})"); }},
      {"integer beyond 64 bits", [](const fs::path& p) { writeBytes(p, R"({"format":1,"values":{"x":{"int":1e400}}})"); }},
      {"a NUL after the JSON", [](const fs::path& p) { writeBytes(p, kGood + std::string(1, '\0') + "garbage"); }},
      {"a NUL before the JSON", [](const fs::path& p) { writeBytes(p, "garbage" + std::string(1, '\0') + kGood); }},
      {"more values than a store holds",
       [](const fs::path& p) {
         // The loop includes 4096, so it writes k0 to k4096, which is 4097 values and one more
         // than a store holds.
         std::string values;
         for (int i = 0; i <= 4096; ++i) values += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{\"int\":1}";
         writeBytes(p, "{\"format\":1,\"values\":{" + values + "}}");
       }},
      {"a list that would be written back over 16 MB",
       [](const fs::path& p) {
         // The file is only 4,999,999 bytes for the list, well below 16 MB. It is refused because
         // the same 2,500,000 numbers, written one to a line, would exceed the limit and could not
         // be saved again.
         std::string list = "1";
         for (int i = 1; i < 2500000; ++i) list += ",1";
         writeBytes(p, "{\"format\":1,\"values\":{\"array\":{\"ints\":[" + list + "]}}}");
       }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"50 MB",
       [](const fs::path& p) {
         writeBytes(p, kGood);
         fs::resize_file(p, 50u << 20);  // sparse: big on paper, cheap on disk
       }},
      {"unreadable (a folder)",
       [](const fs::path& p) {
         // The folder is given content so the test can tell that it was moved aside whole and not
         // replaced by an empty one.
         fs::create_directory(p);
         writeBytes(p / "inside", "x");
       }},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path / "save.json";
    c.make(file);
    // The kind is noted before the store moves the file away. A FIFO is neither a folder nor a
    // regular file, so its bytes are not read: opening one for reading blocks until a writer
    // appears.
    const bool folder = fs::is_directory(file);
    const bool regular = fs::is_regular_file(file);
    const std::string original = regular ? readBytes(file) : std::string();

    LogCapture log;
    plat::FileStoreProvider provider(dir.str());
    auto s = provider.open("save");
    EXPECT_FALSE(s->hasData());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];

    const fs::path kept = dir.path / "save.json.damaged";
    ASSERT_TRUE(fs::exists(kept));
    if (folder) {
      EXPECT_TRUE(fs::exists(kept / "inside"));
    } else if (regular) {
      // Comparing with == inside EXPECT_TRUE keeps a failure from printing both contents, which
      // can be 50 MB long.
      EXPECT_TRUE(readBytes(kept) == original) << "the damaged bytes must be kept as they were";
    }
    // The store is usable: a new save replaces the damaged one without touching the copy.
    s->set("fresh", true);
    EXPECT_TRUE(s->flush());
    // The log has been capturing since before the first open, so the count of one below also shows
    // that the new save loads without a complaint.
    plat::FileStoreProvider again(dir.str());
    EXPECT_EQ(again.open("save")->get("fresh"), rt::StoreValue{true});
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

// The copy goes to the first free name. With ".damaged" and ".damaged.1" taken, the third file
// must land in ".damaged.2", and the message must give that name.
TEST(FileStore, EarlierDamagedCopiesAreNotOverwritten) {
  TempDir dir;
  writeBytes(dir.path / "save.json.damaged", "first");
  writeBytes(dir.path / "save.json.damaged.1", "second");
  writeBytes(dir.path / "save.json", "third");
  LogCapture log;
  plat::FileStoreProvider provider(dir.str());
  provider.open("save");
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged"), "first");
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged.1"), "second");
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged.2"), "third");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("save.json.damaged.2"), std::string::npos) << log.lines[0];
}

TEST(FileStore, WithEveryDamagedNameTakenTheOldestCopyGoesAndTheLatestIsKept) {
  TempDir dir;
  writeBytes(dir.path / "save.json.damaged", "copy 0");
  // Together with the plain ".damaged" this fills all 1000 names, 0 to 999. Opening then has to
  // drop copy 0 and move the others down one place, so copy 1 ends in ".damaged", copy 999 in
  // ".damaged.998" and the new one in ".damaged.999".
  for (int i = 1; i < 1000; ++i) writeBytes(dir.path / ("save.json.damaged." + std::to_string(i)), "copy " + std::to_string(i));
  writeBytes(dir.path / "save.json", "latest");
  LogCapture log;
  plat::FileStoreProvider provider(dir.str());
  EXPECT_FALSE(provider.open("save")->hasData());
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged.999"), "latest");
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged.998"), "copy 999");
  EXPECT_EQ(readBytes(dir.path / "save.json.damaged"), "copy 1");
  EXPECT_FALSE(fs::exists(dir.path / "save.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("kept it as"), std::string::npos) << log.lines[0];
}

// The folder is not empty, so a plain remove would fail on it. Saving twice checks that replacing
// an existing save works as well as creating the first one.
TEST(FileStore, AFolderNamedLikeTheTemporaryFileDoesNotStopSaving) {
  TempDir dir;
  fs::create_directory(dir.path / "save.json.tmp");
  writeBytes(dir.path / "save.json.tmp" / "inside", "someone's");
  plat::FileStoreProvider provider(dir.str());
  auto s = provider.open("save");
  s->set("n", int64_t{1});
  EXPECT_TRUE(s->flush());
  s->set("n", int64_t{2});
  EXPECT_TRUE(s->flush());
  plat::FileStoreProvider again(dir.str());
  EXPECT_EQ(again.open("save")->get("n"), rt::StoreValue{int64_t{2}});
  EXPECT_TRUE(fs::exists(dir.path / "save.json.tmp" / "inside")) << "not ours to remove";
  for (const auto& entry : fs::directory_iterator(dir.path)) {
    const std::string leaf = entry.path().filename().string();
    EXPECT_TRUE(leaf == "save.json" || leaf == "save.json.tmp") << "left behind: " << leaf;
  }
}

// A writer killed at random moments must always leave a complete save: each save sets every key
// to the same counter and a text whose length follows it, so a torn or mixed file shows.
TEST(FileStoreCrash, KilledWriterLeavesTheOldOrTheNewSave) {
  TempDir dir;
  constexpr int kKills = 220;
  constexpr int kKeys = 8;
  // Length and letter both follow the counter: 1000000 gives 100 letters 'o', since 1000000 % 300
  // is 100 and 1000000 % 26 is 14.
  auto textFor = [](int64_t n) { return std::string(size_t(n % 300), char('a' + n % 26)); };
  // The fixed seed repeats the same series of delays, though where each kill lands still depends
  // on scheduling.
  std::mt19937 random(20240611);
  int midSave = 0;  // kills that cut a save short
  LogCapture log;

  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      plat::FileStoreProvider provider(dir.str());
      auto s = provider.open("save");
      // Each round counts from its own million, so a value below round * 1000000 must come from an
      // earlier round. The loop has no exit: only the kill ends the child, which therefore never
      // runs on into the parent's checks.
      for (int64_t n = int64_t(round) * 1000000;; ++n) {
        for (int k = 0; k < kKeys; ++k) s->set("k" + std::to_string(k), n);
        s->set("text", textFor(n));
        s->flush();
        // After the first save, so the kill lands among saves rather than in a slow start-up.
        if (n == int64_t(round) * 1000000) (void)!::write(ready[1], "r", 1);
      }
    }
    ::close(ready[1]);
    // The parent has closed its own write end, so if the child dies before its first save the read
    // ends instead of waiting for ever.
    char byte;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::usleep(useconds_t(random() % 3000));
    ::kill(child, SIGKILL);
    // Waiting makes sure the child is gone before the folder is looked at. Ending by a signal
    // shows that it did not leave on its own.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (const auto& entry : fs::directory_iterator(dir.path))
      if (entry.path().filename().string().rfind("save.json.tmp.", 0) == 0) ++midSave;

    // Opening the store removes stale temporary files, so the count of interrupted saves above has
    // to come first.
    plat::FileStoreProvider provider(dir.str());
    auto s = provider.open("save");
    ASSERT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines[0];
    ASSERT_TRUE(s->hasData()) << "round " << round << ": the save is gone";
    auto first = s->get("k0");
    ASSERT_TRUE(first && std::holds_alternative<int64_t>(*first)) << "round " << round;
    const int64_t n = std::get<int64_t>(*first);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(s->get("k" + std::to_string(k)), first) << "round " << round;
    ASSERT_EQ(s->get("text"), rt::StoreValue{textFor(n)}) << "round " << round;
    // The child reported in only after its first save of this round, so anything older means that
    // a finished save was lost.
    ASSERT_GE(n, int64_t(round) * 1000000) << "round " << round << ": an older save came back";
  }
  EXPECT_FALSE(fs::exists(dir.path / "save.json.damaged"));
  // Kills that never cut a save short would prove little.
  EXPECT_GT(midSave, kKills / 10);
}

}  // namespace
