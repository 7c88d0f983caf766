// A container with a timeline: numbered frames from 1, labels, and at most one
// frame script per frame, bound by the clip's class in its constructor.
//
// The rules it keeps (each has a test in tests/runtime):
//  1. It plays from frame 1 unless a frame script stops it.
//  2. Entering a frame (playing into it, or a go-to by number or label) runs
//     that frame's script.
//  3. A go-to to the frame it already shows runs nothing; it only switches
//     between playing and stopped.
//  4. Playing past the last frame wraps to frame 1 and runs frame 1's script.
//  5. Children placed over a span of frames are created when the playhead
//     enters the span and destroyed when it leaves; inside the span they are
//     the same instance, reachable by name from the moment the frame is entered.
//  6. Entering a frame: build its children, run the clip's frame script, then
//     the first-frame scripts of the children this entry created, parent
//     before child, in display order. A go-to inside a script does all of this
//     before it returns.
//  7. Once per tick every playing clip on the display advances one frame; a
//     clip created during the tick first advances on the next tick.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/container.h"
#include "runtime/symbol.h"

namespace rt {

class MovieClip : public Container {
 public:
  MovieClip(Runtime& runtime, const Symbol& symbol);
  const char* className() const override { return "MovieClip"; }
  MovieClip* asClip() override { return this; }

  const Symbol& symbol() const { return *symbol_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_->frames; }
  // The label in force at the current frame ("" when none).
  std::string currentLabel() const { return symbol_->labelAt(frame_); }
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  // An unknown label writes one debug line and changes nothing.
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(const std::string& label);

  // Moves one frame if playing (rule 7); the runtime calls it once per tick.
  void tick();

  // Runs the first-frame scripts still owed to this clip and to the children
  // its construction made (rule 6). The creator calls it; safe to call twice.
  void runPendingScripts();

  void destroy() override;

 protected:
  void addFrameScript(int frame, std::function<void()> script);
  // Script on a labelled frame; the art must carry the label (checked by the art contract).
  void addFrameScript(const std::string& label, std::function<void()> script);

 private:
  void gotoFrame(int frame, bool play);
  std::optional<int> resolve(const std::string& label) const;
  void enterFrame(int frame);
  // Creates and removes timeline children for `frame`; returns the new ones in display order.
  std::vector<Handle<DisplayObject>> syncChildren(int frame);
  void runScript(int frame);

  const Symbol* symbol_;
  int frame_ = 1;
  bool playing_ = true;
  bool pending_ = true;  // frame 1's script has not run yet
  std::map<int, std::function<void()>> scripts_;
  std::map<const DisplayItem*, Handle<DisplayObject>> timelineChildren_;
  std::vector<Handle<DisplayObject>> bornWithMe_;  // children built by the constructor
};

}  // namespace rt
