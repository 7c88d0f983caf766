/*
 * Chooses the next step a player can do and words it as four graded texts plus driver commands.
 * liveState and liveView turn the running game into the State and View that hintFor takes; hintFor
 * ranks the steps still needed by their distance from that view, then fills the tiers according to
 * the step's kind. The helpers above it word the place, the clue, the code and the moves as
 * catalog texts, with plain text as the fallback for what has no name. overlayCommands is separate
 * and lists the taps that clear the screens lying over a room.
 */
#include "game/progress/hint.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "game/puzzles/lock_tables.h"
#include "game/shell/ads.h"
#include "game/shell/zoom_table.h"
#include "game/state/my_var.h"
#include "runtime/movie_clip.h"

// GCC 12 at -O2 reports the temporaries of a braced list of placeholders as
// maybe used uninitialized where they are destroyed: a false positive (clang
// and the sanitizers find nothing there).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace game::progress {
namespace {

// One row of the name tables. Rooms and loose clips are found by key alone and leave area at 0;
// places need both key and area.
struct Named {
  const char* key;
  int area;
  const char* name;
};
// The rooms and places as the house shows them.
constexpr Named kRooms[] = {
    {.key = "main", .area = 0, .name = "room.main"},  {.key = "f1", .area = 0, .name = "room.f1"},
    {.key = "f2", .area = 0, .name = "room.f2"}, {.key = "f3", .area = 0, .name = "room.f3"},
    {.key = "f4", .area = 0, .name = "room.f4"},  {.key = "f5", .area = 0, .name = "room.f5"},
};
// Area numbers start again at 1 in each container, so neither column identifies a place alone.
// Outer and inner containers share this table: Symbol39_653 area 4 is the twin locks, and
// Symbol313_708 area 1 is the padlock seen inside a closer view.
constexpr Named kPlaces[] = {
    {.key = "Symbol26_123", .area = 1, .name = "place.flower_bed"},
    {.key = "Symbol26_123", .area = 2, .name = "place.sweet_box"},
    {.key = "Symbol26_123", .area = 3, .name = "place.high_hook"},
    {.key = "Symbol26_123", .area = 4, .name = "place.tool_shelf"},
    {.key = "Symbol26_123", .area = 5, .name = "place.chess_table"},
    {.key = "Symbol26_123", .area = 6, .name = "place.exit_panel"},
    {.key = "Symbol42_831", .area = 1, .name = "place.dark_niche"},
    {.key = "Symbol42_831", .area = 2, .name = "place.workbench"},
    {.key = "Symbol42_831", .area = 3, .name = "place.iron_gate"},
    {.key = "Symbol42_831", .area = 4, .name = "place.cupboard"},
    {.key = "Symbol42_831", .area = 5, .name = "place.side_table"},
    {.key = "Symbol42_831", .area = 6, .name = "place.jar_shelf"},
    {.key = "Symbol29_550", .area = 1, .name = "place.painting"},
    {.key = "Symbol29_550", .area = 2, .name = "place.legend"},
    {.key = "Symbol29_550", .area = 3, .name = "place.boarded_door"},
    {.key = "Symbol29_550", .area = 4, .name = "place.cabinet"},
    {.key = "Symbol29_550", .area = 5, .name = "place.wall_frame"},
    {.key = "Symbol29_550", .area = 6, .name = "place.wall_diagram"},
    {.key = "Symbol29_550", .area = 7, .name = "place.desk"},
    {.key = "Symbol29_550", .area = 8, .name = "place.statue"},
    {.key = "Symbol29_550", .area = 9, .name = "place.safe"},
    {.key = "Symbol29_550", .area = 10, .name = "place.round_door"},
    {.key = "Symbol39_653", .area = 1, .name = "place.floor_board"},
    {.key = "Symbol39_653", .area = 2, .name = "place.sink"},
    {.key = "Symbol39_653", .area = 3, .name = "place.idol_shelf"},
    {.key = "Symbol39_653", .area = 4, .name = "place.twin_locks"},
    {.key = "Symbol39_653", .area = 5, .name = "place.misted_mirror"},
    {.key = "Symbol39_653", .area = 6, .name = "place.hand_cabinet"},
    {.key = "Symbol39_653", .area = 7, .name = "place.token_box"},
    {.key = "Symbol39_653", .area = 8, .name = "place.machine_corner"},
    {.key = "Symbol39_653", .area = 9, .name = "place.mosaic"},
    {.key = "Symbol39_653", .area = 10, .name = "place.gear_box"},
    {.key = "Symbol39_653", .area = 11, .name = "place.glass_panel"},
    {.key = "Symbol28_505", .area = 1, .name = "place.idol_niche"},
    {.key = "Symbol28_505", .area = 2, .name = "place.bath_corner"},
    {.key = "Symbol28_505", .area = 3, .name = "place.coat_rack"},
    {.key = "Symbol28_505", .area = 4, .name = "place.strongbox"},
    {.key = "Symbol28_505", .area = 5, .name = "place.altar"},
    {.key = "Symbol28_505", .area = 6, .name = "place.locked_drawer"},
    {.key = "Symbol313_708", .area = 1, .name = "place.padlock"},
    {.key = "Symbol313_708", .area = 2, .name = "place.colour_lock"},
    {.key = "Symbol327_748", .area = 1, .name = "place.screwed_panel"},
    {.key = "Symbol327_748", .area = 2, .name = "place.gear_machine"},
};
// Clips that lie in a room itself, outside any zoomed place.
constexpr Named kLooseClips[] = {
    {.key = "Symbol166_246", .area = 0, .name = "place.fuse_box"},
    {.key = "Symbol270_535", .area = 0, .name = "place.upper_door"},
};

using rt::Text;
using Args = std::vector<rt::TextArg>;

Text say(const char* key, Args args = {}) { return Text::of(key, std::move(args)); }

// Gives an empty text for a clip that is not in the table, which is what whereIs tests for.
Text looseName(const std::string& clip) {
  for (const Named& n : kLooseClips)
    if (clip == n.key) return say(n.name);
  return {};
}

// "the sink in the Study", "the padlock at the twin locks in the Study".
Text whereIs(const View& v, const std::string& clip) {
  // Builds the phrase from the outside in: the outer area, then the inner one around it, then the
  // room. A view with area 4 of Symbol39_653 and inner area 1 of Symbol313_708 puts the padlock
  // and the twin locks into hint.where.inner, and that result goes into hint.where.in_room with
  // the room's name.
  const Text room = HintNames::room(v.room);
  Text at;
  if (v.area) at = say("hint.where.place", {{"place", HintNames::place(v.container, v.area)}});
  if (v.innerArea || (!v.inner.empty() && at.empty())) {
    const Text inner = HintNames::place(v.inner, v.innerArea);
    if (!inner.empty())
      at = at.empty() ? say("hint.where.place", {{"place", inner}}) : say("hint.where.inner", {{"inner", inner}, {"at", at}});
  }
  // Loose clips come last, so a clip's own name is used only when neither the outer nor the inner
  // area gave a text. If this gives nothing either, the room alone is the answer.
  if (at.empty() && !looseName(clip).empty()) at = say("hint.where.place", {{"place", looseName(clip)}});
  return at.empty() ? say("hint.where.room", {{"room", room}}) : say("hint.where.in_room", {{"at", at}, {"room", room}});
}

// Returns the index of the earliest row in model order that sets the flag, or -1 when no row does.
// Where several rows set one flag, clueAt therefore describes the first.
int firstSetter(const std::string& flag) {
  const auto& rows = steps();
  for (size_t i = 0; i < rows.size(); ++i)
    if (std::find(rows[i].sets.begin(), rows[i].sets.end(), flag) != rows[i].sets.end()) return int(i);
  return -1;
}

// Where a code's or a board's clue is: the place of the step that set the
// first of its needs found elsewhere.
Text clueAt(const Step& s, const View& place, const Places& places, const HintNames& names) {
  // The order of needs matters: the first flag that leads somewhere else decides the clue, and
  // later ones are not looked at.
  for (const std::string& f : s.needs) {
    int setter = firstSetter(f);
    if (setter < 0) continue;
    const Step& by = steps()[size_t(setter)];
    auto at = places.of(by);
    // A setter with no place in the art can't be described, and one in the very same view would
    // send the player to where the lock already is, so the search moves on to the next need.
    if (!at || *at == place) continue;
    // A clue inside the panel has no room to name, so it is described by the item that opens it.
    if (at->panelFrame) return say("hint.where.bag", {{"item", names.item(by.opensWith)}});
    // A clue that is an item: the note, where it was found.
    if (by.kind == Kind::Take && !by.gives.empty())
      return say("hint.clue.item_from", {{"item", names.item(by.gives.front())}, {"where", whereIs(*at, by.clip)}});
    return whereIs(*at, by.clip);
  }
  return say("hint.clue.unknown");
}

// A cell of a board as a player sees it: "row 2, column 3", "top left",
// "upper right"; a drag board's target as the way the ball goes.
Text cellInWords(const std::string& board, const std::string& move, bool compact = false) {
  // Nine cells, row by row from the top left, so m1 is cell.top_left and m6 is cell.right.
  static const char* const kGrid[] = {"cell.top_left",    "cell.top",    "cell.top_right",
                                      "cell.left",        "cell.middle", "cell.right",
                                      "cell.bottom_left", "cell.bottom", "cell.bottom_right"};
  // Six cells clockwise from the top, then the middle as m7.
  static const char* const kRing[] = {"cell.top",        "cell.upper_right", "cell.lower_right", "cell.bottom",
                                      "cell.lower_left", "cell.upper_left",  "cell.middle"};
  // Slot 0 is a filler so that the directions can be indexed from 1.
  static const char* const kStrokes[] = {"", "stroke.up", "stroke.right", "stroke.down", "stroke.left"};
  // The prefix is nine characters long, so atoi starts at the target's number. "drag m1 m3" gives
  // 3 - 1 = 2, which is stroke.right; a target outside m2 to m5 is shown as the raw move.
  if (move.rfind("drag m1 m", 0) == 0) {
    const int to = std::atoi(move.c_str() + 9) - 1;
    return to >= 1 && to <= 4 ? say(kStrokes[to]) : Text::plain(move);
  }
  // Anything that is not "m" followed by a number becomes 0, fails each range test below and comes
  // back as plain text.
  const int n = move.size() > 1 && move[0] == 'm' ? std::atoi(move.c_str() + 1) : 0;
  if (board == "swapBoard" && n >= 1 && n <= 9) return say(kGrid[n - 1]);
  if (board == "ringBoard" && n >= 1 && n <= 7) return say(kRing[n - 1]);
  // Five cells to a row, numbered from 1: m8 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so row 2,
  // column 3. The strings are built before the range check but used only for 1 to 25.
  const std::string row = std::to_string((n - 1) / 5 + 1), column = std::to_string((n - 1) % 5 + 1);
  if (n >= 1 && n <= 25)
    return compact ? Text::plain("(" + row + "," + column + ")")
                   : say("hint.board.row_column", {{"row", Text::plain(row)}, {"column", Text::plain(column)}});
  return Text::plain(move);
}

// Drops the "wait" entries, which are not cells. Left in, they would shift the pairs that
// movesInWords and the first move in hintFor read by position.
std::vector<Text> movesOf(const Step& s, bool compact = false) {
  std::vector<Text> moves;
  for (const std::string& m : s.moves)
    if (m.rfind("wait", 0) != 0) moves.push_back(cellInWords(s.clip, m, compact));
  return moves;
}

// The boards that move a piece by two taps (the piece, then where it goes)
// read as "A to B; C to D"; the ring slides a token by one tap.
Text movesInWords(const Step& s, bool compact = false) {
  const std::vector<Text> moves = movesOf(s, compact);
  // Only boards other than the ring are read in pairs; drags and the ring list each move by
  // itself.
  if (s.kind != Kind::Board || s.clip == "ringBoard") return rt::joinTexts(moves, say("hint.list.comma"));
  std::vector<Text> pairs;
  // Writing the bound as i + 1 keeps an empty list from wrapping round, as size() - 1 would. A
  // last move without a partner is left out.
  for (size_t i = 0; i + 1 < moves.size(); i += 2)
    pairs.push_back(say("hint.board.move", {{"from", moves[i]}, {"to", moves[i + 1]}}));
  return rt::joinTexts(pairs, say("hint.list.semicolon"));
}

// "7 4 5 2"; a lock of many cells names the ones to set: "cell 1 to 4, ..., every other cell at 0".
Text codeInWords(const Step& s) {
  // Returns an empty text when the clip has no lock row.
  const LockRow* lock = lockRow(s.clip);
  if (!lock) return {};
  std::string digits;
  std::vector<Text> cells;
  for (size_t w = 0; w < lock->solution.size(); ++w) {
    // The table counts positions from 1 while the player sees digits from 0, so a stored 8 5 6 3
    // is told as "7 4 5 2".
    const int digit = lock->solution[w] - 1;
    digits += (w ? " " : "") + std::to_string(digit);
    if (digit)
      cells.push_back(
          say("hint.code.cell", {{"cell", Text::plain(std::to_string(w + 1))}, {"digit", Text::plain(std::to_string(digit))}}));
  }
  // Above eight entries only the cells with a non-zero digit are listed, numbered from 1. hintFor
  // switches to the matching sentence at the same limit, so the two must change together.
  if (lock->solution.size() > 8) return say("hint.code.cells", {{"cells", rt::joinTexts(cells, say("hint.list.comma"))}});
  return Text::plain(digits);
}

}  // namespace

