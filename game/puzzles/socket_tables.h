// The seven multi-item sockets as data: where each takes its taps, what it
// needs first, its slots in the order they are tried (item, slot flag, the
// piece that shows it), its summary flag and hooks, and where the clip goes
// once complete. The socket (socket.h) plays the rules; the art contract
// test reads these rows too.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/inventory/combination_hooks.h"

namespace game {

struct SocketSlot {
  int item;
  const char* flag;   // set when the item is placed
  const char* piece;  // the child that shows it in place
  int pieceFrame = 0; // the frame the piece shows once placed; 0: it keeps its own
};

// A child sent to a frame before the pieces are shown.
struct PieceFrame {
  std::string piece;
  int frame;
};

// Where a clip goes: a label when one is given, otherwise a frame number.
struct SocketStage {
  int frame = 0;  // 0 with no label: nowhere
  const char* label = nullptr;
  bool play = false;
  explicit operator bool() const { return frame || label; }
};

struct SocketRow {
  const char* symbol;
  const char* hotspot;
  int frame;                       // the frame that holds the socket
  std::vector<const char*> needs;  // all set before the socket takes anything
  std::vector<SocketSlot> slots;   // tried in this order
  const char* summary;             // set once every slot is filled
  std::vector<Hook> hooks;         // called, in order, just before the summary flag is set
  SocketStage next;                // where a tap that completes the socket sends the clip
  SocketStage built{};             // where the build of a complete socket sends it (none: its host decides)
  std::vector<PieceFrame> layout{};  // set on every build, before the pieces
  int emptyFrame = 0;              // the frame of an empty slot's piece; 0: the piece is hidden
  bool counted = false;            // units of the stackable item 5, "numtext" on every tap
  bool testsEveryTap = false;      // the completion test also follows a tap that placed nothing

  bool ready() const;  // every flag in `needs` set
  bool complete() const;  // every slot flag set
};

std::span<const SocketRow> socketRows();
// The row of `symbol`, nullptr when it holds no socket.
const SocketRow* socketRow(const std::string& symbol);

}  // namespace game
