/*
 * Builds the text of a session's journal in memory while the game takes its inputs, and hands the
 * whole text to the storage at save points. An input first writes the waits that bring a replay's
 * clock to the present, may mark a cut, then adds its own line; delivered() follows with a digest
 * of the state. The offsets in cuts_ and inputAt_ and the count in bodyLines_ all describe body_,
 * so code that inserts or removes text there has to adjust them too. The tail is worked out afresh
 * for each text() and never enters the body.
 */
#include "journal/journal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/posix/store_format.h"
#include "journal/command_text.h"
#include "journal/game_state.h"
#include "runtime/keyboard_focus.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace app {

std::string exactNumber(double v) {
  // Seventeen significant digits always read back as the same double; %g drops the zeros a
  // round number leaves ("240.25"). One call, as it runs for every pointer move (not to_chars:
  // the browser's C++ library has none for doubles).
  if (!std::isfinite(v)) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The fraction is padded to three digits before its trailing zeros go: 41007 gives "41.007" and
// 2500 gives "2.5". A whole number of milliseconds has no point at all.
std::string exactMs(int64_t us) {
  std::string s = std::to_string(us / 1000);
  if (int64_t frac = us % 1000) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", int(frac));
    std::string f = digits;
    while (f.back() == '0') f.pop_back();
    s += "." + f;
  }
  return s;
}

std::string sessionStoreText(const std::string& stored) {
  std::string why;
  std::optional<plat::StoreValues> values = plat::decodeStoreText(stored, why);
  if (!values || values->empty()) return {};
  return nlohmann::json::parse(plat::encodeStoreText(*values)).dump();  // on one line
}

