/*
 * Works out where a clip of the art lies, as a View, and which arrows lead from room to room. The
 * constructor scans the placements of the art once and records a parent for each placed symbol and
 * a container for each room; of() then climbs from a clip through those parents until it meets the
 * root or the panel. walk and openerClips use fixed tables instead.
 */
#include "game/progress/places.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "game/shell/zoom_table.h"

namespace game::progress {
namespace {

constexpr const char* kPanel = "sdfdsfds_213";

const ZoomContainerRow* container(const std::string& symbol) {
  for (const ZoomContainerRow& row : zoomContainers())
    if (row.symbol == symbol) return &row;
  return nullptr;
}

// "m12" gives 12; a name such as "menu" makes stoi throw and gives 0, which means no area.
int areaNumber(const std::string& instance) {
  if (instance.size() < 2 || instance[0] != 'm') return 0;
  try {
    return std::stoi(instance.substr(1));
  } catch (const std::exception&) {
    return 0;
  }
}

// The arrows of the rooms: where left and right lead (the rooms' own table).
struct Exits {
  const char* room;
  const char* left;
  const char* right;
};
constexpr Exits kExits[] = {
    {.room = "main", .left = "f1", .right = nullptr}, {.room = "f1", .left = "main", .right = "f2"},
    {.room = "f2", .left = "f1", .right = "f3"},      {.room = "f3", .left = "f2", .right = "f4"},
    {.room = "f4", .left = "f2", .right = "f5"},      {.room = "f5", .left = "f4", .right = nullptr},
};

}  // namespace

const std::vector<Opener>& openerClips() {
  static const std::vector<Opener> rows = {
      {.host = "Symbol93_879", .child = "d1", .frame = 2}, {.host = "Symbol93_879", .child = "d2", .frame = 3},
      {.host = "Symbol53_163", .child = "w2", .frame = 2}, {.host = "Symbol75_631", .child = "w2", .frame = 3},
      {.host = "Symbol84_807", .child = "w2", .frame = 2}, {.host = "Symbol48_541", .child = "w2", .frame = 2},
  };
  return rows;
}

std::vector<std::string> walk(const std::string& from, const std::string& to) {
  // Serves as the visited set as well as the route store, so each room is queued once and the
  // breadth-first order yields a shortest route: main to f2 is "tap Right_btn" twice.
  std::map<std::string, std::vector<std::string>> how{{from, {}}};
  std::deque<std::string> todo{from};
  while (!todo.empty()) {
    std::string at = todo.front();
    todo.pop_front();
    if (at == to) return how[at];
    for (const Exits& e : kExits) {
      if (at != e.room) continue;
      for (auto [next, arrow] : {std::pair{e.left, "tap Left_btn"}, {e.right, "tap Right_btn"}})
        if (next && !how.count(next)) {
          how[next] = how[at];
          how[next].push_back(arrow);
          todo.push_back(next);
        }
    }
  }
  // No route gives the same empty list as being there already.
  return {};
}

Places::Places(const rt::ArtLibrary& art) : art_(art) {
  for (const auto& [name, symbol] : art.symbols)
    for (const rt::Layer& layer : symbol->layers)
      for (const rt::Placement& p : layer.placements) {
        // A symbol recorded as its own parent would keep of() from climbing further.
        if (p.symbol.empty() || p.symbol == name) continue;
        // emplace keeps the first parent found, so a symbol placed in several spots has one place
        // only.
        parents_.emplace(p.symbol, Parent{name, p.name, p.firstFrame});
        // A zoom wrapper builds its container (`dor`) where the wrapper lies.
        if (p.params().contains("dor") && p.params()["dor"].is_string()) {
          const std::string dor = p.params()["dor"].get<std::string>();
          // The empty instance name makes areaNumber return 0 for this link.
          parents_.emplace(dor, Parent{name, "", p.firstFrame});
          if (name == art.root && container(dor))
            if (const rt::Symbol* root = art.symbol(art.root)) containers_.emplace(root->labelAt(p.firstFrame), dor);
        }
      }
}

const Places::Parent* Places::parentOf(const std::string& symbol) const {
  auto it = parents_.find(symbol);
  return it == parents_.end() ? nullptr : &it->second;
}

std::string Places::containerOf(const std::string& room) const {
  auto it = containers_.find(room);
  return it == containers_.end() ? "" : it->second;
}

std::optional<View> Places::of(const std::string& clip, int frame) const {
  View view;
  if (clip == kPanel) {
    view.panelFrame = frame;
    return view;
  }
  std::string at = clip;
  int atFrame = frame;
  // The limit of 16 levels ends the climb if parents form a loop.
  for (int depth = 0; depth < 16; ++depth) {
    const Parent* p = parentOf(at);
    if (!p) return std::nullopt;
    if (p->symbol == art_.root) {
      view.room = art_.symbol(art_.root)->labelAt(p->frame);
      // Still empty when no outer container was passed, as for a clip lying in the room itself.
      if (view.container.empty()) view.container = containerOf(view.room);
      return view;
    }
    if (p->symbol == kPanel) {
      view.panelFrame = p->frame;
      return view;
    }
    if (const ZoomContainerRow* row = container(p->symbol)) {
      int k = areaNumber(p->instance);
      if (row->level == ZoomLevel::Inner) {
        view.inner = p->symbol;
        // An inner area counts only for frame 0 or 2, an outer one for 0 or anything from 2 up.
        // Under m4 with frame 3, an inner container gives area 0 and an outer one area 4.
        view.innerArea = (atFrame == 0 || atFrame == 2) ? k : 0;
      } else {
        view.container = p->symbol;
        view.area = (atFrame == 0 || atFrame >= 2) ? k : 0;
      }
    } else {
      // Inserting at the front puts the outermost opener first, although the climb meets it last.
      for (const Opener& o : openerClips())
        if (o.host == p->symbol && o.frame == p->frame) view.openers.insert(view.openers.begin(), o);
    }
    at = p->symbol;
    // From here on the frame is the one on which the parent first shows the child.
    atFrame = p->frame;
  }
  return std::nullopt;
}

}  // namespace game::progress
