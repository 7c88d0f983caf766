/*
 * Plays a text script against a game, one command a line. run resets the state and enters proceed,
 * which reads a line, strips its comment, splits it and hands it to execute; verbs that execute
 * does not know itself are looked up among those given to addCommand. An Error ends the run with
 * status 2. Waiting is a pause instead: the rest of the command is kept in pending_, and resume
 * finishes it before reading on, so the script stream has to live until then. A run that reaches
 * its end gives 0, or 1 after a failed expect.
 */
#include "apps/kestrin/driver.h"
#include "apps/kestrin/object_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "runtime/bitmap.h"
#include "runtime/movie_clip.h"
#include "runtime/renderer.h"
#include "runtime/text_field.h"

namespace app {
namespace {

// Words of a line, and where each starts (so `expect` can take the raw rest).
struct Words {
  std::vector<std::string> words;
  // Runs parallel to words: starts[i] is the offset of words[i] in the line.
  std::vector<size_t> starts;
};

// Any run of white space separates words: "tap  a.b" gives "tap" and "a.b" with starts 0 and 5.
Words split(const std::string& line) {
  Words w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    w.words.push_back(line.substr(start, i - start));
    w.starts.push_back(start);
  }
  return w;
}

// A '#' that begins a word starts a comment, unless a digit follows: "#2"
// is a path segment (the third child).
std::string stripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '#') continue;
    // In "tap #2 # go" the first '#' is kept because a digit follows, and the second cuts the line
    // to "tap #2 "; the one in "a#b" begins no word and stays.
    bool wordStart = i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]));
    bool segment = i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]));
    if (wordStart && !segment) return line.substr(0, i);
  }
  return line;
}

double number(const std::string& s, const char* what) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    // std::stod stops at the first character it cannot use, so "12px" uses 2 of 4 characters and
    // is refused. It also reads "inf" and "nan", which isfinite turns away. Its exceptions for no
    // number and for one out of range end in the same message below.
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw Driver::Error{std::string(what) + " must be a number, not \"" + s + "\""};
}

// A whole number from `lo` to `hi`, checked before any conversion to an integer.
int64_t wholeNumber(const std::string& s, const char* what, double lo, double hi) {
  double v = number(s, what);
  // The value counts, not the spelling: "1e3" passes as 1000, while "2.5" is refused.
  if (v != std::floor(v) || v < lo || v > hi) {
    throw Driver::Error{std::string(what) + " must be a whole number from " + Driver::formatNumber(lo) + " to " +
                        Driver::formatNumber(hi) + ", not \"" + s + "\""};
  }
  return int64_t(v);
}

// A stage coordinate; far beyond any stage, but small enough for every sum made of it.
double coordinate(const std::string& s, const char* what) {
  double v = number(s, what);
  if (std::abs(v) > Driver::kMaxCoordinate) {
    throw Driver::Error{std::string(what) + " must lie within ±" + Driver::formatNumber(Driver::kMaxCoordinate) +
                        ", not \"" + s + "\""};
  }
  return v;
}

// `a` leaves out the verb, so n counts only the words after it.
void need(const Driver::Args& a, size_t n, const char* usage) {
  if (a.size() != n) throw Driver::Error{std::string("usage: ") + usage};
}

}  // namespace

// The other constructor runs first, while the parameter still owns the host. Moving the pointer
// afterwards does not move the host, so host_ stays valid.
Driver::Driver(std::unique_ptr<DriverHost> host, std::ostream& out) : Driver(*host, out) {
  ownHost_ = std::move(host);
}

Driver::~Driver() = default;

