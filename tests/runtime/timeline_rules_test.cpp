// The timeline rules the game relies on, each shown by small clips whose
// frame scripts write to a trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log.h"
#include "runtime/movie_clip.h"
#include "tests/support/inline_art.h"

namespace {

using testing_support::InlineGame;

std::vector<std::string> trace;

// A clip that records every frame script it runs as "<name>:<frame>".
class Traced : public rt::MovieClip {
 public:
  Traced(rt::Runtime& rt, const rt::Symbol& s) : MovieClip(rt, s) {
    for (int f = 1; f <= totalFrames(); ++f)
      addFrameScript(f, [this, f] {
        trace.push_back(symbol().name + ":" + std::to_string(f));
        if (auto it = extra.find(f); it != extra.end()) it->second(*this);
      });
  }
  static inline std::map<int, std::function<void(Traced&)>> extra;
};

class TimelineRules : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.clear();
    Traced::extra.clear();
    for (const char* name : {"Root", "Child", "Grand", "Three"}) game.classes.bind<Traced>(name);
  }
  InlineGame game;
};

// Root: 3 frames; Child on frames 1-2 named "kid"; Child has a Grand of its own.
const char* kNested = R"([
  {"name": "Root", "frames": 3, "labels": {"second": 2}, "layers": [
    {"name": "a", "placements": [{"frames": [1, 2], "name": "kid", "symbol": "Child"}]}]},
  {"name": "Child", "frames": 2, "layers": [
    {"name": "a", "placements": [{"name": "g", "symbol": "Grand"}]}]},
  {"name": "Grand", "frames": 1, "layers": []},
  {"name": "Three", "frames": 3, "layers": []}
])";

TEST_F(TimelineRules, PlaysFromFrameOneAndWrapsRunningFrameOneAgain) {
  game.load(kNested);
  rt::MovieClip* root = game.start();
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:1", "Child:1", "Grand:1"}));  // rule 6: parent before child
  trace.clear();
  game.frames(1);
  EXPECT_EQ(root->currentFrame(), 2);
  game.frames(2);  // 3, then wraps to 1 (rule 4)
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:2", "Child:2", "Root:3", "Root:1", "Child:1", "Grand:1"}));
}

TEST_F(TimelineRules, GoToRunsTheScriptButNotForTheFrameAlreadyShown) {
  game.load(kNested);
  rt::MovieClip* root = game.start();
  trace.clear();
  root->gotoAndStop("second");
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:2"}));
  EXPECT_FALSE(root->isPlaying());
  root->gotoAndPlay(2);  // rule 3: same frame, only switches to playing
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_TRUE(root->isPlaying());
  root->gotoAndStop(2);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TimelineRules, UnknownLabelWritesOneLineAndChangesNothing) {
  game.load(kNested);
  rt::MovieClip* root = game.start();
  root->stop();
  std::vector<std::string> lines;
  auto old = rt::setLogSink([&](const std::string& l) { lines.push_back(l); });
  root->gotoAndPlay("nowhere");
  rt::setLogSink(old);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_FALSE(root->isPlaying());
}

TEST_F(TimelineRules, SpanChildrenAreOneInstanceInsideTheSpanAndGoneAfter) {
  game.load(kNested);
  rt::MovieClip* root = game.start();
  rt::Handle<rt::DisplayObject> kid = root->childByName("kid")->handle();
  game.frames(1);
  ASSERT_TRUE(kid);
  EXPECT_EQ(root->childByName("kid"), kid.get());
  game.frames(1);  // frame 3: outside the span
  EXPECT_FALSE(kid);
  EXPECT_EQ(root->childByName("kid"), nullptr);
  game.frames(1);  // back on frame 1: a new instance
  ASSERT_NE(root->childByName("kid"), nullptr);
}

TEST_F(TimelineRules, NamedChildrenAreThereInsideTheFrameScript) {
  bool seen = false;
  Traced::extra[2] = [&](Traced& self) { seen = self.childByName("kid") != nullptr; };
  game.load(kNested);
  game.start()->gotoAndStop(2);
  EXPECT_TRUE(seen);
}