namespace {

size_t countLines(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

// The lines that take a replay's clock from one moment to another: whole ticks, then what is left.
std::string waits(rt::Runtime& rt, int64_t fromUs, uint64_t fromTicks, int64_t us, uint64_t ticks) {
  std::string out;
  if (ticks > fromTicks) {
    // One line may wait at most kMaxWaitMs, so a longer gap is split over several lines, here in
    // ticks and below in microseconds.
    const auto most = uint64_t(std::floor(kMaxWaitMs / 1000 * rt.frameRate()));
    for (uint64_t left = ticks - fromTicks; left > 0;) {
      uint64_t n = std::min(left, most);
      out += "frames " + std::to_string(n) + "\n";
      left -= n;
    }
    // The ticks already bring the clock to the last tick's time; without this step the wait below
    // would count that time twice.
    fromUs = rt.tickTime(ticks);
  }
  const auto mostUs = int64_t(kMaxWaitMs) * 1000;
  for (int64_t left = us - fromUs; left > 0;) {
    int64_t n = std::min(left, mostUs);
    out += "wait " + exactMs(n) + "\n";
    left -= n;
  }
  return out;
}

}  // namespace

// Members are initialised in the order the header declares them, so head_ has to stay ahead of
// headText_, stores_ and online_, which read it.
Journal::Journal(rt::Runtime& runtime, JournalHead head, std::unique_ptr<JournalStorage> storage, size_t capBytes)
    : rt_(runtime),
      head_(std::move(head)),
      headText_(writeJournalHead(head_)),
      storage_(std::move(storage)),
      cap_(capBytes),
      stores_(std::make_shared<const std::map<std::string, std::string>>(head_.stores)),
      online_(head_.online) {}

Journal::~Journal() = default;

void Journal::add(const std::string& line) {
  body_ += line;
  body_ += '\n';
  ++bodyLines_;
  if (body_.size() > cap_) trim();
}

// Called after moveTo() and before the input's line is added, so the cut holds the clock the line
// runs at and the line itself stays behind the cut. With the default cap of 1 MiB, an unforced cut
// is skipped while the last one is less than 16384 bytes back.
void Journal::markCut(bool always) {
  // Every press, and often enough that a long stretch of moves can be cut too.
  if (!always && !cuts_.empty() && body_.size() - cuts_.back().offset < cap_ / 64) return;
  cuts_.push_back({body_.size(), bodyLines_, lastUs_, lastTicks_, online_, stores_});
}

void Journal::trim() {
  // The earliest cut that leaves at most three quarters of the cap, so trimming is rare.
  auto cut = std::find_if(cuts_.begin(), cuts_.end(), [this](const Cut& c) {
    return c.ticks > 0 && body_.size() - c.offset <= cap_ / 4 * 3;
  });
  // No cut leaves little enough yet: the body stays over its cap and the next add() tries again.
  if (cut == cuts_.end()) return;
  // A copy, because the erase below destroys the element while the loop after it still needs its
  // numbers.
  const Cut at = *cut;
  head_.stores = *at.stores;
  head_.online = at.online;
  head_.trimmedAt = at.ticks;
  headText_ = writeJournalHead(head_);
  // A replay's clock starts at zero, so the dropped inputs are replaced by bare waits up to the
  // cut; the waits that follow then still end at the right times.
  const std::string lead = waits(rt_, 0, 0, at.us, at.ticks);
  const int leadLines = int(countLines(lead));
  body_ = lead + body_.substr(at.offset);
  // With a cut at 300000 and a lead of 20 bytes, an input at 900000 moves to 600020. An input that
  // was itself cut away leaves the position just after the lead.
  inputAt_ = inputAt_ >= at.offset ? inputAt_ - at.offset + lead.size() : lead.size();
  bodyLines_ = leadLines + (bodyLines_ - at.lines);
  cuts_.erase(cuts_.begin(), std::next(cut));
  for (Cut& c : cuts_) {
    c.offset = c.offset - at.offset + lead.size();
    c.lines = c.lines - at.lines + leadLines;
  }
}

// Appends to the body directly, not through add(), so no trim can fall between the waits and the
// line they lead to.
void Journal::moveTo(int64_t us, uint64_t ticks) {
  std::string w = waits(rt_, lastUs_, lastTicks_, us, ticks);
  body_ += w;
  bodyLines_ += int(countLines(w));
  lastUs_ = us;
  lastTicks_ = ticks;
}

void Journal::pointer(rt::PointerPhase phase, rt::Point p) {
  if (closed_) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(phase == rt::PointerPhase::Down);
  // Has to be set before add(), whose trim may shift it.
  inputAt_ = body_.size();
  const char* verb = phase == rt::PointerPhase::Down ? "down " : phase == rt::PointerPhase::Move ? "move " : "up ";
  add(verb + exactNumber(p.x) + " " + exactNumber(p.y));
  if (phase != rt::PointerPhase::Move) checkDue_ = true;
}

void Journal::key(rt::Key key) {
  if (closed_) return;
  static constexpr const char* kNames[] = {"tab", "shift+tab", "enter", "space", "up", "down", "left", "right"};
  const size_t i = size_t(key);
  // The names are picked by the key's number, so their order must match rt::Key's. A key beyond
  // them writes nothing, not even waits.
  if (i >= std::size(kNames)) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(false);
  inputAt_ = body_.size();
  add(std::string("key ") + kNames[i]);
  checkDue_ = true;
}

void Journal::appEvents(const std::vector<rt::AppEvent>& events) {
  if (closed_) return;
  using E = rt::AppEvent;
  // The lists are compared whole, here and below: the same events in another order, or with one
  // more, end up in the last branch as a remark.
  if (events == std::vector<E>{E::Exiting}) {
    // The window closes: the session ends here, as it stood before the game's exit.
    flush();
    // Set after flush(), which does nothing once the journal is closed. Later inputs and answers
    // are ignored.
    closed_ = true;
    return;
  }
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(false);
  inputAt_ = body_.size();
  if (events == std::vector<E>{E::Deactivate, E::StageDeactivate}) {
    add("deactivate");
    saveDue_ = true;  // the game saves when sent away: so does the journal
  } else if (events == std::vector<E>{E::Activate, E::StageActivate}) {
    add("activate");
  } else if (events == std::vector<E>{E::BackKey}) {
    add("key back");
  } else {
    std::string names;
    for (E e : events) names += std::string(" ") + rt::appEventName(e);
    add("# the platform raised" + names + ", which a replay cannot");
  }
  checkDue_ = true;
}

void Journal::network(bool online) {
  if (closed_) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(false);
  // Changed after markCut(), so a journal cut here starts with the old connection and the line
  // below switches it.
  online_ = online;
  add(online ? "network on" : "network off");
  checkDue_ = true;
}

void Journal::input(const std::string& line) {
  if (closed_) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(false);
  inputAt_ = body_.size();
  add(line);
  checkDue_ = true;
}

void Journal::command(const std::string& line) {
  if (closed_) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  add(line);
}

void Journal::answer(const std::string& line) {
  if (closed_) return;
  std::string text;
  for (char c : line) text += c == '\n' || c == '\r' ? ' ' : c;  // one line, whatever the answer holds
  text += '\n';
  // insert() throws on a position past the end of the string.
  if (inputAt_ > body_.size()) inputAt_ = body_.size();
  body_.insert(inputAt_, text);
  ++bodyLines_;
  // A cut exactly at the input's start stays where it is, so a journal cut there keeps the answer
  // along with the input it belongs to.
  for (Cut& c : cuts_)
    if (c.offset > inputAt_) {
      c.offset += text.size();
      ++c.lines;
    }
  // Moves past the new text, so a second answer during the same input lands after the first and
  // the order is kept.
  inputAt_ += text.size();
}

void Journal::delivered() {
  if (!checkDue_ || closed_) return;
  checkDue_ = false;
  add("expect state " + gameStateDigest(rt_));
}

void Journal::frameDone() {
  if (!saveDue_) return;
  saveDue_ = false;
  flush();
}

// Leaves lastUs_ and lastTicks_ alone, since these waits are not part of the body. The closing
// number counts the lines before it: 5 in the head, 10 in the body and 4 here give "end 19".
std::string Journal::tail() const {
  std::string t = waits(rt_, lastUs_, lastTicks_, rt_.scheduler().nowMicros(), rt_.ticks());
  for (const std::string& line : endStateExpects(rt_)) t += line + "\n";
  const size_t before = countLines(headText_) + size_t(bodyLines_) + countLines(t);
  return t + "end " + std::to_string(before) + "\n";
}

std::string Journal::text() const { return headText_ + body_ + tail(); }

void Journal::flush() {
  if (!storage_ || closed_) return;
  if (!rotated_) storage_->rotate();
  rotated_ = true;
  // A run of failed writes logs one line, and a success allows the next. After a failure stores_
  // keeps the last good save point and no cut is marked.
  if (std::string why = storage_->write(text()); !why.empty()) {
    if (!failing_) rt::debugLine("journal: " + why + "; the session goes on unrecorded");
    failing_ = true;
    return;
  }
  failing_ = false;
  // A save point: what the stores hold on the device now is where a cut here would begin.
  stores_ = std::make_shared<const std::map<std::string, std::string>>(storage_->stores());
  markCut(true);
}

}  // namespace app
