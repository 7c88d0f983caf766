#include "game/progress/step_commands.h"

#include "game/inventory/closeup_frames.h"
#include "game/puzzles/lock_tables.h"
#include "game/puzzles/socket_tables.h"

namespace game::progress {
namespace {

constexpr const char* kOuterBack = "tap @Symbol10_549.Down_btn";
constexpr const char* kInnerBack = "tap @Symbol79_747.Down_btn";
constexpr const char* kPanelBack = "tap panel.btn";

std::string icon(int item) { return "pannals.content.md" + std::to_string(item); }

void add(std::vector<std::string>& out, const std::string& line) {
  out.push_back(line);
  out.push_back("settle");
}

// The item whose icon opens a panel frame: the skull board opens with a held
// head while none is placed, then with the board itself.
int panelOpener(int frame, const Step& step, const State& state) {
  if (frame != closeup::kSkullBoard) return step.opensWith;
  if (state.has("anyskull_hit")) return 82;
  for (int head = closeup::kFirstHead; head <= closeup::kLastHead; ++head)
    if (state.held[size_t(head)] > 0) return head;
  return 0;
}

// Back out of `at` as far as the two views differ, then into `to`.
void go(std::vector<std::string>& out, const View& to, const Step& step, const State& state, Cursor& at) {
  View& v = at.view;
  if (v.panelFrame && v.panelFrame != to.panelFrame) {
    add(out, kPanelBack);
    v.panelFrame = 0;
    at.selected = 0;
  }
  if (to.panelFrame) {
    if (v.panelFrame != to.panelFrame) {
      int opener = panelOpener(to.panelFrame, step, state);
      out.push_back("reveal " + icon(opener));
      add(out, "tap " + icon(opener));
      v.panelFrame = to.panelFrame;
      at.selected = 0;
    }
    return;
  }
  const bool sameRoom = v.room == to.room;
  const bool sameArea = sameRoom && v.area == to.area;
  const bool sameInner = sameArea && v.inner == to.inner && v.innerArea == to.innerArea;
  size_t keep = 0;
  if (sameInner)
    while (keep < v.openers.size() && keep < to.openers.size() && v.openers[keep] == to.openers[keep]) ++keep;
  while (v.openers.size() > keep) {
    add(out, "tap @" + v.openers.back().host + ".Down_btn");
    v.openers.pop_back();
  }
  if (v.innerArea && !sameInner) {
    add(out, kInnerBack);
    v.innerArea = 0;
  }
  if (v.area && !sameArea) {
    add(out, kOuterBack);
    v.area = 0;
    v.inner.clear();
  }
  if (!sameRoom) {
    for (const std::string& arrow : walk(v.room, to.room)) add(out, arrow);
    v = View{.room = to.room, .container = to.container};
  }
  if (to.area && v.area != to.area) {
    add(out, "tap @" + to.container + ".m" + std::to_string(to.area));
    v.area = to.area;
  }
  v.container = to.container;
  v.inner = to.inner;
  if (to.innerArea && v.innerArea != to.innerArea) {
    add(out, "tap @" + to.inner + ".m" + std::to_string(to.innerArea));
    v.innerArea = to.innerArea;
  }
  for (size_t k = v.openers.size(); k < to.openers.size(); ++k) {
    add(out, "tap @" + to.openers[k].host + "." + to.openers[k].child);
    v.openers.push_back(to.openers[k]);
  }
}

}  // namespace

std::vector<std::string> commandsFor(const Step& step, const View& place, const State& state, Cursor& at) {
  std::vector<std::string> out;
  go(out, place, step, state, at);
  if (!out.empty()) at.selected = 0;  // a tap on the way (an arrow, a back button) deselects
  const std::string clip = "@" + step.clip + ".";
  if (step.item && at.selected != step.item) {  // a tap on a selected icon would deselect it
    out.push_back("reveal " + icon(step.item));
    add(out, "tap " + icon(step.item));
  }
  if (!step.target.empty()) {
    add(out, "tap " + clip + step.target);
    out.push_back("frames 1");
  }
  for (const std::string& move : step.moves) {
    if (move.rfind("wait ", 0) == 0) {
      out.push_back(move);
    } else if (move.rfind("drag ", 0) == 0) {
      const size_t gap = move.find(' ', 5);
      out.push_back("drag " + clip + move.substr(5, gap - 5) + " " + clip + move.substr(gap + 1));
    } else {
      add(out, "tap " + clip + move);
    }
  }
  if (!step.moves.empty() || step.kind == Kind::Escape) {  // the escape: the closing sequence, then the score
    out.push_back("settle");
    out.push_back(step.kind == Kind::Escape ? "frames 1" : "frames 4");
  }
  at.selected = 0;
  if (place.panelFrame)
    at.view.panelFrame = place.panelFrame;  // over the view it was opened in
  else
    at.view = afterStep(step, place, state);
  return out;
}

View afterStep(const Step& step, const View& place, const State& before) {
  View after = place;
  // A socket that is an inner area hands its zoom back once full.
  if (step.kind == Kind::Fill && place.innerArea) {
    State next = before;
    apply(step, next);
    const SocketRow* socket = socketRow(step.clip);
    if (socket && next.has(socket->summary)) after.innerArea = 0;
  }
  if (step.kind == Kind::Board && step.clip == "Symbol1_661") after.area = 0;
  if (step.kind == Kind::Drag) after.innerArea = 0;
  if (step.kind == Kind::Code) {
    const LockRow* lock = lockRow(step.clip);
    if (lock && lock->kind == LockKind::Area) after.innerArea = 0;
  }
  // A puzzle solved in a sub-close-up shuts it (the chooser's views stay open).
  if ((step.kind == Kind::Code || step.kind == Kind::Board) && !after.openers.empty() &&
      after.openers.back().host != "Symbol93_879")
    after.openers.pop_back();
  return after;
}

}  // namespace game::progress