// A caption shown on frame n belongs to item n - 1: "item.rope" on frames 6 to 7 would fill slots
// 5 and 6 with "itemtext.rope". Frame 1 is skipped, since it would map to slot 0.
HintNames::HintNames(const rt::ArtLibrary& art) {
  const rt::Symbol* captions = art.symbol("ItemCaptions");
  // Slots 1 to 82 serve the item ids and slot 0 stays empty. Sizing comes before the early return,
  // so item() works the same when the art has no captions.
  items_.resize(83);
  if (!captions) return;
  // A caption names its key "item.<name>"; running text names the item by "itemtext.<name>".
  for (const rt::Layer& layer : captions->layers)
    for (const rt::Placement& p : layer.placements)
      if (p.primitive && p.primitive->kind == rt::PrimitiveKind::Text && p.primitive->source.key.rfind("item.", 0) == 0)
        for (int frame = p.firstFrame; frame <= p.lastFrame; ++frame)
          if (frame >= 2 && frame - 1 < int(items_.size()))
            items_[size_t(frame - 1)] = "itemtext." + p.primitive->source.key.substr(5);
}

Text HintNames::item(int id) const {
  // Must accept whatever id it gets, because hintFor asks for s.item before it looks at the step's
  // kind. An id out of range or without a caption reads as "item 7".
  if (id < 1 || id >= int(items_.size()) || items_[size_t(id)].empty()) return Text::plain("item " + std::to_string(id));
  return Text::of(items_[size_t(id)]);
}

