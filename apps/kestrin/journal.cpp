/*
 * Records a session as a script the driver can replay: each input is written after the `frames`
 * and `wait` lines that bring the clock to its moment. The text is head, body and a tail made
 * afresh for each reading. lastUs_ and lastTicks_ hold the moment the body has reached, so
 * whatever adds a timed line calls moveTo first. Cuts mark places where the body may later begin;
 * trim uses them to hold it near its cap, and flush puts the whole on disk.
 */
#include "apps/kestrin/journal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/posix/store_format.h"
#include "apps/kestrin/driver.h"
#include "apps/kestrin/game_state.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace app {
namespace fs = std::filesystem;

// to_chars without a precision gives the shortest text that reads back as the same double, so a
// replayed pointer lands exactly where the first one did.
std::string exactNumber(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Works in whole numbers, so nothing is rounded: 16667 gives "16.667", 1500 gives "1.5" and 2000
// gives "2".
std::string exactMs(int64_t us) {
  std::string s = std::to_string(us / 1000);
  if (int64_t frac = us % 1000) {
    char digits[8];
    // The padding keeps the places: 5 µs over must read ".005", not ".5".
    std::snprintf(digits, sizeof digits, "%03d", int(frac));
    std::string f = digits;
    while (f.back() == '0') f.pop_back();
    s += "." + f;
  }
  return s;
}

// The stores the game and its services open.
const char* const kSessionStores[] = {"kestrin", "kestrin-rating"};

void readSessionStores(const std::string& dataDir, JournalHead& head) {
  if (dataDir.empty()) return;
  for (const char* name : kSessionStores) {
    std::ifstream in(std::filesystem::path(dataDir) / (std::string(name) + ".json"), std::ios::binary);
    // A store that is missing, undecodable or empty is left out of the head, without an error.
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (auto values = plat::decodeStoreText(text.str(), why); values && !values->empty())
      head.stores[name] = nlohmann::json::parse(plat::encodeStoreText(*values)).dump();  // on one line
  }
}

namespace {

size_t countLines(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

// The lines that take a replay's clock from one moment to another: whole ticks, then what is left.
std::string waits(rt::Runtime& rt, int64_t fromUs, uint64_t fromTicks, int64_t us, uint64_t ticks) {
  // From tick 10 to 5 ms past tick 13 this gives "frames 3" and "wait 5"; when no time has passed
  // it gives nothing. Longer stretches are split so that no line exceeds what the driver accepts.
  std::string out;
  if (ticks > fromTicks) {
    const auto most = uint64_t(std::floor(Driver::kMaxWaitMs / 1000 * rt.frameRate()));
    for (uint64_t left = ticks - fromTicks; left > 0;) {
      uint64_t n = std::min(left, most);
      out += "frames " + std::to_string(n) + "\n";
      left -= n;
    }
    // The remainder is measured from the last tick's own time, which is where the `frames` lines
    // leave the replay.
    fromUs = rt.tickTime(ticks);
  }
  const auto mostUs = int64_t(Driver::kMaxWaitMs) * 1000;
  for (int64_t left = us - fromUs; left > 0;) {
    int64_t n = std::min(left, mostUs);
    out += "wait " + exactMs(n) + "\n";
    left -= n;
  }
  return out;
}

}  // namespace

// The later members read head_, not the parameter, which is moved from by then; head_ must stay
// declared before them.
Journal::Journal(rt::Runtime& runtime, JournalHead head, std::string folder, size_t capBytes)
    : rt_(runtime),
      head_(std::move(head)),
      headText_(writeJournalHead(head_)),
      folder_(std::move(folder)),
      cap_(capBytes),
      stores_(std::make_shared<const std::map<std::string, std::string>>(head_.stores)),
      online_(head_.online) {}

Journal::~Journal() = default;

std::string Journal::file(int age) const {
  if (folder_.empty()) return {};
  return (fs::path(folder_) / (age == 0 ? "journal.ks" : "journal." + std::to_string(age) + ".ks")).string();
}

// Trims only after a whole line is in, so the body may pass the cap for a moment, and stays over
// it when no cut fits.
void Journal::add(const std::string& line) {
  body_ += line;
  body_ += '\n';
  ++bodyLines_;
  if (body_.size() > cap_) trim();
}

// With a cap of 6400 bytes, an unforced cut is skipped while the last one is less than 100 bytes
// back. A cut holds what a journal beginning there needs: clock, network state and stores, the
// last shared between cuts by pointer.
void Journal::markCut(bool always) {
  // Every press, and often enough that a long stretch of moves can be cut too.
  if (!always && !cuts_.empty() && body_.size() - cuts_.back().offset < cap_ / 64) return;
  cuts_.push_back({body_.size(), bodyLines_, lastUs_, lastTicks_, online_, stores_});
}

void Journal::trim() {
  // The earliest cut that leaves at most three quarters of the cap, so trimming is rare.
  auto cut = std::find_if(cuts_.begin(), cuts_.end(), [this](const Cut& c) {
    // With a cap of 1000 and a body of 1010 bytes, the first cut at offset 260 or later is taken,
    // leaving at most 750.
    return c.ticks > 0 && body_.size() - c.offset <= cap_ / 4 * 3;
  });
  if (cut == cuts_.end()) return;
  // A copy, because the erase below destroys the element while its numbers are still needed.
  const Cut at = *cut;
  head_.stores = *at.stores;
  head_.online = at.online;
  head_.trimmedAt = at.ticks;
  headText_ = writeJournalHead(head_);
  // Waits from zero to the cut's moment stand in for the dropped lines, so what follows keeps its
  // times.
  const std::string lead = waits(rt_, 0, 0, at.us, at.ticks);
  const int leadLines = int(countLines(lead));
  body_ = lead + body_.substr(at.offset);
  // If the last input was itself cut away, later answers go right after the lead.
  inputAt_ = inputAt_ >= at.offset ? inputAt_ - at.offset + lead.size() : lead.size();
  bodyLines_ = leadLines + (bodyLines_ - at.lines);
  cuts_.erase(cuts_.begin(), std::next(cut));
  // A cut at 500, after trimming at 300 with a lead of 20 bytes, moves to 220.
  for (Cut& c : cuts_) {
    c.offset = c.offset - at.offset + lead.size();
    c.lines = c.lines - at.lines + leadLines;
  }
}

// Appends directly and not through add, so no trim comes between the waits and the line they lead
// to.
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
  // Marked after the waits, so the clock stored in the cut agrees with the text before it.
  markCut(phase == rt::PointerPhase::Down);
  // Points just before the input's line, where answer() will insert.
  inputAt_ = body_.size();
  const char* verb = phase == rt::PointerPhase::Down ? "down " : phase == rt::PointerPhase::Move ? "move " : "up ";
  add(verb + exactNumber(p.x) + " " + exactNumber(p.y));
  // Moves ask for no state check of their own; presses and releases do.
  if (phase != rt::PointerPhase::Move) checkDue_ = true;
}

void Journal::appEvents(const std::vector<rt::AppEvent>& events) {
  if (closed_) return;
  using E = rt::AppEvent;
  if (events == std::vector<E>{E::Exiting}) {
    // The window closes: the session ends here, as it stood before the game's exit.
    flush();
    closed_ = true;
    return;
  }
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  markCut(false);
  inputAt_ = body_.size();
  // The whole list must match, in order; any other combination is kept only as a remark.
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
  // Set after markCut, so a cut here holds the state from before the line that changes it.
  online_ = online;
  add(online ? "network on" : "network off");
  checkDue_ = true;
}

void Journal::command(const std::string& line) {
  if (closed_) return;
  moveTo(rt_.scheduler().nowMicros(), rt_.ticks());
  add(line);
}

// Puts the answer before the input that was written last, so a replay has it in hand when that
// input runs.
void Journal::answer(const std::string& line) {
  if (closed_) return;
  std::string text;
  for (char c : line) text += c == '\n' || c == '\r' ? ' ' : c;  // one line, whatever the answer holds
  text += '\n';
  if (inputAt_ > body_.size()) inputAt_ = body_.size();
  body_.insert(inputAt_, text);
  ++bodyLines_;
  // A cut exactly at the insertion point stays, so a journal beginning there still includes the
  // answer.
  for (Cut& c : cuts_)
    if (c.offset > inputAt_) {
      c.offset += text.size();
      ++c.lines;
    }
  // Steps past the new text, so several answers to one input keep their order.
  inputAt_ += text.size();
}

// Adds one check however many inputs came since the last, and none if none is due.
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

// Leaves the recorded moment as it is, so recording can go on after a save. The closing number
// counts the lines before it: 5 of head, 20 of body and 4 here give "end 29".
std::string Journal::tail() const {
  std::string t = waits(rt_, lastUs_, lastTicks_, rt_.scheduler().nowMicros(), rt_.ticks());
  for (const std::string& line : endStateExpects(rt_)) t += line + "\n";
  const size_t before = countLines(headText_) + size_t(bodyLines_) + countLines(t);
  return t + "end " + std::to_string(before) + "\n";
}

std::string Journal::text() const { return headText_ + body_ + tail(); }

// Runs once per session, at the first flush, so a session that saves nothing shifts nothing. Going
// from the oldest down, each rename frees the next name; a missing file is no error.
void Journal::rotate() {
  if (rotated_) return;
  rotated_ = true;
  std::error_code ignored;
  for (int age = kKept - 1; age > 0; --age) fs::rename(file(age - 1), file(age), ignored);
}

// Writes beside the journal and renames over it, so a failed write leaves the previous journal
// whole. The inner block closes the stream before the rename.
void Journal::flush() {
  if (folder_.empty() || closed_) return;
  rotate();
  const std::string path = file(), temporary = path + ".tmp";
  std::string why;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::string all = text();
    out.write(all.data(), std::streamsize(all.size()));
    out.flush();
    if (!out) why = "cannot write " + temporary;
  }
  std::error_code ec;
  if (why.empty()) {
    fs::rename(temporary, path, ec);
    if (ec) why = "cannot put " + path + " in place: " + ec.message();
  }
  if (why.empty()) {
    failing_ = false;
    // A save point: what the stores hold on the device now is where a cut here would begin.
    JournalHead now;
    readSessionStores(folder_, now);
    stores_ = std::make_shared<const std::map<std::string, std::string>>(std::move(now.stores));
    markCut(true);
    return;
  }
  fs::remove(temporary, ec);
  // Told once per run of failures; the next successful save arms it again.
  if (!failing_) rt::debugLine("journal: " + why + "; the session goes on unrecorded on disk");
  failing_ = true;
}

}  // namespace app
