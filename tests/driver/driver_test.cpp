// The headless driver's command language: values, paths, notes and errors.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/kestrin/headless_driver.h"
#include "apps/kestrin/options.h"
#include "tests/support/inline_art.h"
#include "tests/support/temp_dir.h"

namespace {

// Positions are relative to the parent, and the tests lean on the arithmetic: "cover" spans 100 to
// 150 on both axes, over the panel's corner, while the button starts at 100 + 150 = 250 and stays
// clear of it. The panel's first rect has no name on purpose, so that it can only be listed or
// reached by index, as "#0 Shape".
const char* kArt = R"([
  {"name": "Root", "frames": 4, "labels": {"start": 1, "end": 4}, "layers": [
    {"name": "a", "placements": [
      {"name": "panel", "symbol": "Panel", "x": 100, "y": 100},
      {"name": "cover", "rect": [100, 100, 50, 50], "fill": "#000000"},
      {"name": "score", "field": "00:00", "box": [0, 0, 100, 20]}]}]},
  {"name": "Panel", "frames": 2, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 200, 200], "fill": "#ff0000"},
    {"name": "btn", "symbol": "Btn", "x": 150, "y": 150}]}]},
  {"name": "Btn", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 40, 40], "fill": "#00ff00"}]}]}
])";

// Each test gets its own platform, started on the root's frame 1, and feeds scripts to it as text.
// Scripts run within one test share that platform, so the clock and the scene carry over from one
// to the next.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<plat::HeadlessPlatform>(std::make_unique<plat::CairoGraphics>(),
                                                        testing_support::inlineArt(kArt), classes, dir.str(), "");
    platform->runtime().start();
  }
  // Runs a script; returns the exit status and leaves the output in `out`.
  int run(const std::string& script) {
    // Drops what an earlier run printed, so a test that runs two scripts compares the output of
    // the latest alone.
    out.str("");
    std::istringstream in(script);
    // A new driver for every script: line numbers start at 1 again, though the platform is the one
    // the last script left.
    app::Driver driver(*platform, out);
    return driver.run(in);
  }
  // Members are destroyed in reverse order, so the platform goes before the class registry and the
  // folder it was built with. Keep it declared after both.
  testing_support::TempDir dir;
  rt::ClassRegistry classes;
  std::unique_ptr<plat::HeadlessPlatform> platform;
  std::ostringstream out;
};

TEST_F(DriverTest, PrintsValuesPlainly) {
  // "#1" counts children from 0: panel is 0 and cover is 1, a bare rect and hence a Shape. "@Btn"
  // finds the button by its symbol although it sits inside panel, and its x is the 150 it has
  // there, not 250 on the stage.
  EXPECT_EQ(run("print . frame\nprint . label\nprint . playing\nprint panel x\nprint score text\n"
                "print panel class\nprint panel children\nprint #1 class\nprint @Btn x\n"),
            0);
  EXPECT_EQ(out.str(), "1\nstart\ntrue\n100\n00:00\nPanel\n2\nShape\n150\n");
}

