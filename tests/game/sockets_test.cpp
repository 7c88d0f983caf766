// The multi-item sockets through a player's taps on small art of the real
// classes: every socket filled in any order from its own table row, the
// refusals, a partly filled socket built again, the counted socket's units,
// the skull board up to its reward, the hand cabinet's stick, the click-all
// cabinet, and the cover of the gear socket with its zoom container.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/hotspots/pick_up_setup.h"
#include "game/puzzles/socket_tables.h"
#include "game/puzzles/symbol81_767.h"
#include "game/shell/zoom_container.h"
#include "game/state/my_var.h"
#include "tests/game/hotspot_game.h"

namespace {

using game::MyVar;
using testing_support::HotspotGame;
using testing_support::SpotChild;

// Pieces and cells: seven frames, enough for every frame a row sets.
const char* kPiece = R"({"name": "Piece", "frames": 7, "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#a84"}]}]})";
constexpr int kUnrelatedItem = 1;  // the axe: no socket takes it

int framesOf(const std::string& symbol) {
  if (symbol == "Symbol83_779") return 37;
  if (symbol == "Symbol81_767") return 4;
  return 2;
}

std::map<std::string, int> labelsOf(const std::string& symbol) {
  if (symbol == "Symbol83_779") return {{"a3", 36}, {"a5", 37}};
  if (symbol == "Symbol165_239") return {{"a3", 2}};
  return {};
}

int frameOf(const std::string& symbol, const game::SocketStage& stage) {
  return stage.label ? labelsOf(symbol).at(stage.label) : stage.frame;
}

// The hotspot and every piece on the socket's frame, the rewards on theirs.
std::string socketArt(const game::SocketRow& row) {
  std::vector<SpotChild> children = {{row.hotspot, row.frame, row.frame}};
  auto add = [&](const std::string& name) {
    for (const SpotChild& c : children)
      if (c.name == name) return;
    children.push_back({name, row.frame, row.frame, "Piece"});
  };
  for (const game::PieceFrame& p : row.layout) add(p.piece);
  for (const game::SocketSlot& s : row.slots) add(s.piece);
  const int frames = framesOf(row.symbol);
  for (int f = 1; f <= frames; ++f)
    for (const game::PickUpRow* r : game::pickUpsOn(row.symbol, f)) children.push_back({r->object, f, f});
  return testing_support::spotArt(row.symbol, frames, labelsOf(row.symbol), children) + ", " + kPiece;
}

int hookItem(game::Hook hook) {
  for (const game::HookRow& h : game::kHooks)
    if (h.hook == hook) return h.item;
  return 0;
}

class Socket : public ::testing::Test {
 protected:
  void SetUp() override { MyVar::startValues(); }
  void TearDown() override { MyVar::startValues(); }

  void build(const game::SocketRow& r) {
    row = &r;
    play = std::make_unique<HotspotGame>(r.symbol, socketArt(r));
    if (std::string(r.symbol) == "Symbol83_779") {
      MyVar::stick_hit = true;  // the socket is behind the stick
      play->revisit();
    }
    reach();
  }
  // The frame with the socket, as the player reaches it.
  void reach() {
    if (std::string(row->symbol) == "Symbol81_767") play->spot().gotoAndStop(row->frame);
  }
  int frame() { return play->spot().currentFrame(); }
  rt::MovieClip* piece(const std::string& name) { return play->spot().child<rt::MovieClip>(name); }
  int placed() {
    return int(std::count_if(row->slots.begin(), row->slots.end(), [](const game::SocketSlot& s) { return MyVar::flag(s.flag); }));
  }
  bool selected(int id) { return play->root().inventory.selected(id); }
  // Each slot's piece shows exactly whether its item is in, and the fixed pieces their frames.
  void expectPiecesAsPlaced() {
    for (const game::PieceFrame& p : row->layout)
      if (rt::MovieClip* c = piece(p.piece)) {
        bool slotPiece = std::any_of(row->slots.begin(), row->slots.end(), [&](const game::SocketSlot& s) { return p.piece == s.piece; });
        if (!slotPiece) {
          EXPECT_EQ(c->currentFrame(), p.frame) << p.piece;
        }
      }
    for (const game::SocketSlot& s : row->slots) {
      rt::MovieClip* c = piece(s.piece);
      ASSERT_NE(c, nullptr) << s.piece;
      if (MyVar::flag(s.flag)) {
        EXPECT_TRUE(c->visible()) << s.piece;
        if (s.pieceFrame) {
          EXPECT_EQ(c->currentFrame(), s.pieceFrame) << s.piece;
        }
      } else if (row->emptyFrame) {
        EXPECT_TRUE(c->visible()) << s.piece;
        EXPECT_EQ(c->currentFrame(), row->emptyFrame) << s.piece;
      } else {
        EXPECT_FALSE(c->visible()) << s.piece;
      }
    }
  }

