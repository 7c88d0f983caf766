// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string artDir;      // empty: the art folder installed beside the program
  std::string scriptFile;  // headless: empty reads standard input
  std::string dataDir;     // where local stores live; empty: the platform's default
  std::string arch;        // processor architecture to report; empty: the machine's
  std::string replayFile;  // a journal to play in the window
  std::string reportFile;  // headless: a report bundle whose journal to replay
  bool noAds = false;      // start with the ad service unsupported
  bool help = false;
};

// nullopt with `error` set when the command line is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
