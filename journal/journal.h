// The journal of a session: every input the game received, with the clock
// time it came at, written in the driver's command language so that
// `kestrin --headless --script journal.ks` plays the session again.
//
// - Waits are exact: `frames N` to the tick the input came after, then
//   `wait MS` (whole microseconds) to the input itself. Pointer points are
//   stage coordinates written to the last bit, so the replay's are the same
//   numbers.
// - After each press, release, key, lifecycle event and change of connection
//   an `expect state DIGEST` line lets the replay stop where it first differs.
// - Lines are buffered; the storage is written whole only at the points
//   where the game saves: the application sent away (the page hidden), the
//   window closed or the page left, the run's end. It ends with the end state
//   as `expect` lines and `end N`.
// - Kept by a JournalStorage (journal_storage.h): this session's and the two
//   before it. A journal over its cap (kCapBytes) drops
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

#include "journal/journal_head.h"
#include "journal/journal_storage.h"
#include "runtime/input_recorder.h"

namespace rt {
class Runtime;
}

namespace app {

class Journal final : public rt::InputRecorder {
 public:
  static constexpr size_t kCapBytes = size_t(1) << 20;

  // `storage` null: nothing is written; text() still holds the journal.
  Journal(rt::Runtime& runtime, JournalHead head, std::unique_ptr<JournalStorage> storage,
          size_t capBytes = kCapBytes);
  ~Journal() override;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // rt::InputRecorder
  void pointer(rt::PointerPhase phase, rt::Point p) override;
  void key(rt::Key key) override;
  void appEvents(const std::vector<rt::AppEvent>& events) override;
  void delivered() override;
  void frameDone() override;

  // The device's connection as the game now sees it.
  void network(bool online);
  // An input of the platform's own at this moment (a line of the command language the replay
  // runs then), checked after as every input is: delivered() follows.
  void input(const std::string& line);
  // A line of the command language at this moment that changes nothing (a
  // test's `screenshot`); the replay runs it at the same time.
  void command(const std::string& line);

  // A platform's answer to the game during the input being delivered now: written just
  // before that input's line, so a replay has it when the game asks.
  void answer(const std::string& line);

  rt::Runtime& runtime() { return rt_; }
  // Puts the journal in its storage now.
  void flush();
  // The journal as a replay would read it at this moment, end state included.
  std::string text() const;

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

  rt::Runtime& rt_;
  JournalHead head_;
  std::string headText_;
  std::unique_ptr<JournalStorage> storage_;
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

// How the journal writes a stage coordinate: a text that reads back as the same double.
std::string exactNumber(double v);
// A duration in whole microseconds as milliseconds ("41.667").
std::string exactMs(int64_t us);

}  // namespace app