  const game::SocketRow* row = nullptr;
  std::unique_ptr<HotspotGame> play;
};

TEST_F(Socket, EverySocketFillsInAnyOrderRefusesWhatItMustAndRebuildsFromItsFlags) {
  for (const game::SocketRow& r : game::socketRows()) {
    SCOPED_TRACE(r.symbol);
    MyVar::startValues();
    build(r);
    ASSERT_EQ(frame(), r.frame);
    expectPiecesAsPlaced();
    play->give(kUnrelatedItem);
    if (r.counted) {
      MyVar::IconCount = double(r.slots.size());
      play->give(5);
    } else {
      for (const game::SocketSlot& s : r.slots) play->give(s.item);
    }
    for (game::Hook h : r.hooks) play->give(hookItem(h));
    const size_t heldAtStart = play->root().array.size();

    // Nothing selected, or the wrong item: nothing is placed or consumed, and the wrong item stays selected.
    play->tap(r.hotspot);
    play->select(kUnrelatedItem);
    play->tap(r.hotspot);
    EXPECT_TRUE(selected(kUnrelatedItem));
    // The right item before the precondition: refused the same way.
    if (!r.needs.empty()) {
      play->select(r.slots.back().item);
      play->tap(r.hotspot);
      EXPECT_TRUE(selected(r.slots.back().item));
      for (const char* f : r.needs) MyVar::setFlag(f, true);
    }
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(play->root().array.size(), heldAtStart);

    // Last slot first; the first slot of the table completes it. Halfway the
    // player leaves and comes back.
    const size_t half = r.slots.size() / 2;
    for (size_t i = 0; i < r.slots.size(); ++i) {
      const game::SocketSlot& s = r.slots[r.slots.size() - 1 - i];
      if (i == half) {
        play->revisit();
        reach();
        ASSERT_EQ(frame(), r.frame);
        expectPiecesAsPlaced();
      }
      play->select(s.item);
      play->tap(r.hotspot);
      EXPECT_EQ(placed(), int(i + 1));
      if (!r.counted) {
        EXPECT_TRUE(MyVar::flag(s.flag)) << s.flag;
        EXPECT_FALSE(play->held(s.item)) << s.item;
      }
      if (i + 1 < r.slots.size()) {
        EXPECT_FALSE(MyVar::flag(r.summary));
        EXPECT_EQ(frame(), r.frame);
        expectPiecesAsPlaced();
      }
    }
    EXPECT_TRUE(MyVar::flag(r.summary));
    EXPECT_EQ(frame(), frameOf(r.symbol, r.next));
    for (game::Hook h : r.hooks) EXPECT_FALSE(play->held(hookItem(h))) << hookItem(h);
    EXPECT_TRUE(play->held(kUnrelatedItem));

    // Complete, it is never a socket again.
    play->revisit();
    EXPECT_EQ(frame(), r.built ? frameOf(r.symbol, r.built) : game::Symbol81_767::kSolvedLook);
  }
}

std::vector<uint8_t> artSound(const char* file) {
  std::ifstream f(std::string(KESTRIN_SOURCE_DIR) + "/art/sounds/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST_F(Socket, CountedSocketTakesOneUnitPerTapSoundsEveryTapAndResetsEveryAnchor) {
  build(*game::socketRow("Symbol215_546"));
  ASSERT_TRUE(play->runtime().sound().add("numtext", artSound("numtext.wav")));
  auto numtexts = [&] {
    std::vector<std::string> s = play->runtime().sound().sounding();
    return std::count(s.begin(), s.end(), "numtext");
  };
  // Item 5 far down a full bar: its anchor lies past the 22 the art must have.
  MyVar::IconCount = 2;
  play->give(5);
  for (int id = 25; id <= 29; ++id) play->give(id);
  for (int id = 40; id <= 44; ++id) play->give(id);
  for (int id = 60; id <= 74; ++id) play->give(id);
  ASSERT_EQ(play->root().array.back(), 5);
  const int slot5 = int(play->root().array.size()) - 1;
  ASSERT_GT(slot5, 21);

  play->tap("pp");  // nothing selected
  EXPECT_EQ(numtexts(), 1);
  EXPECT_FALSE(MyVar::shape1_hit);

  play->select(5);
  ASSERT_EQ(play->root().inventory.slot(slot5)->currentFrame(), 2);
  play->tap("pp");
  EXPECT_EQ(numtexts(), 2);
  EXPECT_TRUE(MyVar::shape1_hit);
  EXPECT_TRUE(piece("d1")->visible());
  EXPECT_FALSE(piece("d2")->visible());
  EXPECT_EQ(MyVar::IconCount, 1);
  EXPECT_TRUE(play->held(5));
  EXPECT_FALSE(selected(5));
  EXPECT_EQ(play->root().inventory.slot(slot5)->currentFrame(), 1);

  play->select(5);
  play->tap("pp");
  EXPECT_EQ(numtexts(), 3);
  EXPECT_TRUE(MyVar::shape_hit);
  EXPECT_EQ(MyVar::IconCount, 0);
  EXPECT_FALSE(play->held(5));
  EXPECT_EQ(frame(), 2);
}

TEST_F(Socket, CountedSocketIgnoresItem5WhileItsCountIsZero) {
  build(*game::socketRow("Symbol215_546"));
  play->give(5);  // held, as a damaged save could have it, with no unit left
  play->select(5);
  play->tap("pp");
  EXPECT_FALSE(MyVar::shape1_hit);
  EXPECT_TRUE(play->held(5));
  EXPECT_EQ(MyVar::IconCount, 0);
}

TEST_F(Socket, SkullBoardCompletesEvenOnATapThatPlacesNothingAndItsSkullsTakeTheBoardOutOfTheBar) {
  build(*game::socketRow("Symbol165_239"));
  play->give(82);  // the board became an item when its first head went in
  for (int k = 1; k <= 5; ++k) MyVar::setFlag("skull" + std::to_string(k) + "_hit", true);
  play->tap("w2");
  EXPECT_TRUE(MyVar::skull1s_hit);
  EXPECT_EQ(frame(), 2);
  ASSERT_TRUE(play->offered("skulls"));
  MyVar::anyskull_hit = false;
  play->tap("skulls");
  EXPECT_TRUE(MyVar::skulls_taken);
  EXPECT_TRUE(MyVar::anyskull_hit);
  EXPECT_FALSE(play->held(82));
  EXPECT_TRUE(play->held(62));
  play->revisit();
  EXPECT_EQ(frame(), 2);
  EXPECT_FALSE(play->offered("skulls"));
}

TEST_F(Socket, HandCabinetOpensOnlyForTheStickThenTurnsInputOnAtItsSocket) {
  const game::SocketRow& cabinet = *game::socketRow("Symbol83_779");
  std::string art = socketArt(cabinet);
  art.replace(art.find(R"("placements": [)") + 15, 0, R"({"symbol": "Part", "name": "w2", "frames": [1, 1], "x": 100, "y": 300}, )");
  row = &cabinet;
  play = std::make_unique<HotspotGame>(cabinet.symbol, art);
  EXPECT_EQ(frame(), 1);
  play->give(3);
  play->tap("w2");
  EXPECT_FALSE(MyVar::stick_hit);
  play->select(3);
  play->tap("w2");
  EXPECT_TRUE(MyVar::stick_hit);
  EXPECT_FALSE(play->held(3));
  EXPECT_FALSE(play->root().inputOn());
  play->frames(33);
  EXPECT_EQ(frame(), 35);
  EXPECT_TRUE(play->root().inputOn());
  play->frames(3);
  EXPECT_EQ(frame(), 36);
}

// The cabinet: latches d1..d3 (two frames each) and the opener behind the door.
std::string cabinetArt() {
  return testing_support::spotArt("Symbol60_552", 3, {},
                                  {{"d1", 1, 1, "Piece"}, {"d2", 1, 1, "Piece"}, {"d3", 1, 1, "Piece"}, {"opener", 1, 3}}) +
         ", " + kPiece;
}

TEST(Cabinet, EachLatchCountsOnceAndOnlyAllThreeInOneVisitOpenIt) {
  MyVar::startValues();
  HotspotGame play("Symbol60_552", cabinetArt());
  auto latch = [&](const char* n) { return play.spot().child<rt::MovieClip>(n)->currentFrame(); };
  play.tap("d1");
  play.tap("d1");
  play.tap("d2");
  EXPECT_EQ(latch("d1"), 2);
  EXPECT_FALSE(MyVar::allclick);
  EXPECT_EQ(play.spot().currentFrame(), 1);
  // Left unfinished, it starts over.
  play.revisit();
  EXPECT_EQ(latch("d1"), 1);
  play.tap("d3");
  play.tap("d2");
  EXPECT_FALSE(MyVar::allclick);
  play.tap("d1");
  EXPECT_TRUE(MyVar::allclick);
  EXPECT_EQ(play.spot().currentFrame(), 3);
  play.revisit();
  EXPECT_EQ(play.spot().currentFrame(), 2);
  ASSERT_TRUE(play.offered("opener"));
  play.tap("opener");
  EXPECT_TRUE(MyVar::opener_taken);
  EXPECT_TRUE(play.held(21));
  MyVar::startValues();
}

// The machine's inner place: area m1 plain, area m2 the gear socket whose
// small look holds the cover (`w2` on frame 1, the gears d1..d4 on frame 5).
std::string machineArt() {
  auto at = [](const std::string& name, const std::string& symbol, int first, int last, int x, int y) {
    return R"({"symbol": ")" + symbol + R"(", "name": ")" + name + R"(", "frames": [)" + std::to_string(first) + ", " +
           std::to_string(last) + R"(], "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
  };
  auto symbol = [](const std::string& name, int frames, const std::string& labels, const std::vector<std::string>& kids) {
    std::string json = R"({"name": ")" + name + R"(", "frames": )" + std::to_string(frames) + R"(, "labels": {)" + labels +
                       R"(}, "layers": [{"placements": [)";
    for (size_t i = 0; i < kids.size(); ++i) json += (i ? ", " : "") + kids[i];
    return json + "]}]}";
  };
  std::vector<std::string> gears = {at("cover", "Symbol329_768", 1, 1, 100, 0), at("w3", "Part", 2, 2, 0, 0),
                                    at("clue2", "Part", 4, 4, 0, 0)};
  std::vector<std::string> cover = {at("w2", "Part", 1, 1, 0, 0)};
  for (int k = 1; k <= 4; ++k) {
    gears.push_back(at("d" + std::to_string(k), "Part", 2, 2, 50 * k, 0));
    cover.push_back(at("d" + std::to_string(k), "Part", 5, 5, 50 * k, 0));
  }
  return symbol("Symbol327_748", 1, "", {at("m1", "Plain", 1, 1, 0, 0), at("m2", "Symbol81_767", 1, 1, 0, 100)}) + ", " +
         symbol("Symbol81_767", 4, "", gears) + ", " + symbol("Symbol329_768", 5, R"("a3": 5)", cover) + ", " +
         R"({"name": "Plain", "frames": 2, "layers": [{"placements": [{"rect": [0, 0, 40, 40], "fill": "#666"}]}]})";
}

class Machine : public ::testing::Test {
 protected:
  void SetUp() override { MyVar::startValues(); }
  void TearDown() override { MyVar::startValues(); }
  game::ZoomContainer& zoom() { return dynamic_cast<game::ZoomContainer&>(play->spot()); }
  rt::MovieClip& socket() { return *zoom().child<rt::MovieClip>("m2"); }
  rt::MovieClip* cover() { return socket().child<rt::MovieClip>("cover"); }
  void tapIn(rt::DisplayObject& o) {
    rt::Rect b = o.bounds();
    rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    play->runtime().stage().pointerDown(p);
    play->runtime().stage().pointerUp(p);
  }
  std::unique_ptr<HotspotGame> play;
};

TEST_F(Machine, CoverOpensTheGearAreaAndMirrorsThePlacedGears) {
  play = std::make_unique<HotspotGame>("Symbol327_748", machineArt());
  MyVar::wheel1_hit = MyVar::wheel3_hit = true;
  play->revisit();
  EXPECT_TRUE(zoom().offered(1));
  EXPECT_FALSE(zoom().offered(2));
  tapIn(*cover()->childByName("w2"));
  EXPECT_TRUE(MyVar::click15);
  EXPECT_FALSE(zoom().offered(2));
  play->frames(3);
  ASSERT_EQ(cover()->currentFrame(), 5);
  EXPECT_TRUE(zoom().offered(2));
  std::vector<bool> shown;
  for (const char* d : {"d1", "d2", "d3", "d4"}) shown.push_back(cover()->childByName(d)->visible());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
  // Built again, the cover is already open and the area offered.
  play->revisit();
  EXPECT_EQ(cover()->currentFrame(), 5);
  EXPECT_TRUE(zoom().offered(2));
}

TEST_F(Machine, CompleteGearSocketHandsBackToTheRoomViewAndOffersItsClue) {
  play = std::make_unique<HotspotGame>("Symbol327_748", machineArt());
  MyVar::click15 = MyVar::click13 = true;
  MyVar::wheel1_hit = MyVar::wheel2_hit = MyVar::wheel3_hit = true;
  play->revisit();
  play->give(19);  // the letter, which letterfun takes out
  play->give(51);
  zoom().zoomArea(2);  // the area's tap handler
  play->runtime().advanceBy(10);
  ASSERT_EQ(socket().currentFrame(), 2);
  EXPECT_EQ(MyVar::TopCount1, 2);
  play->select(51);
  tapIn(*socket().childByName("w3"));
  EXPECT_TRUE(MyVar::wheel_hit);
  EXPECT_FALSE(play->held(19));
  EXPECT_EQ(MyVar::TopCount1, 0);
  EXPECT_EQ(socket().currentFrame(), 4);
  EXPECT_FALSE(zoom().offered(2));
  ASSERT_TRUE(socket().childByName("clue2")->buttonMode());
  tapIn(*socket().childByName("clue2"));
  EXPECT_TRUE(MyVar::clue2_taken);
  EXPECT_TRUE(play->held(78));
}

}  // namespace