Driver::Driver(DriverHost& host, std::ostream& out) : host_(host), rt_(host.runtime()), out_(out) {
  addSubject("sounds", 0, [this](const Args&) {
    std::string s;
    for (const std::string& name : rt_.sound().sounding()) s += (s.empty() ? "" : " ") + name;
    return s;
  });
  addCommand("sounds", [this](const Args& a) {
    need(a, 0, "sounds");
    // Reads through the subject, so the command and "print sounds" give the same text.
    out_ << subjects_["sounds"].read(a) << "\n";
  });
  // Each event is posted as a task of its own, in list order, and the clock is then advanced by
  // nothing to have them handled. The commands below copy this lambda, because the local is gone
  // when the constructor returns.
  auto raise = [this](std::initializer_list<rt::AppEvent> events) {
    for (rt::AppEvent e : events) rt_.post([this, e] { rt_.application().raise(e); });
    rt_.advanceBy(0);
  };
  addCommand("deactivate", [raise](const Args& a) {
    need(a, 0, "deactivate");
    raise({rt::AppEvent::Deactivate, rt::AppEvent::StageDeactivate});
  });
  addCommand("activate", [raise](const Args& a) {
    need(a, 0, "activate");
    raise({rt::AppEvent::Activate, rt::AppEvent::StageActivate});
  });
  addCommand("key", [this, raise](const Args& a) {
    static constexpr const char* kUsage = "usage: key back|tab|shift+tab|enter|space|up|down|left|right, key tab PATH, key up|down PATH";
    // The back key goes to the application as an event; the keys in the table below go to the
    // keyboard.
    if (a.size() == 1 && a[0] == "back") return raise({rt::AppEvent::BackKey});
    if (a.size() == 2 && a[0] == "tab") return tabTo(a[1]);
    if (a.size() == 2 && (a[0] == "up" || a[0] == "down")) return scrollTo(a[0] == "up" ? rt::Key::Up : rt::Key::Down, a[1]);
    // The forms with a PATH are dealt with above, so something like "key left a.b" ends here.
    if (a.size() != 1) throw Error{kUsage};
    static const std::map<std::string, rt::Key> kKeys = {
        {"tab", rt::Key::Tab},   {"shift+tab", rt::Key::ShiftTab}, {"enter", rt::Key::Enter},
        {"space", rt::Key::Space}, {"up", rt::Key::Up},             {"down", rt::Key::Down},
        {"left", rt::Key::Left}, {"right", rt::Key::Right}};
    auto k = kKeys.find(a[0]);
    if (k == kKeys.end()) throw Error{kUsage};
    pressKey(k->second);
  });
  addSubject("stops", 0, [this](const Args&) {
    std::string s;
    for (rt::DisplayObject* o : rt_.keyboard().stops()) s += (s.empty() ? "" : " ") + pathOf(*o);
    return s;
  });
  addSubject("focus", 0, [this](const Args&) {
    rt::DisplayObject* o = rt_.keyboard().focused();
    // A focused object counts only while the keyboard has a ring to show; otherwise the answer is
    // "none".
    return o && !rt_.keyboard().ring().empty() ? pathOf(*o) : std::string("none");
  });
}

void Driver::pressKey(rt::Key key) {
  rt_.post([this, key] { rt_.keyboard().press(key); });
  rt_.advanceBy(0);
}

void Driver::tabTo(const std::string& path) {
  rt::DisplayObject& target = resolve(path);
  size_t stops = rt_.keyboard().stops().size();
  // The count is taken once, before the first press, and bounds the loop: with 3 stops Tab is
  // pressed at most 4 times. The check comes after the press, so Tab is pressed at least once even
  // when the target has the focus already.
  for (size_t i = 0; i <= stops; ++i) {
    pressKey(rt::Key::Tab);
    if (rt_.keyboard().focused() == &target && !rt_.keyboard().ring().empty()) return;
  }
  throw Error{path + " is not among the " + std::to_string(stops) + " stops Tab reaches"};
}

void Driver::scrollTo(rt::Key key, const std::string& path) {
  rt::DisplayObject& target = resolve(path);
  // Ends when the target has become a stop, with no key pressed if it is one already, or when a
  // press leaves its position unchanged. The stops are asked for again each time round because a
  // press may change them.
  for (;;) {
    std::vector<rt::DisplayObject*> stops = rt_.keyboard().stops();
    if (std::find(stops.begin(), stops.end(), &target) != stops.end()) return;
    rt::Rect before = target.bounds();
    pressKey(key);
    rt::Rect after = target.bounds();
    if (before.x == after.x && before.y == after.y) throw Error{"the arrow keys scroll no further and " + path + " is no stop"};
  }
}

// Returns only when the clock has arrived. A host that refuses gives an Error; one that cannot
// finish now makes this store what is left to do in pending_ and throw Waiting, so nothing after
// the call runs in that case.
void Driver::moveClockTo(int64_t timeUs, std::function<void()> resume) {
  if (std::string why = host_.clockRefusal(); !why.empty()) throw Error{why};
  if (host_.moveClockTo(timeUs)) return;
  // The target is a point in time, not a span, so trying again adds nothing: a wait from 2,000,000
  // to 2,500,000 still ends at 2,500,000 however often it is resumed.
  pending_ = resume ? std::move(resume) : [this, timeUs] { moveClockTo(timeUs); };
  throw Waiting{};
}

