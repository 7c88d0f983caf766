#include "platform/posix/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "runtime/log.h"

namespace plat {
namespace {

using nlohmann::json;
using Values = std::map<std::string, rt::StoreValue>;

constexpr int kFormat = 1;
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;

bool validName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string errnoText() { return std::strerror(errno); }

template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

json encodeNumber(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  return d;
}

json encode(const Values& values) {
  json out = json::object();
  for (const auto& [key, value] : values) {
    out[key] = std::visit(Overload{
                              [](std::monostate) { return json{{"handle", nullptr}}; },
                              [](bool b) { return json{{"bool", b}}; },
                              [](int64_t i) { return json{{"int", i}}; },
                              [](double d) { return json{{"number", encodeNumber(d)}}; },
                              [](const std::string& s) { return json{{"text", s}}; },
                              [](const std::vector<int64_t>& v) { return json{{"ints", v}}; },
                          },
                          value);
  }
  return json{{"format", kFormat}, {"values", std::move(out)}};
}

std::optional<int64_t> asInt(const json& j) {
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<int64_t>();
  if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
    return int64_t(j.get<uint64_t>());
  return std::nullopt;
}

std::optional<double> asNumber(const json& j) {
  if (j.is_number()) return j.get<double>();
  if (j == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (j == "inf") return std::numeric_limits<double>::infinity();
  if (j == "-inf") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

// The value of one tagged entry, or nullopt with `why` set.
std::optional<rt::StoreValue> decodeValue(const json& entry, std::string& why) {
  if (!entry.is_object() || entry.size() != 1) {
    why = "expected an object with one type name";
    return std::nullopt;
  }
  const std::string& tag = entry.begin().key();
  const json& v = entry.begin().value();
  if (tag == "handle" && v.is_null()) return rt::StoreValue{std::monostate{}};
  if (tag == "bool" && v.is_boolean()) return rt::StoreValue{v.get<bool>()};
  if (tag == "int") {
    if (auto i = asInt(v)) return rt::StoreValue{*i};
  }
  if (tag == "number") {
    if (auto d = asNumber(v)) return rt::StoreValue{*d};
  }
  if (tag == "text" && v.is_string()) return rt::StoreValue{v.get<std::string>()};
  if (tag == "ints" && v.is_array()) {
    std::vector<int64_t> list;
    for (const json& item : v) {
      auto i = asInt(item);
      if (!i) {
        why = "\"ints\" holds a non-integer";
        return std::nullopt;
      }
      list.push_back(*i);
    }
    return rt::StoreValue{std::move(list)};
  }
  static const char* const known[] = {"handle", "bool", "int", "number", "text", "ints"};
  for (const char* k : known) {
    if (tag == k) {
      why = "\"" + tag + "\" holds a " + v.type_name();
      return std::nullopt;
    }
  }
  why = "unknown type \"" + tag + "\"";
  return std::nullopt;
}

std::optional<Values> decode(const json& doc, std::string& why) {
  if (!doc.is_object()) {
    why = std::string("expected an object at the top, found ") + doc.type_name();
    return std::nullopt;
  }
  auto format = doc.find("format");
  if (format == doc.end() || !asInt(*format)) {
    why = "no \"format\" number";
    return std::nullopt;
  }
  int64_t version = *asInt(*format);
  // Older formats would be upgraded here, step by step; 1 is the first.
  if (version != kFormat) {
    why = "format " + std::to_string(version) + " is not one this program reads (it reads " + std::to_string(kFormat) + ")";
    return std::nullopt;
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) {
    why = "no \"values\" object";
    return std::nullopt;
  }
  Values out;
  for (const auto& [key, entry] : values->items()) {
    std::string whyValue;
    auto value = decodeValue(entry, whyValue);
    if (!value) {
      why = "value \"" + key + "\": " + whyValue;
      return std::nullopt;
    }
    out.emplace(key, std::move(*value));
  }
  return out;
}

}  // namespace

std::optional<std::map<std::string, rt::StoreValue>> parseStoreText(std::string_view text, std::string& problem) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    problem = "not JSON (at byte " + std::to_string(e.byte) + ")";
    return std::nullopt;
  } catch (const json::exception& e) {  // out_of_range for a number such as 1e400, and the like
    problem = std::string("not readable JSON (") + e.what() + ")";
    return std::nullopt;
  }
  return decode(doc, problem);
}

namespace {

struct Loaded {
  Values values;
  std::string problem;  // empty: fine (or no file yet)
};

// Reads and checks the file; a problem leaves the values empty.
Loaded readStoreFile(const std::string& path) {
  Loaded result;
  // Non-blocking, so a FIFO or device in the file's place cannot hold the game up; only a
  // regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // No file yet, or no folder: nothing to keep aside, and flush() reports a folder it cannot use.
    if (errno != ENOENT && errno != ENOTDIR) result.problem = "cannot open: " + errnoText();
    return result;
  }
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.problem = "cannot inspect: " + errnoText();
  } else if (!S_ISREG(st.st_mode)) {
    result.problem = "not a regular file";
  } else if (st.st_size > kMaxFileBytes) {
    result.problem = "too large (" + std::to_string(st.st_size) + " bytes, the limit is 16 MB)";
  } else {
    // Read to the end rather than trusting st_size, but never past the limit.
    bytes.resize(size_t(st.st_size) + 1);
    size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.problem = "cannot read: " + errnoText();
        break;
      }
      if (n == 0) break;
      got += size_t(n);
    }
    bytes.resize(got);
    if (result.problem.empty() && got > size_t(kMaxFileBytes)) result.problem = "too large (grew while reading)";
    if (result.problem.empty() && got == 0) result.problem = "empty";
  }
  ::close(fd);
  if (!result.problem.empty()) return result;

  if (auto values = parseStoreText(bytes, result.problem)) result.values = std::move(*values);
  return result;
}

