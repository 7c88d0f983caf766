// The art against the socket table the code plays: for every row, its
// hotspot and every piece it shows, hides or sets lie on the socket's frame
// as clips with the frames the row sends them to, and the labels of its
// stages exist. The pictures and the finger-sized taps are socket_art_test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/puzzles/socket_tables.h"
#include "tests/support/game_art.h"

namespace {

using testing_support::placementNamed;
using testing_support::symbolNamed;

void expectStage(const rt::Symbol& s, const game::SocketStage& stage) {
  if (stage.label) {
    EXPECT_TRUE(s.frameOf(stage.label)) << "no label " << stage.label;
  } else {
    EXPECT_LE(stage.frame, s.frames);
  }
}

// A piece the code sends to `frame` must be a clip that has it.
void expectPiece(const rt::Symbol& s, int onFrame, const std::string& piece, int frame) {
  const rt::Placement* p = placementNamed(s, piece, onFrame);
  ASSERT_NE(p, nullptr) << piece << " on frame " << onFrame;
  ASSERT_FALSE(p->symbol.empty()) << piece << " is a bare shape";
  if (frame) {
    EXPECT_GE(symbolNamed(p->symbol).frames, frame) << piece;
  }
}

TEST(SocketRowsArt, EveryRowFindsItsHotspotPiecesAndStagesInTheArt) {
  for (const game::SocketRow& row : game::socketRows()) {
    SCOPED_TRACE(row.symbol);
    const rt::Symbol& s = symbolNamed(row.symbol);
    const rt::Placement* hotspot = placementNamed(s, row.hotspot, row.frame);
    ASSERT_NE(hotspot, nullptr) << row.hotspot;
    EXPECT_FALSE(hotspot->symbol.empty()) << row.hotspot << " is a bare shape and cannot take taps";
    for (const game::PieceFrame& p : row.layout) expectPiece(s, row.frame, p.piece, p.frame);
    for (const game::SocketSlot& slot : row.slots) expectPiece(s, row.frame, slot.piece, std::max(slot.pieceFrame, row.emptyFrame));
    expectStage(s, row.next);
    if (row.built) expectStage(s, row.built);
  }
}

}  // namespace