Text HintNames::room(const std::string& label) {
  for (const Named& r : kRooms)
    if (label == r.key) return Text::of(r.name);
  // A label that is not in the table is shown as it stands.
  return Text::plain(label);
}

Text HintNames::place(const std::string& container, int area) {
  for (const Named& p : kPlaces)
    if (container == p.key && area == p.area) return Text::of(p.name);
  return {};
}

Hint hintFor(const State& state, const View& view, const Places& places, const HintNames& names, int selected) {
  Hint hint;
  const auto& rows = steps();
  // The needed steps that can be done now; the nearest to the player first,
  // then the model's own order.
  auto cost = [&](const Step& s) {
    // Must only be called for steps that have a place, since the result is dereferenced unchecked;
    // the loop below tests that first. From main, a step in f2 is two arrows away and costs 4 + 2
    // = 6, while a step in another panel frame costs 3, so anything in the current room is
    // preferred to both.
    auto at = places.of(s);
    if (at->panelFrame) return view.panelFrame == at->panelFrame ? 0 : 3;
    if (at->room != view.room) return 4 + int(walk(view.room, at->room).size());
    if (at->area != view.area) return 2;
    return *at == view ? 0 : 1;
  };
  int best = -1, bestCost = 0;
  for (int i : neededFrom(state)) {
    const Step& s = rows[size_t(i)];
    if (s.kind == Kind::Auto || !enabled(s, state) || !places.of(s))
      continue;  // an art without the place: no hint there
    // The strict comparison keeps the earlier step on a tie, which is what preserves the order
    // given by neededFrom.
    if (int c = cost(s); best < 0 || c < bestCost) best = i, bestCost = c;
  }
  // Nothing left to suggest: only the first tier has a text, step stays -1 and there are no
  // commands.
  if (best < 0) {
    hint.tiers = {say("hint.done"), {}, {}, {}};
    return hint;
  }
  hint.step = best;
  const Step& s = rows[size_t(best)];
  const View place = *places.of(s);
  const Text item = names.item(s.item);
  // A panel step that names no opening item is worded with item 82.
  const Text where = place.panelFrame ? say("hint.where.bag", {{"item", names.item(s.opensWith ? s.opensWith : 82)}})
                                      : whereIs(place, s.clip);
  const bool bag = place.panelFrame != 0;

  // The first two tiers depend only on the place; the last two depend on the kind of step.
  hint.tiers[0] = bag ? say("hint.t1.bag") : say("hint.t1.room", {{"room", HintNames::room(place.room)}});
  hint.tiers[1] = say(bag ? "hint.t2.open" : "hint.t2.look", {{"where", where}});
  switch (s.kind) {
    case Kind::Take: {
      // Needs a Take row to list at least one given item, as front() on an empty list is
      // undefined.
      const Text taken = names.item(s.gives.front());
      hint.tiers[2] = say("hint.take.t3", {{"item", taken}});
      hint.tiers[3] = say(bag ? "hint.take.t4_bag" : "hint.take.t4", {{"where", where}, {"item", taken}});
      break;
    }
    case Kind::Use:
    case Kind::Combine:
      hint.tiers[2] = say("hint.use.t3", {{"item", item}});
      hint.tiers[3] = say(bag ? "hint.use.t4_bag" : "hint.use.t4", {{"where", where}, {"item", item}});
      break;
    case Kind::Fill:
      hint.tiers[2] = say("hint.fill.t3", {{"item", item}});
      hint.tiers[3] = say("hint.fill.t4", {{"where", where}, {"item", item}});
      break;
    case Kind::Tap:
      hint.tiers[2] = say("hint.tap.t3");
      // A step with words of its own replaces the general sentence, and that text is given no
      // arguments.
      hint.tiers[3] = s.words ? say(s.words) : say("hint.tap.t4", {{"where", where}});
      break;
    case Kind::Look:
      hint.tiers[2] = say(bag ? "hint.look.t3_bag" : "hint.look.t3");
      hint.tiers[3] = s.words ? say(s.words)
                      : bag   ? say("hint.look.t4_bag", {{"item", names.item(s.opensWith)}})
                              : say("hint.look.t4", {{"where", where}});
      break;
    case Kind::Code:
      hint.tiers[2] = say("hint.code.t3", {{"clue", clueAt(s, place, places, names)}});
      hint.tiers[3] = say(lockRow(s.clip) && lockRow(s.clip)->wheels() > 8 ? "hint.code.t4_cells" : "hint.code.t4",
                          {{"where", where}, {"code", codeInWords(s)}});
      break;
    case Kind::Board: {
      const std::vector<Text> moves = movesOf(s);
      // The third tier gives away just the opening move. With fewer than two moves there is no
      // pair to show, so the whole list is used.
      const Text first =
          moves.size() >= 2 ? say("hint.board.first_move", {{"from", moves[0]}, {"to", moves[1]}}) : movesInWords(s);
      hint.tiers[2] = say("hint.board.t3", {{"clue", clueAt(s, place, places, names)}, {"move", first}});
      // The long board in (row,column) from the top left, so the answer fits its page.
      hint.tiers[3] = say(s.clip == "ringBoard"   ? "hint.board.t4_ring"
                          : s.clip == "swapBoard" ? "hint.board.t4_swap"
                                                  : "hint.board.t4_grid",
                          {{"moves", movesInWords(s, true)}});
      break;
    }
    case Kind::Drag:
      hint.tiers[2] = say("hint.drag.t3", {{"clue", clueAt(s, place, places, names)}});
      hint.tiers[3] = say("hint.drag.t4", {{"moves", movesInWords(s)}});
      break;
    case Kind::Escape:
      hint.tiers[2] = say("hint.escape.t3");
      hint.tiers[3] = say("hint.escape.t4", {{"where", where}});
      break;
    // Not reached, because the loop above skips Auto steps; listed so that the switch covers the
    // kind.
    case Kind::Auto:
      break;
  }
  // Commands only from a room: the title and the screens around it have no way there yet.
  const bool inRoom =
      std::any_of(std::begin(kRooms), std::end(kRooms), [&](const Named& r) { return view.room == r.key; });
  // Outside the rooms the tiers are still filled, but commands stays empty.
  if (inRoom) {
    Cursor at{.view = view, .selected = selected};
    hint.commands = commandsFor(s, place, state, at);
  }
  return hint;
}

