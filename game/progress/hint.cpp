#include "game/progress/hint.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "game/puzzles/lock_tables.h"
#include "game/shell/ads.h"
#include "game/shell/zoom_table.h"
#include "game/state/my_var.h"
#include "runtime/movie_clip.h"

namespace game::progress {
namespace {

struct Named {
  const char* key;
  int area;
  const char* name;
};
// The rooms and places as the house shows them.
constexpr Named kRooms[] = {
    {.key = "main", .area = 0, .name = "Hall"},  {.key = "f1", .area = 0, .name = "Workshop"},
    {.key = "f2", .area = 0, .name = "Gallery"}, {.key = "f3", .area = 0, .name = "Study"},
    {.key = "f4", .area = 0, .name = "Shrine"},  {.key = "f5", .area = 0, .name = "Storeroom"},
};
constexpr Named kPlaces[] = {
    {.key = "Symbol26_123", .area = 1, .name = "flower bed"},
    {.key = "Symbol26_123", .area = 2, .name = "sweet box"},
    {.key = "Symbol26_123", .area = 3, .name = "high hook"},
    {.key = "Symbol26_123", .area = 4, .name = "tool shelf"},
    {.key = "Symbol26_123", .area = 5, .name = "chess table"},
    {.key = "Symbol26_123", .area = 6, .name = "exit panel"},
    {.key = "Symbol42_831", .area = 1, .name = "dark niche"},
    {.key = "Symbol42_831", .area = 2, .name = "workbench"},
    {.key = "Symbol42_831", .area = 3, .name = "iron gate"},
    {.key = "Symbol42_831", .area = 4, .name = "cupboard"},
    {.key = "Symbol42_831", .area = 5, .name = "side table"},
    {.key = "Symbol42_831", .area = 6, .name = "jar shelf"},
    {.key = "Symbol29_550", .area = 1, .name = "painting"},
    {.key = "Symbol29_550", .area = 2, .name = "legend"},
    {.key = "Symbol29_550", .area = 3, .name = "boarded door"},
    {.key = "Symbol29_550", .area = 4, .name = "cabinet"},
    {.key = "Symbol29_550", .area = 5, .name = "wall frame"},
    {.key = "Symbol29_550", .area = 6, .name = "wall diagram"},
    {.key = "Symbol29_550", .area = 7, .name = "desk"},
    {.key = "Symbol29_550", .area = 8, .name = "statue"},
    {.key = "Symbol29_550", .area = 9, .name = "safe"},
    {.key = "Symbol29_550", .area = 10, .name = "round door"},
    {.key = "Symbol39_653", .area = 1, .name = "floor board"},
    {.key = "Symbol39_653", .area = 2, .name = "sink"},
    {.key = "Symbol39_653", .area = 3, .name = "idol shelf"},
    {.key = "Symbol39_653", .area = 4, .name = "twin locks"},
    {.key = "Symbol39_653", .area = 5, .name = "misted mirror"},
    {.key = "Symbol39_653", .area = 6, .name = "hand cabinet"},
    {.key = "Symbol39_653", .area = 7, .name = "token box"},
    {.key = "Symbol39_653", .area = 8, .name = "machine corner"},
    {.key = "Symbol39_653", .area = 9, .name = "mosaic"},
    {.key = "Symbol39_653", .area = 10, .name = "gear box"},
    {.key = "Symbol39_653", .area = 11, .name = "glass panel"},
    {.key = "Symbol28_505", .area = 1, .name = "idol niche"},
    {.key = "Symbol28_505", .area = 2, .name = "bath corner"},
    {.key = "Symbol28_505", .area = 3, .name = "coat rack"},
    {.key = "Symbol28_505", .area = 4, .name = "strongbox"},
    {.key = "Symbol28_505", .area = 5, .name = "altar"},
    {.key = "Symbol28_505", .area = 6, .name = "locked drawer"},
    {.key = "Symbol313_708", .area = 1, .name = "padlock"},
    {.key = "Symbol313_708", .area = 2, .name = "colour lock"},
    {.key = "Symbol327_748", .area = 1, .name = "screwed panel"},
    {.key = "Symbol327_748", .area = 2, .name = "gear machine"},
};
// Clips that lie in a room itself, outside any zoomed place.
constexpr Named kLooseClips[] = {
    {.key = "Symbol166_246", .area = 0, .name = "fuse box"},
    {.key = "Symbol270_535", .area = 0, .name = "upper door"},
};

std::string looseName(const std::string& clip) {
  for (const Named& n : kLooseClips)
    if (clip == n.key) return n.name;
  return "";
}

// "the sink in the Study", "the padlock at the twin locks in the Study".
std::string whereIs(const View& v, const std::string& clip) {
  const std::string room = HintNames::room(v.room);
  std::string at;
  if (v.area) at = "the " + HintNames::place(v.container, v.area);
  if (v.innerArea || (!v.inner.empty() && at.empty())) {
    const std::string inner = HintNames::place(v.inner, v.innerArea);
    if (!inner.empty()) at = "the " + inner + (at.empty() ? "" : " at " + at);
  }
  if (at.empty() && !looseName(clip).empty()) at = "the " + looseName(clip);
  return at.empty() ? "the " + room : at + " in the " + room;
}

int firstSetter(const std::string& flag) {
  const auto& rows = steps();
  for (size_t i = 0; i < rows.size(); ++i)
    if (std::find(rows[i].sets.begin(), rows[i].sets.end(), flag) != rows[i].sets.end()) return int(i);
  return -1;
}

// Where a code's or a board's clue is: the place of the step that set the
// first of its needs found elsewhere.
std::string clueAt(const Step& s, const View& place, const Places& places, const HintNames& names) {
  for (const std::string& f : s.needs) {
    int setter = firstSetter(f);
    if (setter < 0) continue;
    const Step& by = steps()[size_t(setter)];
    auto at = places.of(by);
    if (!at || *at == place) continue;
    if (at->panelFrame) return "the " + names.item(by.opensWith) + " in your bag";
    // A clue that is an item: the note, where it was found.
    if (by.kind == Kind::Take && !by.gives.empty())
      return "the " + names.item(by.gives.front()) + " from " + whereIs(*at, by.clip);
    return whereIs(*at, by.clip);
  }
  return "somewhere you have already looked";
}

std::string joined(const std::vector<std::string>& parts, const std::string& gap) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : gap) + p;
  return out;
}

