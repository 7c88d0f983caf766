/*
 * Takes items into the slots of a table row and moves the host clip on when every slot is filled.
 * build restores the look from the MyVar flags and arms the hotspot; tap then fills at most one
 * slot and passes to checkfun, which runs the hooks and go. No progress is kept in the object
 * itself, so the host can be rebuilt at any stage.
 */
#include "game/puzzles/socket.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {
namespace {
constexpr int kCountedItem = 5;
}

bool Socket::build() {
  host_.stop();
  if (row_.built && MyVar::flag(row_.summary)) {
    go(row_.built);
    return true;
  }
  // The layout comes before the slots because both may name the same child. In Symbol77_639, m5
  // first gets its start frame, then showPiece hides it or sends it to frame 3.
  for (const PieceFrame& p : row_.layout)
    if (auto* piece = host_.child<rt::MovieClip>(p.piece)) piece->gotoAndStop(p.frame);
  for (const SocketSlot& slot : row_.slots) showPiece(slot, MyVar::flag(slot.flag));
  host_.arm(row_.hotspot, [this] { tap(); });
  return false;
}

void Socket::tap() {
  auto keep = host_.shared_from_this();  // the next stage may change what holds the host
  if (!row_.ready()) {
    // A piece that belongs here but comes too early is answered with NotYet; anything else gets
    // the refusal for the held item.
    if (holdsPiece()) host_.refuse(Refusal::NotYet, pieces());
    else host_.refuseHeld(pieces());
    return;
  }
  const bool placed = row_.counted ? placeUnit() : placeSelected();
  if (!placed && !row_.counted) host_.refuseHeld(pieces());
  if (placed || row_.testsEveryTap) checkfun();
}

bool Socket::holdsPiece() const {
  Ads* root = Ads::of(host_);
  if (!root) return false;
  if (row_.counted) return root->inventory.selected(kCountedItem);
  for (const SocketSlot& slot : row_.slots)
    if (root->inventory.selected(slot.item)) return true;
  return false;
}

std::vector<std::string> Socket::pieces() const {
  std::vector<std::string> names;
  for (const SocketSlot& slot : row_.slots) names.emplace_back(slot.piece);
  return names;
}

bool Socket::placeSelected() {
  Ads* root = Ads::of(host_);
  if (!root) return false;
  for (const SocketSlot& slot : row_.slots) {
    if (!root->inventory.selected(slot.item)) continue;
    MyVar::setFlag(slot.flag, true);
    root->inventory.coomonremo();
    showPiece(slot, true);
    return true;
  }
  return false;
}

bool Socket::placeUnit() {
  Ads* root = Ads::of(host_);
  if (!root) return false;
  root->sound.playSound("numtext");
  if (!root->inventory.selected(kCountedItem) || MyVar::IconCount < 1) return false;
  for (const SocketSlot& slot : row_.slots) {
    // Slots of a counted socket share one item, so the flag alone tells which is free. In
    // Symbol215_546 the first unit sets shape1_hit, the second shape2_hit, and that completes the
    // row.
    if (MyVar::flag(slot.flag)) continue;
    MyVar::setFlag(slot.flag, true);
    showPiece(slot, true);
    root->inventory.spendUnitOf5();
    return true;
  }
  return false;
}

void Socket::checkfun() {
  if (!row_.complete()) return;
  if (Ads* root = Ads::of(host_))
    for (Hook hook : row_.hooks) combine(*root, hook);
  MyVar::setFlag(row_.summary, true);
  go(row_.next);
}

void Socket::showPiece(const SocketSlot& slot, bool placed) const {
  rt::DisplayObject* piece = host_.childByName(slot.piece);
  if (!piece) return;
  auto* clip = dynamic_cast<rt::MovieClip*>(piece);
  if (placed) {
    piece->setVisible(true);
    // A pieceFrame of 0 leaves the piece on the frame it already shows.
    if (clip && slot.pieceFrame) clip->gotoAndStop(slot.pieceFrame);
  } else if (row_.emptyFrame) {
    piece->setVisible(true);
    if (clip) clip->gotoAndStop(row_.emptyFrame);
  } else {
    piece->setVisible(false);
  }
}

void Socket::go(const SocketStage& stage) const {
  if (stage.label) {
    if (stage.play)
      host_.gotoAndPlay(stage.label);
    else
      host_.gotoAndStop(stage.label);
  } else if (stage.frame) {
    if (stage.play)
      host_.gotoAndPlay(stage.frame);
    else
      host_.gotoAndStop(stage.frame);
  }
}

}  // namespace game
