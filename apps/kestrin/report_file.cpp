/*
 * Writes a report that packReport has already laid out as a zip, and reads one back through
 * libzip. Writing is a plain copy of bytes, undone by removing the path when the stream fails.
 * Reading copies the members into memory and closes the archive before the bundle is returned, so
 * the result does not depend on the file.
 */
#include "apps/kestrin/report_file.h"

#include <zip.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace app {
namespace {

constexpr int64_t kMaxMemberBytes = int64_t(64) << 20;  // far above any journal or screenshot

std::string zipError(zip_error_t* e) { return zip_error_strerror(e); }

// A member's bytes; nullopt when absent, with `error` set when it is there but unreadable.
std::optional<std::string> member(zip_t* zip, const char* name, std::string& error) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip, name, 0, &st) != 0) return std::nullopt;
  // libzip marks in `valid` which fields it filled in, so the size counts only with its flag set.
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
  zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), st.size);
  if (got != zip_int64_t(st.size)) error = std::string("member ") + name + ": damaged (" + zip_file_strerror(f) + ")";
  zip_fclose(f);
  // Also true of text that was there on entry, so callers must pass `error` in empty.
  if (!error.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string writeReport(const std::string& path, const ReportBundle& b) {
  const std::vector<uint8_t> bytes = packReport(b);
  // Tested before the file is opened, so a file already at `path` keeps its contents in this case.
  if (bytes.empty()) return "the report is too large for a zip file";
  {
    // The block closes the stream before the path is removed below. A failed open needs no test of
    // its own: it leaves the stream in a failed state, which the check after the flush sees along
    // with failed writes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (out) return {};
  }
  std::remove(path.c_str());
  return "cannot write " + path;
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
  auto need = [&](const char* name, std::string& into) {
    if (!error.empty()) return false;
    std::optional<std::string> bytes = member(zip, name, error);
    if (!bytes && error.empty()) error = std::string("member ") + name + ": missing from the bundle";
    if (bytes) into = std::move(*bytes);
    return bytes.has_value();
  };
  std::string shot;
  // Stops at the first required member that is absent or unreadable, and `error` keeps that one's
  // name.
  bool ok = need("journal.ks", b.journal) && need("settings.json", b.settings) && need("version.txt", b.version) &&
            need("screenshot.png", shot) && need("debug.txt", b.debugLines);
  if (ok) {
    // The saved game may be absent, which leaves `error` empty; one that is damaged fails the
    // read.
    if (std::optional<std::string> saved = member(zip, "kestrin.json", error)) b.savedGame = std::move(*saved);
    ok = error.empty();
  }
  zip_discard(zip);
  if (!ok) return std::nullopt;
  b.screenshot.assign(shot.begin(), shot.end());
  return b;
}

}  // namespace app
