// The driver's command language (see the README): runs command lines against
// a running game on any platform that gives it a DriverHost: the headless
// program, or a browser page. Later layers add their own subjects
// (`print flag NAME`, ...) through addSubject/addCommand.
//
// Exit status of run(): 0 all well, 1 some `expect` failed, 2 an error
// (unknown command, bad path, bad value) stopped the script, kWaiting the
// host holds the clock for an answer on its way (resume() goes on).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/kestrin/driver_host.h"
#include "journal/command_text.h"

namespace plat {
class HeadlessPlatform;
}

namespace app {

class Driver {
 public:
  Driver(DriverHost& host, std::ostream& out);
  // A headless run's driver, with its `network on|off` and `print browser`.
  Driver(plat::HeadlessPlatform& platform, std::ostream& out);
  ~Driver();

  static constexpr int kWaiting = 3;
  // Runs `script` from its first line (line numbers count from 1 in each script).
  int run(std::istream& script);
  // After run() or resume() said kWaiting: goes on with the same script, which must still exist.
  int resume();

  // Limits of the command language (README): a wait or frames of at most a day of game time
  // (about a minute of the game's own work), stage points within ±1e9, screenshots up to 8192
  // pixels a side, lines up to 64 KiB.
  static constexpr double kMaxWaitMs = app::kMaxWaitMs;
  static constexpr double kMaxCoordinate = 1e9;
  static constexpr double kMaxScreenshotSide = 8192;
  static constexpr size_t kMaxLineLength = 64 * 1024;

  // Thrown by commands for an `error:` line.
  struct Error {
    std::string message;
  };
  using Args = std::vector<std::string>;
  // `print NAME W1..Wn` / `expect NAME W1..Wn VALUE` for a named subject that
  // takes `words` words of its own (`print flag axe_taken`: 1, `print sounds`: 0).
  using Subject = std::function<std::string(const Args& args)>;
  void addSubject(const std::string& name, size_t words, Subject read);
  using Command = std::function<void(const Args& args)>;
  void addCommand(const std::string& verb, Command run);

  // The object a path names, or an Error saying which segment was not found.
  rt::DisplayObject& resolve(const std::string& path);
  static std::string formatNumber(double v) { return app::formatNumber(v); }
  // A `note:` line about the command running now.
  void note(const std::string& text);

  rt::Runtime& runtime() { return rt_; }
  // Moves the game clock, where the host lets commands move it (an Error where it does not).
  // Where the host stops short, `resume` is what finishes the command once the answer is in,
  // and the script waits (Waiting is thrown up to run()).
  struct Waiting {};
  void moveClockTo(int64_t timeUs, std::function<void()> resume = {});
  void advanceFrames(uint64_t n) { moveClockTo(rt_.tickTime(rt_.ticks() + n)); }
  // Moves the clock, then runs `then`: at once, or when the script resumes after waiting.
  void moveClockThen(int64_t timeUs, std::function<void()> then);
  // Folder that relative file names of the script are read from; empty: the working folder.
  void setScriptFolder(std::string folder) { scriptFolder_ = std::move(folder); }
  std::string scriptFile(const std::string& name) const;
  // The line of the script running now (from 1).
  int line() const { return line_; }
  // A replay ends at its first failed `expect`: what follows it no longer means anything.
  void setStopAtFirstFailure(bool on) { stopAtFirstFailure_ = on; }
  // Ends the script after the command running now, as `quit` does.
  void stop() { quit_ = true; }

 private:
  Driver(std::unique_ptr<DriverHost> host, std::ostream& out);
  void pressKey(rt::Key key);
  // Presses Tab until the ring is on PATH; an Error when a whole round misses it.
  void tabTo(const std::string& path);
  // Presses the arrow until PATH is a stop; an Error once the keys move it no more.
  void scrollTo(rt::Key key, const std::string& path);
  int proceed();
  int stopped(const std::string& message);
  void execute(const Args& words, const std::string& rest);
  std::string attribute(rt::DisplayObject& o, const std::string& attr);
  rt::Point pointOf(const Args& words, size_t at, size_t& used);
  void tap(const Args& words);
  void screenshot(const Args& words);
  void dump(rt::DisplayObject& o, int depth);
  std::string describe(rt::DisplayObject& o);
  std::string pathOf(rt::DisplayObject& o);

  std::unique_ptr<DriverHost> ownHost_;  // the headless run's, when made for one
  DriverHost& host_;
  rt::Runtime& rt_;
  std::ostream& out_;
  std::istream* script_ = nullptr;
  std::function<void()> pending_;  // finishes the command that waits
  std::string scriptFolder_;
  struct SubjectEntry {
    size_t words;
    Subject read;
  };
  std::map<std::string, SubjectEntry> subjects_;
  std::map<std::string, Command> commands_;
  rt::Point lastPointer_;
  int line_ = 0;
  bool failed_ = false;
  bool quit_ = false;
  bool stopAtFirstFailure_ = false;
};

}  // namespace app