TEST_F(TimelineRules, GoToInsideAScriptCompletesBeforeItReturns) {
  // Root's frame 1 sends it to frame 3 and records what it sees after.
  Traced::extra[1] = [](Traced& self) {
    if (self.symbol().name != "Root") return;
    self.gotoAndStop(3);
    trace.push_back("after goto, kid " + std::string(self.childByName("kid") ? "present" : "gone"));
  };
  game.load(kNested);
  game.start();
  // Frame 1's children were made before its script; the go-to left their span.
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:1", "Root:3", "after goto, kid gone"}));
}

TEST_F(TimelineRules, ChildStopsParentAndParentStopsChild) {
  Traced::extra[1] = [](Traced& self) {
    if (self.symbol().name == "Root") self.child<rt::MovieClip>("kid")->stop();
    if (self.symbol().name == "Child") dynamic_cast<rt::MovieClip*>(self.parent())->stop();
  };
  game.load(kNested);
  rt::MovieClip* root = game.start();
  game.frames(3);
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(root->child<rt::MovieClip>("kid")->currentFrame(), 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:1", "Child:1", "Grand:1"}));
}

TEST_F(TimelineRules, ClipRemovedByItsOwnScriptIsGoneSafely) {
  Traced::extra[2] = [](Traced& self) {
    if (self.symbol().name != "Child") return;
    dynamic_cast<rt::MovieClip*>(self.parent())->gotoAndStop(3);  // leaves the child's span
    trace.push_back(self.destroyed() ? "child destroyed" : "child alive");
  };
  game.load(kNested);
  rt::MovieClip* root = game.start();
  game.frames(1);
  EXPECT_EQ(root->currentFrame(), 3);
  EXPECT_EQ(trace.back(), "child destroyed");
  EXPECT_EQ(root->childByName("kid"), nullptr);
}

TEST_F(TimelineRules, ClipCreatedDuringATickFirstAdvancesOnTheNext) {
  game.load(kNested);
  rt::MovieClip* root = game.start();
  root->gotoAndStop(3);
  game.frames(1);
  root->gotoAndPlay(1);  // new kid, made between ticks
  auto* kid = root->child<rt::MovieClip>("kid");
  trace.clear();
  game.frames(1);  // root to 2 with kid to 2
  EXPECT_EQ(kid->currentFrame(), 2);
  // A clip made by code while a tick runs waits a tick.
  trace.clear();
  Traced::extra[3] = [](Traced& self) {
    if (self.symbol().name != "Root") return;
    auto made = std::dynamic_pointer_cast<rt::MovieClip>(self.runtime().library().create("Three"));
    made->setName("made");
    self.addChild(made);
  };
  game.frames(1);  // root to 3, makes "made" (its frame 1 runs on adding)
  auto* made = root->child<rt::MovieClip>("made");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->currentFrame(), 1);
  Traced::extra.clear();
  root->stop();
  game.frames(1);
  EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(TimelineRules, OneFrameClipNeverRerunsItsScript) {
  game.load(R"([{"name": "Root", "frames": 1, "layers": []}])");
  game.start();
  game.frames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"Root:1"}));
}

TEST_F(TimelineRules, KeyframesTweenAcrossTheSpanUntilCodeMovesTheChild) {
  game.classes = rt::ClassRegistry();
  game.load(R"([
    {"name": "Root", "frames": 5, "layers": [{"name": "a", "placements": [
      {"frames": [1, 5], "name": "box", "rect": [0, 0, 10, 10], "fill": "#ff0000", "x": 0, "keys": [{"frame": 5, "x": 100}]}]}]}])");
  rt::MovieClip* root = game.start();
  game.frames(2);
  rt::DisplayObject* box = root->childByName("box");
  EXPECT_DOUBLE_EQ(box->x(), 50);
  box->setX(7);
  game.frames(1);
  EXPECT_DOUBLE_EQ(box->x(), 7);
}

}  // namespace
