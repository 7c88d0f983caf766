/*
 * Packs a ReportBundle into a zip file with libzip, unpacks one again, and keeps the recent debug
 * lines. Writing lends libzip the bundle's own buffers, which zip_close reads, so the bundle must
 * stay unchanged until then; a failure on the way discards the archive and removes the path.
 * Reading copies the members into memory and requires all but the saved game. The debug lines sit
 * in statics behind a mutex, shared by the log sink and DebugTail::text().
 */
#include "apps/kestrin/report_bundle.h"

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>

#include "runtime/log.h"

namespace app {
namespace {

constexpr int64_t kMaxMemberBytes = int64_t(64) << 20;  // far above any journal or screenshot

// Returns a copy, because the text belongs to `e` and may be gone after zip_error_fini.
std::string zipError(zip_error_t* e) { return zip_error_strerror(e); }

// Adds a member from memory that zip_close reads; `bytes` must live until then.
bool addMember(zip_t* zip, const char* name, const void* bytes, size_t size, std::string& error) {
  zip_source_t* source = zip_source_buffer(zip, bytes, size, 0);
  if (!source || zip_file_add(zip, name, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // libzip takes over the source when zip_file_add succeeds; after a failure it is still ours to
    // free.
    if (source) zip_source_free(source);
    error = std::string("cannot add ") + name + ": " + zip_strerror(zip);
    return false;
  }
  return true;
}

// A member's bytes; nullopt when absent, with `error` set when it is there but unreadable.
std::optional<std::string> member(zip_t* zip, const char* name, std::string& error) {
  // `error` must come in empty: text left by an earlier member would make a good one count as
  // unreadable at the end.
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip, name, 0, &st) != 0) return std::nullopt;
  if (!(st.valid & ZIP_STAT_SIZE) || int64_t(st.size) > kMaxMemberBytes) {
    error = std::string("member ") + name + ": too large or of unknown size";
    return std::nullopt;
  }
  zip_file_t* f = zip_fopen(zip, name, 0);
  if (!f) {
    error = std::string("member ") + name + ": " + zip_strerror(zip);
    return std::nullopt;
  }
  std::string bytes(size_t(st.size), '\0');
  // An empty member is valid and needs no read. A short count and the -1 of a failed read both
  // differ from the size and count as damage; the reason is fetched before zip_fclose frees `f`.
  zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), st.size);
  if (got != zip_int64_t(st.size)) error = std::string("member ") + name + ": damaged (" + zip_file_strerror(f) + ")";
  zip_fclose(f);
  if (!error.empty()) return std::nullopt;
  return bytes;
}

std::deque<std::string>& tailLines() {
  static std::deque<std::string> lines;
  return lines;
}
std::mutex& tailMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

// Names the file to the second: 14:05:09 on 31 January 2027 gives
// kestrin-report-2027-01-31-140509.zip. Two reports in the same second get the same name, and
// writeReport replaces an existing file.
std::string reportFileName(int64_t unixSeconds) {
  std::time_t t = std::time_t(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "kestrin-report-%Y-%m-%d-%H%M%S.zip", &local);
  return buf;
}

std::string writeReport(const std::string& path, const ReportBundle& b) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string why = "cannot write " + path + ": " + zipError(&e);
    zip_error_fini(&e);
    return why;
  }
  std::string error;
  // Stops at the first member that fails, so `error` names that one. An empty saved game is left
  // out, and readReport takes its absence as none.
  bool ok = addMember(zip, "journal.ks", b.journal.data(), b.journal.size(), error) &&
            (b.savedGame.empty() || addMember(zip, "kestrin.json", b.savedGame.data(), b.savedGame.size(), error)) &&
            addMember(zip, "settings.json", b.settings.data(), b.settings.size(), error) &&
            addMember(zip, "version.txt", b.version.data(), b.version.size(), error) &&
            addMember(zip, "screenshot.png", b.screenshot.data(), b.screenshot.size(), error) &&
            addMember(zip, "debug.txt", b.debugLines.data(), b.debugLines.size(), error);
  if (!ok) {
    zip_discard(zip);
    std::remove(path.c_str());
    return error;
  }
  // The archive is written here, so a full disk shows up at this point. A failed zip_close leaves
  // the archive open, hence the discard, after its error text has been copied.
  if (zip_close(zip) != 0) {
    error = "cannot write " + path + ": " + zip_strerror(zip);
    zip_discard(zip);
    std::remove(path.c_str());
  }
  return error;
}

std::optional<ReportBundle> readReport(const std::string& path, std::string& error) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = path + ": not a report bundle (" + zipError(&e) + ")";
    zip_error_fini(&e);
    return std::nullopt;
  }
  ReportBundle b;
  // Makes an absent member an error, which member() by itself does not. With an error already set
  // it reads nothing, so the caller must pass `error` in empty.
  auto need = [&](const char* name, std::string& into) {
    if (!error.empty()) return false;
    std::optional<std::string> bytes = member(zip, name, error);
    if (!bytes && error.empty()) error = std::string("member ") + name + ": missing from the bundle";
    if (bytes) into = std::move(*bytes);
    return bytes.has_value();
  };
  std::string shot;
  bool ok = need("journal.ks", b.journal) && need("settings.json", b.settings) && need("version.txt", b.version) &&
            need("screenshot.png", shot) && need("debug.txt", b.debugLines);
  if (ok) {
    // Absence leaves `error` empty and the bundle good; a saved game that is there but unreadable
    // fails the whole read.
    if (std::optional<std::string> saved = member(zip, "kestrin.json", error)) b.savedGame = std::move(*saved);
    ok = error.empty();
  }
  zip_discard(zip);
  if (!ok) return std::nullopt;
  b.screenshot.assign(shot.begin(), shot.end());
  return b;
}

DebugTail::DebugTail() {
  rt::setLogSink([](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // One lock covers adding and trimming, so text() sees at most kLines lines: the 201st pushes
    // out the first.
    std::lock_guard<std::mutex> lock(tailMutex());
    tailLines().push_back(line);
    if (tailLines().size() > kLines) tailLines().pop_front();
  });
}

// The kept lines stay in the static deque, so a later DebugTail starts with them.
DebugTail::~DebugTail() { rt::setLogSink(nullptr); }

std::string DebugTail::text() const {
  std::lock_guard<std::mutex> lock(tailMutex());
  std::string s;
  for (const std::string& line : tailLines()) s += line + "\n";
  return s;
}

}  // namespace app
