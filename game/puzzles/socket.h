// Socket: the rules of a multi-item socket, held by the clip it lies in (the
// host), which keeps its own frames and hand-overs. Responsibilities:
//  - the build (the script of the socket's frame): a complete socket moves
//    on at once; otherwise the filled slots' pieces are shown, the others
//    hidden (or shown empty), and the hotspot is wired;
//  - a tap: nothing before the precondition; the first slot, in table order,
//    whose item is selected is filled (its flag set, the item consumed, its
//    piece shown); the counted socket takes one unit of item 5 per tap;
//  - the completion test: the hooks, the summary flag, the next stage.
// Everything it knows is in the flags: a socket built again shows exactly
// what was placed.
#pragma once

#include <string>
#include <vector>

#include "game/puzzles/socket_tables.h"
#include "game/hotspots/hotspot_clip.h"

namespace game {

class Socket {
 public:
  Socket(HotspotClip& host, const SocketRow& row) : host_(host), row_(row) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  const SocketRow& row() const { return row_; }
  // Stops the host; true when a complete socket sent it on (the caller's script is over).
  bool build();
  // The hotspot's tap handler.
  void tap();
  // The completion test.
  void checkfun();

 private:
  // Whether the selected item is one this socket takes.
  bool holdsPiece() const;
  // The children that show the slots: what a refusal shakes when the host is a zoom area.
  std::vector<std::string> pieces() const;
  // True when the tap filled a slot.
  bool placeSelected();
  bool placeUnit();
  void showPiece(const SocketSlot& slot, bool placed) const;
  void go(const SocketStage& stage) const;

  HotspotClip& host_;
  const SocketRow& row_;
};

}  // namespace game