// For work that must follow the move. If moveClockTo throws Waiting, then() is not reached, and
// the stored continuation comes back here with its own copy of `then`.
void Driver::moveClockThen(int64_t timeUs, std::function<void()> then) {
  moveClockTo(timeUs, [this, timeUs, then] { moveClockThen(timeUs, then); });
  then();
}

std::string Driver::scriptFile(const std::string& name) const {
  // Relative names are taken from the script's folder; an empty or absolute name is returned as it
  // is.
  if (scriptFolder_.empty() || name.empty() || name[0] == '/') return name;
  return (std::filesystem::path(scriptFolder_) / name).string();
}

// `words` is how many words the subject takes after its name. Adding a name again replaces the
// earlier reader, and print and expect look here before they try an object path.
void Driver::addSubject(const std::string& name, size_t words, Subject read) { subjects_[name] = {words, std::move(read)}; }
// A verb that execute handles itself is found there first, so adding a command of that name has no
// effect.
void Driver::addCommand(const std::string& verb, Command run) { commands_[verb] = std::move(run); }
void Driver::note(const std::string& text) { out_ << "note: line " << line_ << ": " << text << "\n"; }

std::string Driver::describe(rt::DisplayObject& o) {
  return pathOf(o) + " (" + classOf(o) + ")";
}

std::string Driver::pathOf(rt::DisplayObject& o) {
  if (&o == rt_.root()) return ".";
  if (&o == &rt_.stage()) return "the stage";
  std::string path;
  // Climbs from the object and puts each segment in front; the root itself is left out. A child
  // without a name appears by its index from zero, so the unnamed third child of "menu" is
  // "menu.#2".
  for (rt::DisplayObject* p = &o; p && p != rt_.root(); p = p->parent()) {
    std::string seg = p->name();
    if (seg.empty() && p->parent()) seg = "#" + std::to_string(p->parent()->childIndex(p));
    path = path.empty() ? seg : seg + "." + path;
  }
  return path;
}

rt::DisplayObject& Driver::resolve(const std::string& path) {
  try {
    return resolvePath(rt_.root(), path);
  } catch (const PathError& e) {
    // Turned into the driver's own Error, which proceed reports with the line number.
    throw Error{e.message};
  }
}

// Reads one place starting at word `at` and sets `used` to the words it took: 2 for a pair of
// numbers, 1 for a path. Callers compare `used` with the number of words to refuse extra ones.
rt::Point Driver::pointOf(const Args& a, size_t at, size_t& used) {
  if (at + 1 < a.size()) {
    bool numeric = true;
    try {
      number(a[at], "x");
      number(a[at + 1], "y");
    } catch (const Error&) {
      numeric = false;
    }
    if (numeric) {
      used = 2;
      // Checked outside the try above, so a number that is too large is reported as such and not
      // looked up as a path.
      return {coordinate(a[at], "x"), coordinate(a[at + 1], "y")};
    }
  }
  if (at >= a.size()) throw Error{"a path or a stage point X Y is needed"};
  used = 1;
  rt::DisplayObject& o = resolve(a[at]);
  rt::Rect b = o.shownBounds();
  if (b.empty()) throw Error{a[at] + " draws nothing that could be tapped"};
  // The middle of what is shown: bounds at 10, 20 with size 100 by 40 give the point 60, 40.
  return {b.x + b.width / 2, b.y + b.height / 2};
}

void Driver::tap(const Args& a) {
  size_t used = 0;
  rt::Point p = pointOf(a, 0, used);
  if (used != a.size()) throw Error{"usage: tap PATH | tap X Y"};
  // Asked before the pointer goes down, because the tap itself may change what lies there. A tap
  // that reaches something else only prints a note and is still carried out.
  rt::DisplayObject* target = rt_.stage().tapTarget(p);
  if (used == 1) {
    rt::DisplayObject& wanted = resolve(a[0]);
    auto* asContainer = dynamic_cast<rt::Container*>(&wanted);
    bool reaches = target == &wanted || (asContainer && asContainer->contains(target));
    if (!reaches)
      out_ << "note: line " << line_ << ": the tap at " << formatNumber(p.x) << " " << formatNumber(p.y) << " reached "
           << describe(*target) << ", not " << a[0] << "\n";
  }
  rt_.stage().pointerDown(p);
  rt_.stage().pointerUp(p);
}

