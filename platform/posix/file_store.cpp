#include "platform/posix/file_store.h"
#include "platform/posix/store_format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "runtime/log.h"

namespace plat {
namespace {

using Values = StoreValues;

constexpr off_t kMaxFileBytes = off_t(kMaxStoreBytes);

bool validName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string errnoText() { return std::strerror(errno); }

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

  auto values = decodeStoreText(bytes, result.problem);
  if (values) result.values = std::move(*values);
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
  bool lastSaveFailed() const { return lastSaveFailed_; }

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
    lastSaveFailed_ = !write();
    return !lastSaveFailed_;
  }

  void clear() override {
    values_.clear();
    if (fileBacked()) lastSaveFailed_ = !write();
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
    const std::string text = encodeStoreText(values_);
    // A file the reader would refuse would cost the whole game at the next start.
    if (text.size() > kMaxStoreBytes)
      return fail(file + ": not saved, it would take " + std::to_string(text.size()) +
                  " bytes, more than the 16 MB a store may take; the last save is kept");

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
  bool lastSaveFailed_ = false;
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

bool FileStoreProvider::lastSaveFailed(const std::string& name) const {
  auto it = stores_.find(name);
  return it != stores_.end() && it->second->lastSaveFailed();
}

void FileStoreProvider::flushAll() {
  for (auto& [name, store] : stores_) {
    if (store->fileBacked()) store->flush();
  }
}

}  // namespace plat
