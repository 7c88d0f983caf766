/*
 * Collects the parts of a problem report and packs them into one zip in memory. The debug lines
 * arrive as plain text; DebugTail gathers such lines through the process-wide log sink, in a queue
 * that a mutex guards.
 */
#include "journal/report_bundle.h"

#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>

#include <nlohmann/json.hpp>

#include "game/shell/ads.h"
#include "journal/journal.h"
#include "journal/zip_writer.h"
#include "runtime/log.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// Hold tailMutex() while using the queue.
std::deque<std::string>& tailLines() {
  static std::deque<std::string> lines;
  return lines;
}
std::mutex& tailMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

ReportBundle makeReport(rt::Runtime& runtime, const Journal& journal, std::string savedGame, bool ads,
                        std::string version, std::string debugLines) {
  ReportBundle b;
  b.journal = journal.text();
  b.savedGame = std::move(savedGame);
  nlohmann::json settings = {{"ads", ads}, {"architecture", runtime.application().architecture()}};
  // With any other root the two sound switches are left out of the settings.
  if (auto* root = dynamic_cast<game::Ads*>(runtime.root())) {
    settings["music"] = root->sound.bg_mut ? "off" : "on";
    settings["effects"] = root->sound.ef_mut ? "off" : "on";
  }
  b.settings = settings.dump(2) + "\n";
  b.version = std::move(version);
  // Without graphics the screenshot stays empty, and the zip then holds an empty screenshot.png.
  if (rt::Graphics* graphics = runtime.graphics()) {
    rt::BitmapData frame(runtime.stageInfo().width, runtime.stageInfo().height);
    rt::Renderer(*graphics).render(runtime.stage(), runtime.stageInfo().background, frame);
    b.screenshot = graphics->encodePng(frame);
  }
  b.debugLines = std::move(debugLines);
  return b;
}

std::string reportFileName(int64_t unixSeconds) {
  std::time_t t = std::time_t(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "kestrin-report-%Y-%m-%d-%H%M%S.zip", &local);
  return buf;
}

std::vector<uint8_t> packReport(const ReportBundle& b) {
  ZipWriter zip;
  // The chain stops at the first member that does not fit, and the result is then empty, not an
  // archive with parts left out.
  bool ok = zip.add("journal.ks", b.journal) && (b.savedGame.empty() || zip.add("kestrin.json", b.savedGame)) &&
            zip.add("settings.json", b.settings) && zip.add("version.txt", b.version) &&
            zip.add("screenshot.png", b.screenshot.data(), b.screenshot.size()) && zip.add("debug.txt", b.debugLines);
  return ok ? zip.finish() : std::vector<uint8_t>();
}

DebugTail::DebugTail() {
  rt::setLogSink([](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::lock_guard<std::mutex> lock(tailMutex());
    tailLines().push_back(line);
    // The 201st line pushes out the first.
    if (tailLines().size() > kLines) tailLines().pop_front();
  });
}

// The sink is shared by the process, so destroying one DebugTail stops the collecting for any
// other. Lines already gathered stay, as the queue is static.
DebugTail::~DebugTail() { rt::setLogSink(nullptr); }

std::string DebugTail::text() const {
  std::lock_guard<std::mutex> lock(tailMutex());
  std::string s;
  for (const std::string& line : tailLines()) s += line + "\n";
  return s;
}

}  // namespace app