std::string Driver::attribute(rt::DisplayObject& o, const std::string& attr) {
  auto* clip = dynamic_cast<rt::MovieClip*>(&o);
  // Complains only when called, so the attributes that need no timeline work on every kind of
  // object.
  auto needClip = [&]() -> rt::MovieClip& {
    if (!clip) throw Error{pathOf(o) + " is a " + classOf(o) + ", which has no timeline"};
    return *clip;
  };
  if (attr == "frame") return std::to_string(needClip().currentFrame());
  if (attr == "label") return needClip().currentLabel();
  if (attr == "playing") return needClip().isPlaying() ? "true" : "false";
  if (attr == "visible") return o.visible() ? "true" : "false";
  if (attr == "x") return formatNumber(o.x());
  if (attr == "y") return formatNumber(o.y());
  if (attr == "alpha") return formatNumber(o.alpha());
  if (attr == "class") return classOf(o);
  if (attr == "children") {
    auto* c = dynamic_cast<rt::Container*>(&o);
    return std::to_string(c ? c->numChildren() : 0);
  }
  if (attr == "text") {
    auto* t = dynamic_cast<rt::TextField*>(&o);
    if (!t) throw Error{pathOf(o) + " is a " + classOf(o) + ", not a text field"};
    return t->text();
  }
  if (attr == "input") {
    // The same question tap asks: does the middle of the object lead to it or to something inside
    // it? An object that draws nothing answers "false" here, where tap would give an error.
    rt::Rect b = o.shownBounds();
    if (b.empty()) return "false";
    rt::DisplayObject* t = rt_.stage().tapTarget({b.x + b.width / 2, b.y + b.height / 2});
    auto* c = dynamic_cast<rt::Container*>(&o);
    return (t == &o || (c && c->contains(t))) ? "true" : "false";
  }
  throw Error{"unknown attribute \"" + attr + "\" (frame, label, playing, visible, x, y, alpha, text, class, children, input)"};
}

void Driver::screenshot(const Args& a) {
  if (a.size() != 1 && a.size() != 3) throw Error{"usage: screenshot FILE [W H]"};
  int w = int(rt_.stageInfo().width), h = int(rt_.stageInfo().height);
  if (a.size() == 3) {
    // The limit is checked before the bitmap of that size is made.
    w = int(wholeNumber(a[1], "the width", 1, kMaxScreenshotSide));
    h = int(wholeNumber(a[2], "the height", 1, kMaxScreenshotSide));
  }
  rt::Graphics* graphics = rt_.graphics();
  if (!graphics) throw Error{"this platform has no graphics to draw a screenshot with"};
  rt::BitmapData frame(w, h);
  rt::Renderer(*graphics).render(rt_.stage(), rt_.stageInfo().background, frame);
  // writeFile answers with the reason for a failure; an empty string means success.
  if (std::string why = host_.writeFile(a[0], graphics->encodePng(frame)); !why.empty()) throw Error{why};
}

void Driver::dump(rt::DisplayObject& o, int depth) {
  // Two spaces of indent a level, and "-" for an object without a name.
  out_ << std::string(size_t(depth) * 2, ' ') << (o.name().empty() ? "-" : o.name()) << " " << classOf(o);
  if (auto* clip = dynamic_cast<rt::MovieClip*>(&o)) {
    out_ << " frame " << clip->currentFrame() << "/" << clip->totalFrames();
    if (!clip->currentLabel().empty()) out_ << " \"" << clip->currentLabel() << "\"";
    out_ << (clip->isPlaying() ? " playing" : " stopped");
  }
  if (auto* t = dynamic_cast<rt::TextField*>(&o)) out_ << " text \"" << t->text() << "\"";
  if (!o.visible()) out_ << " hidden";
  out_ << "\n";
  // Walks a copy of the list whose shared pointers keep each child alive during its own dump.
  if (auto* c = dynamic_cast<rt::Container*>(&o))
    for (const auto& kid : std::vector<std::shared_ptr<rt::DisplayObject>>(c->children())) dump(*kid, depth + 1);
}

