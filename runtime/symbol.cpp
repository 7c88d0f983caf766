/*
 * Flattens a symbol's layers into one list of display items in z order, and works out what holds
 * at a given frame: a placement's mixed transform, the label in force. The groups and items point
 * at the placements inside the layers, so the layers must neither change nor move once
 * finishSymbol() has run.
 */
#include "runtime/symbol.h"

#include <nlohmann/json.hpp>

namespace rt {

const nlohmann::json& Placement::params() const {
  static const nlohmann::json none = nlohmann::json::object();
  return paramsData ? *paramsData : none;
}

Transform Placement::at(int frame) const {
  if (keys.size() == 1 || frame <= keys.front().frame) return keys.front().transform;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& b = keys[i];
    if (frame > b.frame) continue;
    const Keyframe& a = keys[i - 1];
    // Here a.frame < frame <= b.frame, so the divisor is never zero. Frame 4 between keys at 1 and
    // 7 gives t = 0.5.
    double t = double(frame - a.frame) / double(b.frame - a.frame);
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    const Transform& p = a.transform;
    const Transform& q = b.transform;
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.scaleX, q.scaleX), mix(p.scaleY, q.scaleY),
            mix(p.rotation, q.rotation), mix(p.alpha, q.alpha)};
  }
  return keys.back().transform;
}

std::optional<int> Symbol::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

std::string Symbol::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels) {
    // The strict comparison lets the alphabetically first label win when two share a frame.
    if (f <= frame && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  }
  return best;
}

namespace {
bool groupable(const Placement& p) {
  return p.primitive && p.name.empty() && !p.animated() && p.visible &&
         p.primitive->kind != PrimitiveKind::TextField && p.primitive->kind != PrimitiveKind::Picture &&
         !p.mouseEnabled && !p.buttonMode;
}
}  // namespace

void finishSymbol(Symbol& symbol) {
  symbol.groups.clear();
  symbol.items.clear();
  int z = 0;
  for (const Layer& layer : symbol.layers) {
    StaticGroup* open = nullptr;
    for (const Placement& p : layer.placements) {
      if (groupable(p)) {
        if (open && open->firstFrame == p.firstFrame && open->lastFrame == p.lastFrame) {
          open->parts.push_back(&p);
          continue;
        }
        // Each group is allocated on its own, so `open` and the item's pointer survive the
        // vector's growth.
        symbol.groups.push_back(std::make_unique<StaticGroup>(StaticGroup{p.firstFrame, p.lastFrame, {&p}}));
        open = symbol.groups.back().get();
        symbol.items.push_back({z++, nullptr, open});
        continue;
      }
      // Ends the run: a later primitive joining the earlier group would be drawn beneath this
      // placement.
      open = nullptr;
      symbol.items.push_back({z++, &p, nullptr});
    }
  }
}

}  // namespace rt