constexpr int kDamagedCopies = 1000;

std::string damagedName(const std::string& path, int i) {
  return path + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
}

bool taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Moves a damaged file out of the way without replacing an earlier damaged copy. When every
// name is taken the oldest copy (.damaged) goes and the others move down one, so the newest
// copies are kept and the latest damaged file is never lost.
std::string moveAside(const std::string& path, std::string& error) {
  for (int i = 0; i < kDamagedCopies; ++i) {
    std::string target = damagedName(path, i);
    if (taken(target)) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    error = errnoText();
    return {};
  }
  std::error_code ec;
  std::filesystem::remove_all(damagedName(path, 0), ec);
  if (ec) {
    error = "cannot remove the oldest damaged copy: " + ec.message();
    return {};
  }
  for (int i = 1; i < kDamagedCopies; ++i) {
    if (::rename(damagedName(path, i).c_str(), damagedName(path, i - 1).c_str()) != 0) {
      error = "cannot rotate the damaged copies: " + errnoText();
      return {};
    }
  }
  std::string target = damagedName(path, kDamagedCopies - 1);
  if (::rename(path.c_str(), target.c_str()) == 0) return target;
  error = errnoText();
  return {};
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

class FileStore : public rt::Store {
 public:
  // An empty `dir` keeps the store in memory only.
  FileStore(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {
    if (!dir_.empty()) load();
  }

  bool fileBacked() const { return !dir_.empty(); }

  bool hasData() const override { return !values_.empty(); }

  std::optional<rt::StoreValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

  void set(const std::string& key, rt::StoreValue value) override { values_[key] = std::move(value); }

  bool flush() override {
    if (!fileBacked()) {
      rt::debugLine("store \"" + name_ + "\": kept in memory only, not written");
      return false;
    }
    return write();
  }

  void clear() override {
    values_.clear();
    if (fileBacked()) write();
  }

 private:
  std::string path() const { return dir_ + "/" + name_ + ".json"; }

  void load() {
    const std::string file = path();
    removeStaleTemps();
    Loaded loaded = readStoreFile(file);
    if (loaded.problem.empty()) {
      values_ = std::move(loaded.values);
      return;
    }
    std::string error;
    std::string kept = moveAside(file, error);
    rt::debugLine("store: " + file + ": " + loaded.problem + "; " +
                  (kept.empty() ? "could not move it aside (" + error + ")" : "kept it as " + kept) +
                  "; starting empty");
  }

  // Saves cut short by a crash (<name>.json.tmp.XXXXXX, or .tmp from earlier builds): the real
  // file is intact. Only regular files are removed; anything else of that name is left alone.
  void removeStaleTemps() {
    const std::string prefix = name_ + ".json.tmp";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
      const std::string leaf = entry.path().filename().string();
      bool ours = leaf == prefix || (leaf.size() == prefix.size() + 7 && leaf.compare(0, prefix.size() + 1, prefix + ".") == 0);
      std::error_code ignored;
      if (ours && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) ::unlink(entry.path().c_str());
    }
  }

  bool write() {
    const std::string file = path();
    const std::string text =
        encode(values_).dump(1, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // A fresh name each time: nothing left in the folder (a stale file, a folder of the same
    // name) can stand in the way of a save.
    std::string tmp = file + ".tmp.XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create " + tmp + ": " + errnoText());
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : errnoText();
    if (::close(fd) != 0 && ok) {
      ok = false;
      why = errnoText();
    }
    if (!ok) {
      ::unlink(tmp.c_str());
      return fail("cannot write " + tmp + ": " + why);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
      why = errnoText();
      ::unlink(tmp.c_str());
      return fail("cannot replace " + file + ": " + why);
    }
    // Without this the rename itself may not survive a power cut.
    if (!syncFolder(dir_)) return fail("cannot sync folder " + dir_ + ": " + errnoText());
    return true;
  }

  static bool fail(const std::string& line) {
    rt::debugLine("store: " + line);
    return false;
  }

  std::string dir_;
  std::string name_;
  Values values_;
};

FileStoreProvider::FileStoreProvider(std::string dir) : dir_(std::move(dir)) {
  if (dir_.empty()) dir_ = ".";
}

FileStoreProvider::~FileStoreProvider() = default;

std::shared_ptr<rt::Store> FileStoreProvider::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it != stores_.end()) return it->second;
  std::shared_ptr<FileStore> store;
  if (validName(name)) {
    store = std::make_shared<FileStore>(dir_, name);
  } else {
    rt::debugLine("store: the name \"" + name + "\" is not 1 to 64 letters, digits, _ or -; keeping it in memory only");
    store = std::make_shared<FileStore>(std::string(), name);
  }
  stores_.emplace(name, store);
  return store;
}

void FileStoreProvider::flushAll() {
  for (auto& [name, store] : stores_) {
    if (store->fileBacked()) store->flush();
  }
}

}  // namespace plat