State liveState(const Ads& root) {
  State state;
  // Copies only the flags the model knows about.
  for (const std::string& f : modelFlags())
    if (MyVar::flag(f)) state.set(f);
  // Each appearance of an id adds one, except that item 5 takes its amount from IconCount however
  // often it is listed. With the list 3, 5, 3 and an IconCount of 4, held[3] is 2 and held[5] is
  // 4. Ids outside the held array are ignored.
  for (int id : root.array)
    if (id >= 1 && id < int(state.held.size()))
      state.held[size_t(id)] = id == 5 ? int(MyVar::IconCount) : state.held[size_t(id)] + 1;
  return state;
}

namespace {
// Every clip of the tree under `at`, once.
void eachClip(rt::DisplayObject* at, const std::function<void(rt::MovieClip&)>& visit) {
  // Visits a clip before its children, so liveView collects openers from the outside in, the same
  // order Places::of builds. A null pointer fails both casts and is simply passed over.
  if (auto* clip = dynamic_cast<rt::MovieClip*>(at)) visit(*clip);
  if (auto* c = dynamic_cast<rt::Container*>(at))
    for (const auto& child : c->children()) eachClip(child.get(), visit);
}
}  // namespace

View liveView(Ads& root, const Places& places) {
  View v{.room = root.currentLabel(), .container = places.containerOf(root.currentLabel())};
  // Both numbers come from MyVar, with 0 meaning that no area is zoomed; the tree walk below adds
  // only the inner container and the openers.
  v.area = MyVar::TopCount;
  v.innerArea = MyVar::TopCount1;
  // Inner places and sub-close-ups lie only in a zoomed view: one walk of the tree finds them.
  if (v.area) {
    std::vector<Opener> open;
    eachClip(&root, [&](rt::MovieClip& clip) {
      const std::string& name = clip.symbol().name;
      for (const ZoomContainerRow& row : zoomContainers())
        if (row.level == ZoomLevel::Inner && row.symbol == name) v.inner = name;
      // The frame must match as well as the symbol, since one host can open different children:
      // Symbol93_879 on frame 2 has d1 open, on frame 3 d2.
      for (const Opener& o : openerClips())
        if (o.host == name && clip.currentFrame() == o.frame) open.push_back(o);
    });
    v.openers = open;
  }
  // On frame 1 the panel counts as closed, so panelFrame keeps its default.
  if (auto* panel = dynamic_cast<rt::MovieClip*>(root.childByName("panel")); panel && panel->currentFrame() > 1)
    v.panelFrame = panel->currentFrame();
  return v;
}

std::vector<std::string> overlayCommands(Ads& root) {
  std::vector<std::string> out;
  // The two overlays are tested independently and both may be up; the page is then cleared before
  // the offer. Each tap is followed by "settle" before the next command.
  if (auto* pages = dynamic_cast<rt::MovieClip*>(root.childByName("panel1")); pages && pages->currentFrame() > 1)
    out.insert(out.end(), {"tap @Symbol3copy2_471", "settle"});
  if (rt::DisplayObject* offer = root.childByName("watch_vid"); offer && offer->visible())
    out.insert(out.end(), {"tap watch_vid.vidNo_Btn", "settle"});
  return out;
}

}  // namespace game::progress
