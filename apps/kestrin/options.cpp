/*
 * Reads the arguments in one pass into an Options value, then checks the finished value for
 * combinations that contradict each other. The first fault ends the parse with a message in
 * `error`. Nothing is opened or printed here, so a folder or file that does not exist goes
 * unnoticed.
 */
#include "apps/kestrin/options.h"

namespace app {

const char* usage() {
  return "usage: kestrin [--art DIR] [--data DIR] [--no-ads]\n"
         "       kestrin --replay JOURNAL [--art DIR]\n"
         "       kestrin --headless --report BUNDLE [--art DIR]\n"
         "       kestrin --headless [--script FILE] [--art DIR] [--data DIR] [--arch NAME]\n"
         "  --art DIR      the art library to run (default: the game's art)\n"
         "  --data DIR     where the saved game lives\n"
         "  --no-ads       run as on a device without an ad service\n"
         "  --replay FILE  play a session's journal in the window at real speed\n"
         "  --headless     run without a window on a virtual clock, driven by commands\n"
         "  --script FILE  headless commands (default: standard input)\n"
         "  --arch NAME    processor architecture the runtime reports (headless)\n"
         "  --report FILE  unpack a report bundle and replay its journal (headless)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after `a` and moves `i` past it, so the loop does not read it as an
    // option: in `--art pics --no-ads`, `pics` goes to artDir and the loop goes on at `--no-ads`.
    // An empty argument is refused because an empty string in Options means the option was not
    // given.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--no-ads") o.noAds = true;
    else if (a == "--art") { if (!value(o.artDir)) return std::nullopt; }
    else if (a == "--script") { if (!value(o.scriptFile)) return std::nullopt; }
    else if (a == "--data") { if (!value(o.dataDir)) return std::nullopt; }
    else if (a == "--arch") { if (!value(o.arch)) return std::nullopt; }
    else if (a == "--replay") { if (!value(o.replayFile)) return std::nullopt; }
    else if (a == "--report") { if (!value(o.reportFile)) return std::nullopt; }
    else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Tested after the loop so that the order of the options does not matter: `--script f
  // --headless` passes.
  if (!o.headless && (!o.scriptFile.empty() || !o.arch.empty() || !o.reportFile.empty())) {
    error = "--script, --arch and --report go with --headless";
    return std::nullopt;
  }
  if (!o.reportFile.empty() && !o.scriptFile.empty()) {
    error = "--report replays the bundle's journal: it takes no --script";
    return std::nullopt;
  }
  // --script, --arch and --report need no test here: without --headless the first check has
  // refused them, and with it this one refuses.
  if (!o.replayFile.empty() && (o.headless || !o.dataDir.empty() || o.noAds)) {
    error = "--replay plays a journal as it was recorded: it takes only --art";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
