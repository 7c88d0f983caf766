// Where each step of the progress model is done, read from the art: the room,
// the zoom area and inner area, the sub-close-ups opened on the way, or the
// frame of the close-up panel. A view is also where the player is now.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/progress_model.h"
#include "runtime/art_library.h"

namespace game::progress {

// A clip in a zoomed view that opens a close-up of its own by a tap.
struct Opener {
  std::string host;   // its class
  std::string child;  // the child tapped to open it
  int frame = 0;      // the host's frame once open
  bool operator==(const Opener&) const = default;
};

struct View {
  std::string room{};       // the room's frame label; empty for the close-up panel
  std::string container{};  // the outer zoom container of the room
  int area = 0;             // the outer area zoomed (TopCount), 0: none
  std::string inner{};      // the inner zoom container on the way, if any
  int innerArea = 0;        // the inner area zoomed (TopCount1), 0: none
  std::vector<Opener> openers{};
  int panelFrame = 0;  // the close-up panel's frame, 0: shut
  bool operator==(const View&) const = default;
};

class Places {
 public:
  explicit Places(const rt::ArtLibrary& art);

  // Where `clip` shows its target on `frame` (0: its zoomed look), nullopt
  // when the art does not hold the clip in any room or in the panel.
  std::optional<View> of(const std::string& clip, int frame) const;
  std::optional<View> of(const Step& step) const { return of(step.clip, step.frame); }
  // The room label of a frame of the root, and the room's outer container.
  std::string containerOf(const std::string& room) const;

  const rt::ArtLibrary& art() const { return art_; }

 private:
  struct Parent {
    std::string symbol;
    std::string instance;
    int frame;
  };
  const Parent* parentOf(const std::string& symbol) const;

  const rt::ArtLibrary& art_;
  std::map<std::string, Parent> parents_;          // child symbol, where it is first placed (by another symbol)
  std::map<std::string, std::string> containers_;  // room label, its outer container
};

// The clips that open a close-up by a tap: the chooser, the exit panel, the
// round door, the token box and the strongbox; `Down_btn` closes each.
const std::vector<Opener>& openerClips();

// The rooms next to each other by the arrows: "tap Left_btn" or "tap Right_btn".
std::vector<std::string> walk(const std::string& from, const std::string& to);

}  // namespace game::progress