void Driver::execute(const Args& w, const std::string& line) {
  const std::string& verb = w[0];
  Args args(w.begin() + 1, w.end());
  // Splits again to get the offsets. `line` has to be the same stripped text `w` came from, or the
  // word numbers would not match.
  Words pos = split(line);
  auto restFrom = [&](size_t word) { return word < pos.starts.size() ? line.substr(pos.starts[word]) : std::string(); };

  if (verb == "wait") {
    need(args, 1, "wait MS");
    double ms = number(args[0], "MS");
    if (ms < 0 || ms > kMaxWaitMs) {
      throw Error{"wait takes a time from 0 to " + formatNumber(kMaxWaitMs) + " ms (a day), not " + args[0]};
    }
    moveClockTo(rt_.scheduler().nowMicros() + rt::Scheduler::toMicros(ms));
  } else if (verb == "frames") {
    need(args, 1, "frames N");
    // The day's limit of wait, in frames: at 30 a second, 86,400 seconds make 2,592,000.
    const double most = std::floor(kMaxWaitMs / 1000 * rt_.stageInfo().fps);
    advanceFrames(uint64_t(wholeNumber(args[0], "N", 0, most)));
  } else if (verb == "tap") {
    tap(args);
  } else if (verb == "down" || verb == "move") {
    size_t used = 0;
    rt::Point p = pointOf(args, 0, used);
    if (used != args.size()) throw Error{"usage: " + verb + " PATH | " + verb + " X Y"};
    if (verb == "down") rt_.stage().pointerDown(p);
    else rt_.stage().pointerMove(p);
    // Kept for an "up" without a place, which lets go where the pointer was last.
    lastPointer_ = p;
  } else if (verb == "up") {
    // Where the pointer was last, or where it is let go (a journal says where).
    size_t used = 0;
    rt::Point p = args.empty() ? lastPointer_ : pointOf(args, 0, used);
    if (used != args.size()) throw Error{"usage: up [PATH | X Y]"};
    rt_.stage().pointerUp(p);
    lastPointer_ = p;
  } else if (verb == "drag") {
    need(args, 2, "drag PATH PATH");
    size_t used = 0;
    // Both ends are worked out before the pointer goes down, so the drag aims at where the second
    // object was at the start, even if it moves on the way.
    rt::Point from = pointOf(args, 0, used), to = pointOf(args, 1, used);
    rt_.stage().pointerDown(from);
    // Art may lie far off the stage: a drag there takes longer strides rather than forever.
    int steps = int(std::clamp(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 8.0), 1.0, 10000.0));
    // One move for each 8 units or part of them: 100 units make 13 moves, and no distance still
    // makes one. The last has t = 1, so the pointer is at the end before it is released.
    for (int i = 1; i <= steps; ++i) {
      double t = double(i) / steps;
      rt_.stage().pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    rt_.stage().pointerUp(to);
    lastPointer_ = to;
  } else if (verb == "print" || verb == "expect") {
    if (args.empty()) throw Error{"usage: " + verb + " PATH ATTR" + (verb == "expect" ? " VALUE" : "")};
    std::string value;
    size_t valueWord = 0;
    if (auto s = subjects_.find(args[0]); s != subjects_.end()) {
      size_t n = s->second.words;
      if (args.size() < 1 + n || (verb == "print" && args.size() != 1 + n))
        throw Error{"usage: " + verb + " " + args[0] + (n ? " NAME" : "") + (verb == "expect" ? " VALUE" : "")};
      value = s->second.read(Args(args.begin() + 1, args.begin() + 1 + long(n)));
      // The number of words before the value: the verb, the subject's name and its n words.
      valueWord = 2 + n;
    } else {
      if (args.size() < 2) throw Error{"usage: " + verb + " PATH ATTR" + (verb == "expect" ? " VALUE" : "")};
      if (verb == "print" && args.size() != 2) throw Error{"usage: print PATH ATTR"};
      value = attribute(resolve(args[0]), args[1]);
      valueWord = 3;
    }
    if (verb == "print") {
      out_ << value << "\n";
    } else {
      // Taken from the raw line, so spaces inside the value count, while those around it do not.
      // Without a value the wanted text is empty, so "expect sounds" holds when nothing is
      // sounding.
      std::string wanted = restFrom(valueWord);
      while (!wanted.empty() && std::isspace(static_cast<unsigned char>(wanted.back()))) wanted.pop_back();
      if (value != wanted) {
        std::string what;
        for (size_t i = 1; i < valueWord && i < w.size(); ++i) what += (what.empty() ? "" : " ") + w[i];
        out_ << "expect failed: line " << line_ << ": " << what << " is " << value << ", not " << wanted << "\n";
        // The script goes on after a failed expect, and run reports it at the end with status 1.
        // Only with stopAtFirstFailure_ set does quit_ end it before the next line.
        failed_ = true;
        if (stopAtFirstFailure_) {
          out_ << "the run differs from here on, at tick " << rt_.ticks() << "\n";
          quit_ = true;
        }
      }
    }
  } else if (verb == "screenshot") {
    screenshot(args);
  } else if (verb == "dump") {
    if (args.size() > 1) throw Error{"usage: dump [PATH]"};
    dump(args.empty() ? resolve(".") : resolve(args[0]), 0);
  } else if (verb == "quit") {
    need(args, 0, "quit");
    quit_ = true;
  } else if (auto c = commands_.find(verb); c != commands_.end()) {
    c->second(args);
  } else {
    throw Error{"unknown command \"" + verb + "\""};
  }
}

