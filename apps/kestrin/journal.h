// The journal of a session: every input the game received, with the clock
// time it came at, written in the driver's command language so that
// `kestrin --headless --script journal.ks` plays the session again.
//
// - Waits are exact: `frames N` to the tick the input came after, then
//   `wait MS` (whole microseconds) to the input itself. Pointer points are
//   stage coordinates written to the last bit, so the replay's are the same
//   numbers.
// - After each press, release, lifecycle event and change of connection an
//   `expect state DIGEST` line lets the replay stop where it first differs.
// - Lines are buffered; the file is written whole (a new file renamed over
//   the old, so a cut never leaves half a journal) only at the points where
//   the game saves: the application sent away, the window closed, the run's
//   end. It ends with the end state as `expect` lines and `end N`.
// - Beside the saved game: journal.ks is this session's, journal.1.ks and
//   journal.2.ks the two before it. A journal over its cap (kCapBytes) drops
//   its oldest inputs, down to three quarters of the cap, at a press or a save
//   point; its head then holds the stores as they were on the device there
//   and the tick it begins at (`trimmed=`). The game's state at that moment
//   is more than its saved game, so such a journal's replay shows the inputs
//   that led to the end, but is exact only where the cut fell on a save the
//   game restarts from.
// - A journal that cannot be written is one debug line; the game goes on.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/kestrin/journal_head.h"
#include "runtime/input_recorder.h"

namespace rt {
class Runtime;
}

namespace app {

class Journal final : public rt::InputRecorder {
 public:
  static constexpr size_t kCapBytes = size_t(1) << 20;
  static constexpr int kKept = 3;

  // `folder` empty: nothing is written; text() still holds the journal.
  Journal(rt::Runtime& runtime, JournalHead head, std::string folder, size_t capBytes = kCapBytes);
  ~Journal() override;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // rt::InputRecorder
  void pointer(rt::PointerPhase phase, rt::Point p) override;
  void appEvents(const std::vector<rt::AppEvent>& events) override;
  void delivered() override;
  void frameDone() override;

  // The device's connection as the game now sees it.
  void network(bool online);
  // A line of the command language at this moment that changes nothing (a
  // test's `screenshot`); the replay runs it at the same time.
  void command(const std::string& line);

  // A platform's answer to the game during the input being delivered now: written just
  // before that input's line, so a replay has it when the game asks.
  void answer(const std::string& line);

  // Writes the file now.
  void flush();
  // The journal as a replay would read it at this moment, end state included.
  std::string text() const;
  // The file of this session's journal, the one before it (1), ...; empty without a folder.
  std::string file(int age = 0) const;
  const std::string& folder() const { return folder_; }

 private:
  // A place the journal may be cut at: an input's start or a save point.
  struct Cut {
    size_t offset;
    int lines;
    int64_t us;
    uint64_t ticks;
    bool online;
    std::shared_ptr<const std::map<std::string, std::string>> stores;
  };
  void moveTo(int64_t us, uint64_t ticks);
  void markCut(bool always);
  void trim();
  void add(const std::string& line);
  std::string tail() const;
  void rotate();

  rt::Runtime& rt_;
  JournalHead head_;
  std::string headText_;
  std::string folder_;
  size_t cap_;
  std::string body_;
  std::deque<Cut> cuts_;
  std::shared_ptr<const std::map<std::string, std::string>> stores_;
  bool online_;
  int bodyLines_ = 0;
  size_t inputAt_ = 0;  // where the line of the input being delivered starts
  int64_t lastUs_ = 0;
  uint64_t lastTicks_ = 0;
  bool checkDue_ = false;
  bool saveDue_ = false;
  bool closed_ = false;
  bool rotated_ = false;
  bool failing_ = false;
};

// What a session finds in the stores of `dataDir`, for a journal's head: each
// store's file as the game will read it (a damaged one as the empty store the
// game starts with).
void readSessionStores(const std::string& dataDir, JournalHead& head);

// How the journal writes a stage coordinate: the shortest text that reads back as the same double.
std::string exactNumber(double v);
// A duration in whole microseconds as milliseconds ("41.667").
std::string exactMs(int64_t us);

}  // namespace app
