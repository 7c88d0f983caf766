// Item ids and the names the bar's art gives them: icon "md" + id, slot
// anchor "nn" + k, the stackable icons and the MyVar counters they show.
#pragma once

#include <array>
#include <string>

#include "game/state/my_var.h"

namespace game::items {

inline constexpr int kCount = 82;

inline bool valid(int id) { return id >= 1 && id <= kCount; }
inline std::string iconName(int id) { return "md" + std::to_string(id); }
inline std::string slotName(int k) { return "nn" + std::to_string(k); }

// Icons with a count text `gtxt`, in the order of their counters.
struct StackIcon {
  int id;
  double* count;
};
inline const std::array<StackIcon, 5> kStackIcons = {{
    {5, &MyVar::IconCount},
    {7, &MyVar::IconCount1},
    {10, &MyVar::IconCount2},
    {14, &MyVar::IconCount3},
    {18, &MyVar::IconCount4},
}};

// Where icons wait out of the bar's view.
inline constexpr double kFlightX = -100;                  // the new icon while its picture flies
inline constexpr double kUsedX = 1500, kUsedY = 1000;     // a consumed icon
inline constexpr double kPictureParkX = -500;             // the flying picture when idle
inline constexpr double kSlot0X = 45, kSlot0Y = 84;       // where the picture lands (slot 0 on the stage)

}  // namespace game::items