namespace {

// The next line without its end, or nullopt at the end of the script. A line longer than
// Driver::kMaxLineLength is an error, so a script without line ends (a device, a binary file)
// cannot fill the memory.
std::optional<std::string> nextLine(std::istream& in) {
  // Reads character by character so that the length limit acts while the line grows; std::getline
  // would first store the whole line.
  std::string line;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
    if (c == std::char_traits<char>::eof()) {
      // A last line without a line end still counts; the next call then returns nullopt.
      if (line.empty()) return std::nullopt;
      return line;
    }
    // A '\r' before the line end stays in the line, but split treats it as white space and expect
    // trims it.
    if (c == '\n') return line;
    if (line.size() >= Driver::kMaxLineLength) {
      throw Driver::Error{"longer than " + std::to_string(Driver::kMaxLineLength) + " characters"};
    }
    line += char(c);
  }
}

}  // namespace

int Driver::run(std::istream& script) {
  // Only the address is kept, and resume reads on from it after a wait.
  script_ = &script;
  pending_ = {};
  line_ = 0;
  failed_ = false;
  quit_ = false;
  return proceed();
}

int Driver::resume() {
  // script_ is null before the first run and after one has ended.
  if (!script_) return stopped("nothing is waiting to go on");
  if (std::function<void()> finish = std::move(pending_)) {
    // Cleared before finish() runs, because finish() may have to wait again and store a new
    // continuation; clearing afterwards would lose it.
    pending_ = {};
    try {
      finish();
    } catch (const Waiting&) {
      return kWaiting;
    } catch (const Error& e) {
      return stopped(e.message);
    }
  }
  return proceed();
}

int Driver::stopped(const std::string& message) {
  out_ << "error: line " << line_ << ": " << message << "\n";
  out_.flush();
  script_ = nullptr;
  return 2;
}

int Driver::proceed() {
  for (;;) {
    if (quit_) break;
    std::optional<std::string> next;
    // Nothing more has arrived: what was printed goes out before the read
    // waits, so a program at the other end of a pipe sees each answer.
    if (script_->rdbuf() && script_->rdbuf()->in_avail() <= 0) out_.flush();
    try {
      next = nextLine(*script_);
    } catch (const Error& e) {
      // The line that was too long has not been counted yet, and the message should name it.
      ++line_;
      return stopped(e.message);
    }
    if (!next) break;
    std::string line = std::move(*next);
    ++line_;
    line = stripComment(line);
    Words w = split(line);
    // Blank lines and pure comments do nothing but have been counted, so line numbers match the
    // script.
    if (w.words.empty()) continue;
    try {
      execute(w.words, line);
    } catch (const Waiting&) {
      // script_ and pending_ stay set for resume; the output goes out now because the wait may be
      // long.
      out_.flush();
      return kWaiting;
    } catch (const Error& e) {
      return stopped(e.message);
    }
    // Looked at after each finished command, so the lines after the one that made the game exit
    // are not run. Expects that failed earlier still decide the status.
    if (host_.exitRequested()) {
      out_ << "note: line " << line_ << ": the game exited\n";
      break;
    }
  }
  out_.flush();
  script_ = nullptr;
  return failed_ ? 1 : 0;
}

}  // namespace app