// A cell of a board as a player sees it: "row 2, column 3", "top left",
// "upper right"; a drag board's target as the way the ball goes.
std::string cellInWords(const std::string& board, const std::string& move, bool compact = false) {
  static const char* const kGrid[] = {"top left", "top",         "top right", "left",        "middle",
                                      "right",    "bottom left", "bottom",    "bottom right"};
  static const char* const kRing[] = {"top",        "upper right", "lower right", "bottom",
                                      "lower left", "upper left",  "middle"};
  static const char* const kStrokes[] = {"", "up", "right", "down", "left"};
  if (move.rfind("drag m1 m", 0) == 0) {
    const int to = std::atoi(move.c_str() + 9) - 1;
    return to >= 1 && to <= 4 ? kStrokes[to] : move;
  }
  const int n = move.size() > 1 && move[0] == 'm' ? std::atoi(move.c_str() + 1) : 0;
  if (board == "swapBoard" && n >= 1 && n <= 9) return kGrid[n - 1];
  if (board == "ringBoard" && n >= 1 && n <= 7) return kRing[n - 1];
  const std::string row = std::to_string((n - 1) / 5 + 1), column = std::to_string((n - 1) % 5 + 1);
  if (n >= 1 && n <= 25) return compact ? "(" + row + "," + column + ")" : "row " + row + ", column " + column;
  return move;
}

std::vector<std::string> movesOf(const Step& s, bool compact = false) {
  std::vector<std::string> moves;
  for (const std::string& m : s.moves)
    if (m.rfind("wait", 0) != 0) moves.push_back(cellInWords(s.clip, m, compact));
  return moves;
}

// The boards that move a piece by two taps (the piece, then where it goes)
// read as "A to B; C to D"; the ring slides a token by one tap.
std::string movesInWords(const Step& s, bool compact = false) {
  const std::vector<std::string> moves = movesOf(s, compact);
  if (s.kind != Kind::Board || s.clip == "ringBoard") return joined(moves, ", ");
  std::vector<std::string> pairs;
  for (size_t i = 0; i + 1 < moves.size(); i += 2) pairs.push_back(moves[i] + " to " + moves[i + 1]);
  return joined(pairs, "; ");
}

