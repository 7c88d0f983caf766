// The rows of the progress model. Most come from the tables the game plays;
// the clips written one class each declare theirs next to their code and are
// collected from their binding list; the clue places and the few clips left
// (see tableClipSteps) are declared here, a row per step.
#include <algorithm>
#include <map>
#include <set>

#include "game/hotspots/pick_up_setup.h"
#include "game/hotspots/single_step_use.h"
#include "game/hotspots/use_item_classes.h"
#include "game/inventory/closeup_frames.h"
#include "game/inventory/combination_hooks.h"
#include "game/progress/clip_steps.h"
#include "game/progress/progress_model.h"
#include "game/puzzles/board_tables.h"
#include "game/puzzles/lock_tables.h"
#include "game/puzzles/socket_tables.h"

namespace game::progress {
namespace {

// What a clip needs before the player can reach it at all: the sub-close-ups
// and later stages that open only after some progress.
struct ClipReach {
  const char* clip;
  std::vector<std::string> needs;
};
const std::vector<ClipReach>& clipReach() {
  static const std::vector<ClipReach> rows = {
      {.clip = "Symbol142_847", .needs = {"allclick"}},    // the small box inside the opened cabinet
      {.clip = "Symbol1copy_868", .needs = {"click8"}},    // the chain, once the lever is pulled
      {.clip = "Symbol185_872", .needs = {"chain_hit"}},   // beyond the raised gate
      {.clip = "Symbol81_767", .needs = {"click15"}},      // the gear socket, once its cover is off
      {.clip = "Symbol331_755", .needs = {"screwdriver_hit"}},
      {.clip = "ringBoard", .needs = {"button_hit"}},
      {.clip = "swapBoard", .needs = {"yellow_hit"}},
      {.clip = "Symbol83_779", .needs = {"stick_hit"}},     // the hand cabinet's slots, propped open
      {.clip = "Symbol78_744", .needs = {"puzzle"}},       // the glass panel glows once the floor board is solved
  };
  return rows;
}

std::vector<std::string> reachNeeds(const std::string& clip) {
  for (const ClipReach& r : clipReach())
    if (clip == r.clip) return r.needs;
  return {};
}

// The clue a lock's code comes from, where its own table names none: the
// grid lock's note comes out of the gear machine.
const std::vector<ClipReach>& lockClues() {
  static const std::vector<ClipReach> rows = {{.clip = "Symbol96_613", .needs = {"clue2_taken"}}};
  return rows;
}

// The frames of the multi-step clips that offer pick-ups, and what puts the
// clip there. Single-step uses and locks are read from their own tables.
struct ShownWhen {
  const char* clip;
  int frame;
  std::vector<std::string> needs;
};
const std::vector<ShownWhen>& shownWhen() {
  static const std::vector<ShownWhen> rows = {
      {.clip = "Symbol45_126", .frame = 41, .needs = {"shavel_hit"}},
      {.clip = "Symbol46_137", .frame = 20, .needs = {"click16"}},
      {.clip = "Symbol60_552", .frame = 1, .needs = {"allclick"}},
      {.clip = "Symbol63copy_725", .frame = 16, .needs = {"eduki1_hit"}},
      {.clip = "Symbol63copy_725", .frame = 34, .needs = {"eduki2_hit"}},
      {.clip = "Symbol85_696", .frame = 43, .needs = {"waters_hit"}},
      {.clip = "Symbol84_807", .frame = 8, .needs = {"chessdone"}},
      {.clip = "Symbol83_779", .frame = 37, .needs = {"hand_hit"}},
      {.clip = "Symbol92_858", .frame = 39, .needs = {"mug_hit"}},
      {.clip = "Symbol158_221", .frame = 2, .needs = {"click9"}},
      {.clip = "Symbol164_236", .frame = 2, .needs = {"click11"}},
      {.clip = "Symbol165_239", .frame = 2, .needs = {"skull1s_hit"}},
      {.clip = "Symbol2copy5_252", .frame = 2, .needs = {"click14"}},
      {.clip = "Symbol288_834", .frame = 64, .needs = {"click6"}},
      {.clip = "Symbol48_541", .frame = 8, .needs = {"crowdone"}},
      {.clip = "Symbol61_655", .frame = 11, .needs = {"click1"}},
      {.clip = "Symbol80_752", .frame = 4, .needs = {"done1"}},
      {.clip = "Symbol82_749", .frame = 2, .needs = {"click3"}},
      {.clip = "Symbol81_767", .frame = 4, .needs = {"wheel_hit"}},
      {.clip = "Symbol55_589", .frame = 17, .needs = {"magnet_hit"}},
  };
  return rows;
}

// The steps of the clips that are rows of a family's table or that sit
// outside the rooms' spots, a row per step. (The clips written one class each
// declare theirs next to their code: boundClipSteps.) The clue places are rows
// of the look families, whose tables hold the flag but no sentence; the gate's
// handle is a step of the ending's own sequence; the lantern and the lids in
// the bag are plain pick-up clips whose first tap is a lid, not a pick-up.
// Each group goes in before the first row of a clip of its room: the route
// takes the first of equally near steps, so this order decides a hint.
struct TableSteps {
  const char* before;  // nullptr: after all
  std::vector<Step> rows;
};
std::vector<TableSteps> tableClipSteps() {
  using K = Kind;
  return {
      {.before = "Symbol288_834",
       .rows = {{.kind = K::Take, .clip = "Symbol185_872", .target = "val", .needs = {"chain_hit"},
                 .sets = {"val_taken"}, .gives = {68}}}},
      {.before = "Symbol162_223",
       .rows = {{.kind = K::Look, .clip = "Symbol13_562", .frame = 2, .sets = {"hint7"},
                 .words = "step.painting"},
                {.kind = K::Look, .clip = "Symbol19_608", .frame = 2, .sets = {"hint6"},
                 .words = "step.wall_diagram"},
                {.kind = K::Look, .clip = "Symbol14_564", .frame = 2, .sets = {"hint9"},
                 .words = "step.carving"}}},
      {.before = "Symbol329_768",
       .rows = {{.kind = K::Look, .clip = "Symbol78_744", .sets = {"hint5"},
                 .words = "step.glass_panel"},
                {.kind = K::Look, .clip = "Symbol86_801", .sets = {"hint8"},
                 .words = "step.mosaic"},
                {.kind = K::Tap, .clip = "Symbol82_749", .target = "w2", .sets = {"click3"},
                 .words = "step.lantern"}}},
      {.before = nullptr,
       .rows = {{.kind = K::Tap, .clip = "Symbol158_221", .target = "w2", .sets = {"click9"},
                 .words = "step.pot_lid"},
                {.kind = K::Tap, .clip = "Symbol164_236", .target = "w2", .sets = {"click11"},
                 .words = "step.bottle_cork"},
                {.kind = K::Tap, .clip = "Symbol2copy5_252", .target = "w2", .sets = {"click14"},
                 .words = "step.pots_lid"}}},
  };
}

// The clips' own rows and the table clips' rows in one order.
std::vector<Step> clipSteps() {
  std::vector<TableSteps> groups = tableClipSteps();
  std::vector<Step> out;
  auto insertGroups = [&](const char* clip) {
    for (TableSteps& g : groups)
      if (!g.rows.empty() && (clip ? g.before && clip == std::string(g.before) : true)) {
        for (Step& s : g.rows) out.push_back(std::move(s));
        g.rows.clear();
      }
  };
  for (Step& s : boundClipSteps()) {
    insertGroups(s.clip.c_str());
    out.push_back(std::move(s));
  }
  insertGroups(nullptr);
  return out;
}

// The moves that solve each board from its start layout: cells tapped in order.
struct BoardMoves {
  const char* board;
  std::vector<std::string> moves;
};
std::vector<std::string> cellTaps(std::initializer_list<int> cells, int pairWaitMs) {
  std::vector<std::string> moves;
  int n = 0;
  for (int c : cells) {
    moves.push_back("m" + std::to_string(c));
    if (pairWaitMs && ++n % 2 == 0) moves.push_back("wait " + std::to_string(pairWaitMs));
  }
  return moves;
}
const std::vector<BoardMoves>& boardMoves() {
  static const std::vector<BoardMoves> rows = {
      {.board = "Symbol1_661",
       .moves = cellTaps({7, 2, 2, 1, 1, 2, 2, 7, 8, 3, 3, 2, 2, 3, 3, 4, 4, 9, 10, 15,
                          15, 14, 14, 13, 18, 17, 25, 20, 20, 15, 15, 10, 10, 15, 15, 14, 14, 19},
                         400)},
      {.board = "swapBoard", .moves = cellTaps({1, 2, 2, 5, 5, 8, 8, 9, 7, 8, 5, 8}, 0)},
      {.board = "ringBoard", .moves = cellTaps({1, 2, 7, 3, 4, 5, 7, 3, 4, 7, 6, 1, 2, 3, 7}, 0)},
  };
  return rows;
}

// The close-up panel's frames that hold a clip of the model, and so the item
// whose icon opens them (the skull board opens with a head or the board itself).
struct PanelClip {
  const char* clip;
  int frame;
};
constexpr PanelClip kPanelClips[] = {
    {.clip = "Symbol157copy_219", .frame = 2}, {.clip = "Symbol158_221", .frame = 3},
    {.clip = "Symbol164_236", .frame = 5},     {.clip = "Symbol165_239", .frame = 6},
    {.clip = "Symbol167_248", .frame = 10},    {.clip = "Symbol2copy5_252", .frame = 11},
    {.clip = "Symbol199copy_254", .frame = 12}, {.clip = "Symbol126copy_256", .frame = 13},
};

std::vector<Step> buildSteps() {
  std::vector<Step> out;
  using K = Kind;

  // The pick-ups. A taken flag offered in two places (the statue's hands
  // before and after the magnet) is one step per place.
  const auto& singles = singleStepRows();
  for (const PickUpRow& row : pickUpRows()) {
    Step s{.kind = K::Take, .clip = row.clip, .target = row.object, .frame = row.frame, .sets = {row.taken},
           .gives = {row.item}};
    for (const SingleStepRow& u : singles)
      if (row.clip == std::string(u.symbol) && row.frame == u.inputOnFrame + 1) s.needs.push_back(u.hitFlag);
    if (const LockRow* lock = lockRow(row.clip); lock && row.frame == lock->rewardFrame())
      s.needs.push_back(lock->solved);
    for (const ShownWhen& w : shownWhen())
      if (row.clip == std::string(w.clip) && row.frame == w.frame)
        s.needs.insert(s.needs.end(), w.needs.begin(), w.needs.end());
    switch (row.extra) {
      case PickUpExtra::FiveHands: s.gives = {25, 26, 27, 28, 29}; break;
      case PickUpExtra::KeyBack: s.gives.push_back(47); break;
      case PickUpExtra::Hook:
      case PickUpExtra::HookFirst: s.drops.push_back(row.hookItem); break;
      case PickUpExtra::BoardDone:
        s.sets.push_back("anyskull_hit");
        s.drops.push_back(row.hookItem);
        break;
      default: break;
    }
    out.push_back(std::move(s));
  }

  // The single-step uses.
  for (const SingleStepRow& u : singles) {
    Step s{.kind = K::Use, .clip = u.symbol, .target = u.target, .item = u.item, .sets = {u.hitFlag},
     .consumes = {u.item}};
    if (u.precondition) s.needs.push_back(u.precondition);
    if (u.passage == Passage::GateBeyond) s.moves = {"mm"};  // through to what lies beyond
    out.push_back(std::move(s));
  }

  // The sockets: a slot per item, then the full socket follows by itself.
  for (const SocketRow& row : socketRows()) {
    Step full{.kind = K::Auto, .clip = row.symbol, .sets = {row.summary}};
    for (const SocketSlot& slot : row.slots) {
      Step s{.kind = K::Fill, .clip = row.symbol, .target = row.hotspot, .item = slot.item, .frame = row.frame,
             .sets = {slot.flag}, .consumes = {slot.item}};
      for (const char* f : row.needs) s.needs.push_back(f);
      // Two slots for one stackable item fill in order.
      if (!full.needs.empty() && out.back().item == slot.item) s.needs.push_back(full.needs.back());
      full.needs.push_back(slot.flag);
      out.push_back(std::move(s));
    }
    for (Hook h : row.hooks) full.drops.push_back(kHooks[size_t(h)].item);
    out.push_back(std::move(full));
  }
  // A head on the skull board turns it into an item of its own once the panel shuts.
  for (int k = 1; k <= 5; ++k)
    out.push_back({.kind = K::Auto, .clip = "Symbol165_239", .needs = {"skull" + std::to_string(k) + "_hit"},
                   .sets = {"anyskull_hit"}, .gives = {82}});

  // The number locks: a tap opens a close-up lock; each wheel turns from 0.
  for (const LockRow& lock : lockRows()) {
    Step s{.kind = K::Code, .clip = lock.symbol, .frame = lock.kind == LockKind::Area ? 2 : 0, .sets = {lock.solved}};
    for (const char* f : lock.needs) s.needs.push_back(f);
    if (lock.kind == LockKind::SocketStage)
      if (const SocketRow* socket = socketRow(lock.symbol)) s.needs.push_back(socket->summary);
    for (const ClipReach& clue : lockClues())
      if (s.clip == clue.clip) s.needs.insert(s.needs.end(), clue.needs.begin(), clue.needs.end());
    if (lock.kind == LockKind::CloseUp) s.target = "w2";
    for (int w = 1; w <= lock.wheels(); ++w)
      for (int k = 1; k < lock.solution[size_t(w - 1)]; ++k) s.moves.push_back(wheelName(w));
    if (lock.clearsClue) s.drops.push_back(78);
    out.push_back(std::move(s));
  }

  // The boards.
  for (const BoardRow* board : boardRows()) {
    Step s{.kind = K::Board, .clip = board->symbol, .needs = {flagName(board->precondition)},
           .sets = {flagName(board->solved)}};
    for (const BoardMoves& m : boardMoves())
      if (m.board == std::string(board->symbol)) s.moves = m.moves;
    out.push_back(std::move(s));
  }

  for (Step& s : clipSteps()) out.push_back(std::move(s));

  // The notes read in the bag.
  for (const closeup::ClueFrame& clue : closeup::kClueFrames)
    for (const closeup::ItemFrame& f : closeup::kItemFrames)
      if (f.frame == clue.frame)
        out.push_back({.kind = K::Look, .clip = "sdfdsfds_213", .frame = clue.frame, .sets = {flagName(clue.seen)},
                       .opensWith = f.item});

  // Every step also needs what opens its clip; a close-up's the item that opens it.
  for (Step& s : out) {
    for (const std::string& f : reachNeeds(s.clip))
      if (std::find(s.sets.begin(), s.sets.end(), f) == s.sets.end()) s.needs.push_back(f);
    for (const PanelClip& p : kPanelClips)
      if (s.clip == p.clip && p.frame != closeup::kSkullBoard)
        for (const closeup::ItemFrame& f : closeup::kItemFrames)
          if (f.frame == p.frame) s.opensWith = f.item;
  }

  // The way out: back at the iron gate with the valve handle fitted.
  out.push_back({.kind = K::Escape, .clip = "Symbol185_872", .needs = {"vall_hit"}, .sets = {kEndingFlag}});
  return out;
}

}  // namespace

const std::vector<Step>& steps() {
  static const std::vector<Step> rows = buildSteps();
  return rows;
}

int escapeStep() { return int(steps().size()) - 1; }

}  // namespace game::progress
