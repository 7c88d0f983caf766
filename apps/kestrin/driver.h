// The headless driver: runs command lines against a headless run of the game
// (see the README for the language). Later layers add their own subjects
// (`print flag NAME`, ...) through addSubject/addCommand.
//
// Exit status of run(): 0 all well, 1 some `expect` failed, 2 an error
// (unknown command, bad path, bad value) stopped the script.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace app {

class Driver {
 public:
  Driver(plat::HeadlessPlatform& platform, std::ostream& out);

  int run(std::istream& script);

  // Limits of the command language (README): a wait or frames of at most a day of game time
  // (about a minute of the game's own work), stage points within ±1e9, screenshots up to 8192
  // pixels a side, lines up to 64 KiB.
  static constexpr double kMaxWaitMs = 24.0 * 3600 * 1000;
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
  static std::string formatNumber(double v);
  // A `note:` line about the command running now.
  void note(const std::string& text);

 private:
  void execute(const Args& words, const std::string& rest);
  std::string attribute(rt::DisplayObject& o, const std::string& attr);
  rt::Point pointOf(const Args& words, size_t at, size_t& used);
  void tap(const Args& words);
  void screenshot(const Args& words);
  void dump(rt::DisplayObject& o, int depth);
  std::string describe(rt::DisplayObject& o);
  std::string pathOf(rt::DisplayObject& o);

  plat::HeadlessPlatform& platform_;
  rt::Runtime& rt_;
  std::ostream& out_;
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
};

// The whole headless run for the program's options.
struct Options;
int runHeadless(const Options& options);

}  // namespace app