// "7 4 5 2"; a lock of many cells names the ones to set: "cell 1 to 4, ..., every other at 0".
std::string codeInWords(const Step& s) {
  const LockRow* lock = lockRow(s.clip);
  if (!lock) return "";
  std::vector<std::string> digits, cells;
  for (size_t w = 0; w < lock->solution.size(); ++w) {
    const int digit = lock->solution[w] - 1;
    digits.push_back(std::to_string(digit));
    if (digit) cells.push_back("cell " + std::to_string(w + 1) + " to " + std::to_string(digit));
  }
  if (lock->solution.size() > 8) return joined(cells, ", ") + ", every other cell at 0";
  return joined(digits, " ");
}

}  // namespace

HintNames::HintNames(const rt::ArtLibrary& art) {
  const rt::Symbol* captions = art.symbol("ItemCaptions");
  items_.resize(83);
  if (!captions) return;
  for (const rt::Layer& layer : captions->layers)
    for (const rt::Placement& p : layer.placements)
      if (p.primitive && p.primitive->kind == rt::PrimitiveKind::Text)
        for (int frame = p.firstFrame; frame <= p.lastFrame; ++frame)
          if (frame >= 2 && frame - 1 < int(items_.size())) items_[size_t(frame - 1)] = p.primitive->text;
}

