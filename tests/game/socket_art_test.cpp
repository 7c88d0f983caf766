// The sockets' art contract: on the frame where each socket takes items, its
// hotspot is there, big enough for a finger and on top of the pieces (a tap
// on any piece's place reaches it), every piece shows its item's own picture
// or the cell of the board that follows, the hotspot is gone from the other
// frames, and the next stage holds the wheels or board the code expects, with
// the board's cells standing where the socket's pieces stood.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "tests/support/game_art.h"
#include "tests/support/plain_art_test.h"

namespace {

// Checks a table of expected sockets, one row per symbol, against the art. The tests read each
// socket two ways: its symbol's placements tell names, frames and pictures, while a live clip on
// the stage gives bounds and tap results. The fixture keeps one such clip on the stage at a time,
// and showing the next replaces it, so whatever is needed from the old one must be copied first.
// The size below is compared with the shorter side of a bounds rectangle, so 200 by 30 fails.
constexpr double kSocketFinger = 40;

struct Piece {
  std::string name;
  std::string picture;  // the symbol the piece shows
};

struct SocketArt {
  std::string symbol;
  int frames;
  std::map<std::string, int> labels;
  rt::Point origin;      // where its holder places it on the stage
  int socketFrame;
  std::string hotspot;
  std::vector<Piece> pieces;
  // These wheels may reuse the names of the socket's own pieces, so lookups must also give the
  // frame.
  int wheels = 0;        // digit wheels d1... on frame 2
  std::string board;     // or the board on frame 2, whose cells m1... the pieces stand on
  // Counts k from 0 but cells from 1: with {1, 2, 3, 7, 9}, pieces[3], named d4, stands on m7. A
  // row with a board needs an entry for every piece.
  std::vector<int> cellOf = {};  // piece k stands on the board's cell cellOf[k]
  std::string reward = {};
  int rewardFrame = 0;
  std::string rewardItem = {};
};

// Numbers the names by position, not by id: items("d", {40, 41}) gives d1 with ItemArt40 and d2
// with ItemArt41. A repeated id is kept, so {5, 5} makes two pieces with one picture.
std::vector<Piece> items(const std::string& prefix, std::vector<int> ids, int first = 1) {
  std::vector<Piece> out;
  for (int id : ids) out.push_back({prefix + std::to_string(first++), "ItemArt" + std::to_string(id)});
  return out;
}

std::vector<Piece> cells(const std::string& prefix, int count, const std::string& symbol) {
  std::vector<Piece> out;
  for (int n = 1; n <= count; ++n) out.push_back({prefix + std::to_string(n), symbol});
  return out;
}

// Built on the first call and kept, so references to rows stay valid. The order matters: the hand
// cabinet's test takes row 1 by index.
const std::vector<SocketArt>& sockets() {
  static const std::vector<SocketArt> table = {
      {"Symbol165_239", 2, {{"a3", 2}}, {440, 240}, 1, "w2", items("d", {40, 41, 42, 43, 44}), 0, "", {},
       "skulls", 2, "ItemArt62"},
      {"Symbol83_779", 37, {{"a3", 36}, {"a5", 37}}, {0, 0}, 36, "w3", items("d", {25, 26, 27, 28, 29, 35, 36, 37}), 0,
       "", {}, "crowbar", 37, "ItemArt50"},
      {"Symbol170_172", 2, {}, {0, 0}, 1, "w2", items("d", {6, 8, 9, 11}), 2, ""},
      {"Symbol215_546", 2, {}, {0, 0}, 1, "pp", items("d", {5, 5}), 4, ""},
      {"Symbol319_809", 2, {}, {0, 0}, 1, "w2", cells("d", 5, "SwapToken"), 0, "swapBoard", {1, 2, 3, 7, 9}},
      {"Symbol77_639", 2, {}, {0, 0}, 1, "w2", cells("m", 7, "RingToken"), 0, "ringBoard", {1, 2, 3, 4, 5, 6, 7}},
  };
  return table;
}

// Whether a symbol draws `picture` among its own placements.
bool shows(const std::string& symbol, const std::string& picture) {
  // Looks one level deep and ignores frames: a picture nested inside a placed symbol does not
  // count, but one placed on a later frame does.
  for (const rt::Layer& layer : testing_support::symbolNamed(symbol).layers)
    for (const rt::Placement& p : layer.placements)
      if (p.symbol == picture) return true;
  return false;
}

class SocketArtTest : public testing_support::PlainArtTest {
 protected:
  void TearDown() override {
    // A test that reads only symbols never shows a clip, so there may be nothing to remove.
    if (shown) runtime->stage().removeChild(shown);
  }
  // The socket on the stage where its holder puts it, on a frame.
  rt::MovieClip* show(const SocketArt& s, int frame) {
    // The old clip must go first, or it could cover the new one and take its taps. Nothing in the
    // fixture keeps it alive afterwards, so pointers into it end here.
    if (shown) runtime->stage().removeChild(shown);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(runtime->library().create(s.symbol));
    // The cast gives null when the library's object is not a movie clip; callers assert on the
    // result before using it.
    if (!clip) return nullptr;
    clip->setPosition(s.origin.x, s.origin.y);
    clip->gotoAndStop(frame);
    // The stage's hold on the clip is what keeps the returned raw pointer valid once the local
    // shared pointer is gone.
    shown = runtime->stage().addChild(clip);
    return clip.get();
  }
  static rt::Point centre(const rt::DisplayObject& o) {
    // Measuring against the stage makes centres comparable between objects with different parents,
    // such as a socket's piece and a cell inside a board.
    rt::Rect b = o.bounds(&runtime->stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // The child of `clip` that a tap at p reaches, or nullptr.
  static const rt::DisplayObject* tappedChild(const rt::MovieClip& clip, rt::Point p) {
    // The tap may land on something nested inside the hotspot, so this climbs until it meets a
    // direct child of the clip. A hit outside the clip runs out of parents and gives nullptr.
    for (const rt::DisplayObject* o = runtime->stage().tapTarget(p); o; o = o->parent())
      if (o->parent() == &clip) return o;
    return nullptr;
  }
  rt::DisplayObject* shown = nullptr;
};

TEST_F(SocketArtTest, FramesAndLabels) {
  for (const SocketArt& s : sockets()) {
    const rt::Symbol& symbol = testing_support::symbolNamed(s.symbol);
    EXPECT_EQ(symbol.frames, s.frames) << s.symbol;
    // Checks only the labels listed in the row; further labels in the art pass unnoticed.
    for (const auto& [label, frame] : s.labels) EXPECT_EQ(symbol.frameOf(label), frame) << s.symbol << " " << label;
  }
}

TEST_F(SocketArtTest, HotspotTakesEveryTapOnThePiecesAndOnlyOnItsFrame) {
  for (const SocketArt& s : sockets()) {
    const rt::Symbol& symbol = testing_support::symbolNamed(s.symbol);
    // Goes through every frame, not just the neighbours: for Symbol83_779, w3 must be absent on 1
    // to 35 and 37 and present on 36.
    for (int f = 1; f <= s.frames; ++f)
      EXPECT_EQ(testing_support::placementNamed(symbol, s.hotspot, f) != nullptr, f == s.socketFrame)
          << s.symbol << "." << s.hotspot << " on frame " << f;
    rt::MovieClip* clip = show(s, s.socketFrame);
    ASSERT_NE(clip, nullptr) << s.symbol;
    const rt::DisplayObject* hotspot = clip->childByName(s.hotspot);
    ASSERT_NE(hotspot, nullptr) << s.symbol << "." << s.hotspot;
    rt::Rect b = hotspot->bounds(&runtime->stage());
    EXPECT_GE(std::min(b.width, b.height), kSocketFinger) << s.symbol << "." << s.hotspot;
    for (const Piece& piece : s.pieces) {
      std::string name = s.symbol + "." + piece.name;
      const rt::Placement* p = testing_support::placementNamed(symbol, piece.name, s.socketFrame);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->symbol, piece.picture) << name;
      const rt::DisplayObject* shownPiece = clip->childByName(piece.name);
      ASSERT_NE(shownPiece, nullptr) << name;
      // Compares object identity at the piece's centre, so a piece that takes the tap itself fails
      // as surely as a gap in the hotspot.
      EXPECT_EQ(tappedChild(*clip, centre(*shownPiece)), hotspot) << "a tap on " << name << " misses the hotspot";
    }
  }
}

TEST_F(SocketArtTest, HandCabinetHasTheWoodenHandsLeftAndTheStoneHandsRight) {
  const SocketArt& cabinet = sockets()[1];
  // Stops the test if the table is reordered, since the names and sides below fit this symbol
  // alone.
  ASSERT_EQ(cabinet.symbol, "Symbol83_779");
  rt::MovieClip* clip = show(cabinet, cabinet.socketFrame);
  ASSERT_NE(clip, nullptr);
  // The hotspot's centre is the dividing line. Each hand is tested by its edge nearest that line,
  // so one that straddles it fails even if its own centre is on the right side.
  double middle = centre(*clip->childByName("w3")).x;
  for (int n = 1; n <= 8; ++n) {
    const rt::DisplayObject* hand = clip->childByName("d" + std::to_string(n));
    ASSERT_NE(hand, nullptr) << "d" << n;
    if (n <= 5)
      EXPECT_LT(hand->bounds(&runtime->stage()).right(), middle) << "wooden hand d" << n;
    else
      EXPECT_GT(hand->bounds(&runtime->stage()).x, middle) << "stone hand d" << n;
  }
  // The closed cabinet takes the stick anywhere on its doors, and only while closed.
  const rt::Symbol& symbol = testing_support::symbolNamed(cabinet.symbol);
  for (int f = 1; f <= cabinet.frames; ++f)
    EXPECT_EQ(testing_support::placementNamed(symbol, "w2", f) != nullptr, f == 1) << "w2 on frame " << f;
  // Replaces the clip shown on the socket's frame, so the hands found above are not used from here
  // on.
  clip = show(cabinet, 1);
  const rt::DisplayObject* doors = clip->childByName("w2");
  ASSERT_NE(doors, nullptr);
  rt::Rect b = doors->bounds(&runtime->stage());
  EXPECT_GE(std::min(b.width, b.height), kSocketFinger);
}

TEST_F(SocketArtTest, NextStageHoldsItsWheelsOrItsBoardWhereThePiecesStood) {
  for (const SocketArt& s : sockets()) {
    // The first two rows have neither wheels nor a board. The remaining four all have their socket
    // on frame 1 and the next stage on frame 2, which the fixed frame numbers below rely on.
    if (!s.wheels && s.board.empty()) continue;
    const rt::Symbol& symbol = testing_support::symbolNamed(s.symbol);
    rt::MovieClip* clip = show(s, 2);
    ASSERT_NE(clip, nullptr) << s.symbol;
    std::vector<rt::Rect> taken;
    for (int n = 1; n <= s.wheels; ++n) {
      std::string name = s.symbol + ".d" + std::to_string(n);
      const rt::Placement* p = testing_support::placementNamed(symbol, "d" + std::to_string(n), 2);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->symbol, "LockDigit") << name;
      rt::Rect b = clip->childByName("d" + std::to_string(n))->bounds(&runtime->stage());
      EXPECT_GE(std::min(b.width, b.height), kSocketFinger) << name;
      // Each wheel meets only those before it, which covers every pair once: four wheels make 0 +
      // 1 + 2 + 3 = 6 comparisons.
      for (const rt::Rect& o : taken) EXPECT_FALSE(b.intersects(o)) << name << " overlaps another wheel";
      taken.push_back(b);
    }
    if (s.board.empty()) continue;
    rt::MovieClip* board = nullptr;
    // The board is found by the symbol it was made from, so its instance name does not matter.
    for (const auto& c : clip->children())
      if (auto* m = dynamic_cast<rt::MovieClip*>(c.get()); m && m->symbol().name == s.board) board = m;
    ASSERT_NE(board, nullptr) << s.symbol << " frame 2 has no " << s.board;
    // Keeps the cells' centres as plain points, keyed by piece index, because the clip that holds
    // the board is replaced before the pieces are measured.
    std::map<int, rt::Point> cellAt;
    for (size_t k = 0; k < s.pieces.size(); ++k) {
      auto* cell = board->child<rt::MovieClip>("m" + std::to_string(s.cellOf[k]));
      ASSERT_NE(cell, nullptr) << s.board << ".m" << s.cellOf[k];
      EXPECT_TRUE(shows(s.board, s.pieces[k].picture)) << s.board << " cells are not " << s.pieces[k].picture;
      cellAt[int(k)] = centre(*cell);
    }
    clip = show(s, 1);
    for (size_t k = 0; k < s.pieces.size(); ++k) {
      rt::Point piece = centre(*clip->childByName(s.pieces[k].name)), cell = cellAt[int(k)];
      // Half a unit allows for rounding in the art: an offset of 0.4 passes, 0.6 is reported as a
      // jump.
      EXPECT_NEAR(piece.x, cell.x, 0.5) << s.symbol << "." << s.pieces[k].name << " jumps to m" << s.cellOf[k];
      EXPECT_NEAR(piece.y, cell.y, 0.5) << s.symbol << "." << s.pieces[k].name << " jumps to m" << s.cellOf[k];
    }
  }
}

TEST_F(SocketArtTest, RewardsShowTheirItemAndAFingerCanTakeThem) {
  for (const SocketArt& s : sockets()) {
    if (s.reward.empty()) continue;
    // Looked up without a frame, so the two checks on its first and last frame can show that it
    // lies on exactly one.
    const rt::Placement* p = testing_support::placementNamed(testing_support::symbolNamed(s.symbol), s.reward);
    ASSERT_NE(p, nullptr) << s.symbol << "." << s.reward;
    EXPECT_EQ(p->firstFrame, s.rewardFrame) << s.symbol << "." << s.reward;
    EXPECT_EQ(p->lastFrame, s.rewardFrame) << s.symbol << "." << s.reward;
    // A reward's placed symbol wraps the item's picture, so the search goes inside it, whereas a
    // socket piece must be the picture's symbol itself.
    EXPECT_TRUE(shows(p->symbol, s.rewardItem)) << s.symbol << "." << s.reward << " is not " << s.rewardItem;
    rt::MovieClip* clip = show(s, s.rewardFrame);
    const rt::DisplayObject* reward = clip->childByName(s.reward);
    ASSERT_NE(reward, nullptr);
    rt::Rect b = reward->bounds(&runtime->stage());
    EXPECT_GE(std::min(b.width, b.height), kSocketFinger) << s.symbol << "." << s.reward;
    // The reverse of the rule for pieces: here the object must take the tap at its own centre,
    // with nothing above it.
    EXPECT_EQ(tappedChild(*clip, centre(*reward)), reward) << s.symbol << "." << s.reward << " is covered";
  }
}

}  // namespace