TEST_F(DriverTest, ClockCommandsMoveTimeAndCommentsAreSkipped) {
  // Three frames lead from 1 to 4, labelled "end"; the 42 ms after that bring one more, which
  // wraps the four-frame root back to 1.
  EXPECT_EQ(run("# a comment\nframes 3   # to the last frame\nexpect . label end\nwait 42\nexpect . frame 1\n"), 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, ExpectFailuresAreReportedAndTheRunGoesOn) {
  EXPECT_EQ(run("expect . frame 2\nexpect score text 00:00\nexpect panel x 7\n"), 1);
  EXPECT_EQ(out.str(), "expect failed: line 1: . frame is 1, not 2\nexpect failed: line 3: panel x is 100, not 7\n");
}

// A tap aims at the middle of its target: cover's is 100 + 50 / 2 = 125 on both axes, the button's
// is 250 + 20 = 270. A tap that lands on something else adds a note but leaves the status at 0.
TEST_F(DriverTest, TapNotesWhatReceivedItInstead) {
  // The loose rect "cover" lies over the panel's corner; taps there reach the root clip.
  EXPECT_EQ(run("tap panel.btn\nexpect panel.btn input true\nexpect cover input false\n"), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(run("tap cover\n"), 0);
  EXPECT_EQ(out.str(), "note: line 1: the tap at 125 125 reached . (Root), not cover\n");
}

// A script and the whole output it must give, compared exactly.
struct ErrorCase {
  std::string script;
  std::string output;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. The cut at 40 characters keeps the case with 70000 NUL bytes from flooding the test's
// output.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.script.substr(0, 40); }

class DriverErrors : public DriverTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DriverErrors, StopWithAClearMessageAndStatusTwo) {
  EXPECT_EQ(run(GetParam().script), 2);
  EXPECT_EQ(out.str(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverErrors,
    ::testing::Values(
        ErrorCase{"jump 3\nprint . frame\n", "error: line 1: unknown command \"jump\"\n"},
        ErrorCase{"\nprint panel.nope frame\n", "error: line 2: segment \"nope\" not found in panel; there: #0 Shape, btn\n"},
        ErrorCase{"print panel.#5 x\n", "error: line 1: segment \"#5\": panel has 2 children\n"},
        ErrorCase{"print @Missing x\n", "error: line 1: segment \"@Missing\": no Missing under .\n"},
        ErrorCase{"print cover.x frame\n", "error: line 1: segment \"x\": cover is a Shape, which has no children\n"},
        ErrorCase{"print cover frame\n", "error: line 1: cover is a Shape, which has no timeline\n"},
        ErrorCase{"print panel colour\n",
                  "error: line 1: unknown attribute \"colour\" (frame, label, playing, visible, x, y, alpha, text, class, "
                  "children, input)\n"},
        ErrorCase{"wait soon\n", "error: line 1: MS must be a number, not \"soon\"\n"},
        ErrorCase{"frames 1.5\n", "error: line 1: N must be a whole number from 0 to 2073600, not \"1.5\"\n"},
        ErrorCase{"screenshot x.png 0 10\n",
                  "error: line 1: the width must be a whole number from 1 to 8192, not \"0\"\n"},
        ErrorCase{"key escape\n",
                  "error: line 1: usage: key back|tab|shift+tab|enter|space|up|down|left|right, key tab PATH, "
                  "key up|down PATH\n"},
        // Nothing listens for taps here: Tab has no stop, and no scroller takes the arrows.
        ErrorCase{"key tab panel.btn\n", "error: line 1: panel.btn is not among the 0 stops Tab reaches\n"},
        ErrorCase{"key down panel.btn\n", "error: line 1: the arrow keys scroll no further and panel.btn is no stop\n"}));

// Numbers far out of range: refused before anything is cast or run, never a silent pass.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, DriverErrors,
    ::testing::Values(
        ErrorCase{"wait 1e300\n", "error: line 1: wait takes a time from 0 to 86400000 ms (a day), not 1e300\n"},
        ErrorCase{"wait 9.3e15\n", "error: line 1: wait takes a time from 0 to 86400000 ms (a day), not 9.3e15\n"},
        ErrorCase{"wait 99999999999\n",
                  "error: line 1: wait takes a time from 0 to 86400000 ms (a day), not 99999999999\n"},
        ErrorCase{"wait 86400001\n", "error: line 1: wait takes a time from 0 to 86400000 ms (a day), not 86400001\n"},
        ErrorCase{"frames 2073601\n", "error: line 1: N must be a whole number from 0 to 2073600, not \"2073601\"\n"},
        ErrorCase{"wait -1\n", "error: line 1: wait takes a time from 0 to 86400000 ms (a day), not -1\n"},
        ErrorCase{"frames 1e19\n", "error: line 1: N must be a whole number from 0 to 2073600, not \"1e19\"\n"},
        ErrorCase{"print #99999999999 frame\n",
                  "error: line 1: a #N segment must be a whole number from 0 to 2147483647, not \"99999999999\"\n"},
        ErrorCase{"print #1e300 frame\n",
                  "error: line 1: a #N segment must be a whole number from 0 to 2147483647, not \"1e300\"\n"},
        ErrorCase{"screenshot x.png 1e10 1e10\n",
                  "error: line 1: the width must be a whole number from 1 to 8192, not \"1e10\"\n"},
        ErrorCase{"tap 1e300 5\n", "error: line 1: x must lie within ±1000000000, not \"1e300\"\n"},
        ErrorCase{"wait 10\n" + std::string(70000, '\0'), "error: line 2: longer than 65536 characters\n"}));

TEST_F(DriverTest, TheLongestLineStillRuns) {
  // The command is 23 characters long, so the padding makes the line exactly 65536, the longest
  // allowed, with the newline not counted. Status 0 also shows that trailing spaces are not taken
  // as part of the expected text.
  EXPECT_EQ(run("expect score text 00:00" + std::string(65536 - 23, ' ') + "\n"), 0) << out.str();
}

TEST_F(DriverTest, AScreenshotThatCannotBeWrittenStopsTheScript) {
  // /dev/full takes the open and refuses the bytes: a small picture would sit in a buffer.
  EXPECT_EQ(run("screenshot /dev/full 4 4\nprint . frame\n"), 2);
  // The reason is the system's text for a full disk, and no frame number follows because the
  // script ended at the failed write.
  EXPECT_EQ(out.str(), "error: line 1: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(run("screenshot " + dir.str() + "/no/such/folder.png 4 4\n"), 2);
  // Only the start of the message is checked here, which leaves the system's reason for the
  // missing folder open.
  EXPECT_NE(out.str().find("error: line 1: cannot write"), std::string::npos) << out.str();
}

// On Linux a folder can be opened for reading and fails only once it is read, so without a check
// it could pass for an empty script and end with status 0.
TEST(DriverScripts, AFolderOrAMissingFileIsNoScript) {
  testing_support::TempDir dir;
  for (const std::string& script : {dir.str(), dir.str() + "/missing.txt"}) {
    SCOPED_TRACE(script);
    app::Options options;
    options.headless = true;
    options.artDir = KESTRIN_SOURCE_DIR "/examples/demo_art";
    options.scriptFile = script;
    EXPECT_EQ(app::runHeadless(options), 2);
  }
}

// 420 guards against trimming the zero of a whole number down to 42, and negative zero must lose
// its sign. A third shows the cut at six decimals.
TEST(DriverNumbers, PlainDecimalWithoutTrailingZeros) {
  EXPECT_EQ(app::Driver::formatNumber(420), "420");
  EXPECT_EQ(app::Driver::formatNumber(0.5), "0.5");
  EXPECT_EQ(app::Driver::formatNumber(-0.0), "0");
  EXPECT_EQ(app::Driver::formatNumber(1.0 / 3), "0.333333");
}

}  // namespace