std::string HintNames::item(int id) const {
  if (id < 1 || id >= int(items_.size()) || items_[size_t(id)].empty()) return "item " + std::to_string(id);
  std::string name = items_[size_t(id)];
  if (!name.empty()) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string HintNames::room(const std::string& label) {
  for (const Named& r : kRooms)
    if (label == r.key) return r.name;
  return label;
}

std::string HintNames::place(const std::string& container, int area) {
  for (const Named& p : kPlaces)
    if (container == p.key && area == p.area) return p.name;
  return "";
}

Hint hintFor(const State& state, const View& view, const Places& places, const HintNames& names, int selected) {
  Hint hint;
  const auto& rows = steps();
  // The needed steps that can be done now; the nearest to the player first,
  // then the model's own order.
  auto cost = [&](const Step& s) {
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
    if (int c = cost(s); best < 0 || c < bestCost) best = i, bestCost = c;
  }
  if (best < 0) {
    hint.tiers = {"There is nothing left to do: the way out is behind you.", "", "", ""};
    return hint;
  }
  hint.step = best;
  const Step& s = rows[size_t(best)];
  const View place = *places.of(s);
  const std::string item = names.item(s.item);
  const std::string where =
      place.panelFrame ? "the " + names.item(s.opensWith ? s.opensWith : 82) + " in your bag" : whereIs(place, s.clip);

  hint.tiers[0] = place.panelFrame ? "Something in your bag deserves a closer look."
                                   : "There is something to do in the " + HintNames::room(place.room) + ".";
  hint.tiers[1] = place.panelFrame ? "Open " + where + "." : "Look at " + where + ".";
  switch (s.kind) {
    case Kind::Take:
      hint.tiers[2] = "Take the " + names.item(s.gives.front()) + ".";
      hint.tiers[3] = (place.panelFrame ? "Open " + where + " and tap the " : "At " + where + ", tap the ") +
                      names.item(s.gives.front()) + ".";
      break;
    case Kind::Use:
    case Kind::Combine:
      hint.tiers[2] = "You need the " + item + " there.";
      hint.tiers[3] = place.panelFrame
                          ? "Open " + where + ", select the " + item + " in the bar and tap it on the close-up."
                          : "Select the " + item + " in the bar, then tap it on " + where + ".";
      break;
    case Kind::Fill:
      hint.tiers[2] = "The " + item + " fits in there.";
      hint.tiers[3] = "Select the " + item + " in the bar, then tap its slot at " + where + ".";
      break;
    case Kind::Tap:
      hint.tiers[2] = "Something there moves with a tap.";
      hint.tiers[3] = s.words ? s.words : "Tap what can be opened or pressed at " + where + ".";
      break;
    case Kind::Look:
      hint.tiers[2] = place.panelFrame ? "Read it." : "Take a good look at it: remember what you see.";
      hint.tiers[3] = s.words            ? s.words
                      : place.panelFrame ? "Tap the " + names.item(s.opensWith) + " in the bar to read it."
                                         : "Zoom into " + where + " and look.";
      break;
    case Kind::Code:
      hint.tiers[2] = "The code is on " + clueAt(s, place, places, names) + ".";
      hint.tiers[3] = (lockRow(s.clip) && lockRow(s.clip)->wheels() > 8 ? "At " + where + ", set "
                                                                        : "Set the wheels at " + where + " to ") +
                      codeInWords(s) + ".";
      break;
    case Kind::Board: {
      const std::vector<std::string> moves = movesOf(s);
      hint.tiers[2] = "The layout comes from " + clueAt(s, place, places, names) + ". First move: " +
                      (moves.size() >= 2 ? "from " + moves[0] + " to " + moves[1] : movesInWords(s)) + ".";
      // The long board in (row,column) from the top left, so the answer fits its page.
      hint.tiers[3] = "From its first layout, " +
                      std::string(s.clip == "ringBoard"   ? "tap in turn: "
                                  : s.clip == "swapBoard" ? "move "
                                                          : "move (row,column) from the top left: ") +
                      movesInWords(s, true) + ".";
      break;
    }
    case Kind::Drag:
      hint.tiers[2] = "The order of the strokes comes from " + clueAt(s, place, places, names) + ".";
      hint.tiers[3] = "Drag the ball from the middle each time: " + movesInWords(s) + ".";
      break;
    case Kind::Escape:
      hint.tiers[2] = "The way out is ready.";
      hint.tiers[3] = "Go back to " + where + " and step through.";
      break;
    case Kind::Auto:
      break;
  }
  // Commands only from a room: the title and the screens around it have no way there yet.
  const bool inRoom =
      std::any_of(std::begin(kRooms), std::end(kRooms), [&](const Named& r) { return view.room == r.key; });
  if (inRoom) {
    Cursor at{.view = view, .selected = selected};
    hint.commands = commandsFor(s, place, state, at);
  }
  return hint;
}

State liveState(const Ads& root) {
  State state;
  for (const std::string& f : modelFlags())
    if (MyVar::flag(f)) state.set(f);
  for (int id : root.array)
    if (id >= 1 && id < int(state.held.size()))
      state.held[size_t(id)] = id == 5 ? int(MyVar::IconCount) : state.held[size_t(id)] + 1;
  return state;
}

namespace {
// Every clip of the tree under `at`, once.
void eachClip(rt::DisplayObject* at, const std::function<void(rt::MovieClip&)>& visit) {
  if (auto* clip = dynamic_cast<rt::MovieClip*>(at)) visit(*clip);
  if (auto* c = dynamic_cast<rt::Container*>(at))
    for (const auto& child : c->children()) eachClip(child.get(), visit);
}
}  // namespace

View liveView(Ads& root, const Places& places) {
  View v{.room = root.currentLabel(), .container = places.containerOf(root.currentLabel())};
  v.area = MyVar::TopCount;
  v.innerArea = MyVar::TopCount1;
  // Inner places and sub-close-ups lie only in a zoomed view: one walk of the tree finds them.
  if (v.area) {
    std::vector<Opener> open;
    eachClip(&root, [&](rt::MovieClip& clip) {
      const std::string& name = clip.symbol().name;
      for (const ZoomContainerRow& row : zoomContainers())
        if (row.level == ZoomLevel::Inner && row.symbol == name) v.inner = name;
      for (const Opener& o : openerClips())
        if (o.host == name && clip.currentFrame() == o.frame) open.push_back(o);
    });
    v.openers = open;
  }
  if (auto* panel = dynamic_cast<rt::MovieClip*>(root.childByName("panel")); panel && panel->currentFrame() > 1)
    v.panelFrame = panel->currentFrame();
  return v;
}

std::vector<std::string> overlayCommands(Ads& root) {
  std::vector<std::string> out;
  if (auto* pages = dynamic_cast<rt::MovieClip*>(root.childByName("panel1")); pages && pages->currentFrame() > 1)
    out.insert(out.end(), {"tap @Symbol3copy2_471", "settle"});
  if (rt::DisplayObject* offer = root.childByName("watch_vid"); offer && offer->visible())
    out.insert(out.end(), {"tap watch_vid.vidNo_Btn", "settle"});
  return out;
}

}  // namespace game::progress
