/*
 * Sorts an address by its kind and reads it from disk or through libcurl, giving back bytes or an
 * error text in one struct. fetchAddress() is the way in: a file: address is first turned into a
 * path and then read like a plain one, while web addresses go to download(). Both readers hold the
 * limit against the announced size and again against the bytes that really arrive. During a
 * transfer curl calls onData() and onProgress(), which note in a shared Download why they stopped
 * it.
 */
#include "platform/posix/picture_loader_fetch.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "runtime/picture_loader.h"

namespace plat {
namespace {

// A limit that is a whole multiple of 1048576 is told in MB, others in bytes: 33554432 reads "32
// MB", 1000 reads "1000 bytes".
std::string tooLarge(size_t limit) {
  bool whole = limit % (size_t(1) << 20) == 0;
  return "larger than " + (whole ? std::to_string(limit >> 20) + " MB" : std::to_string(limit) + " bytes");
}

Fetched failure(const std::string& url, const std::string& why) { return {{}, url + ": " + why}; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Fetched readFile(const std::string& url, const std::string& path, size_t limit) {
  // O_NONBLOCK: opening a named pipe must not hang the worker; regular files ignore it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return failure(url, std::string("cannot open (") + std::strerror(errno) + ")");
  // Closes the descriptor on every return from here on, failures included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asked of the open descriptor and not of the path, so the answer is about the very file that is
  // read.
  if (::fstat(fd, &st) != 0) return failure(url, std::string("cannot read (") + std::strerror(errno) + ")");
  if (!S_ISREG(st.st_mode)) return failure(url, "is not a regular file");
  if (st.st_size < 0 || uint64_t(st.st_size) > limit) return failure(url, tooLarge(limit));
  Fetched out;
  out.bytes.resize(size_t(st.st_size));
  size_t have = 0;
  for (;;) {
    // A full buffer does not prove the end of the file; only a read of 0 does. The one byte
    // allowed past the limit tells a file of exactly the limit from a larger one: with a limit of
    // 100, a file that grew to 150 stops at have = 101 and is refused below.
    if (have == out.bytes.size()) {
      // The file may have grown since fstat; keep reading up to the limit.
      if (have >= limit + 1) break;
      out.bytes.resize(std::min(limit + 1, have + 65536));
    }
    ssize_t n = ::read(fd, out.bytes.data() + have, out.bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure(url, std::string("cannot read (") + std::strerror(errno) + ")");
    if (n == 0) break;
    have += size_t(n);
  }
  if (have > limit) return failure(url, tooLarge(limit));
  // Cuts off the room that no read filled, also when the file shrank after fstat.
  out.bytes.resize(have);
  return out;
}

struct Download {
  std::vector<uint8_t> bytes;
  size_t limit = 0;
  bool overLimit = false;
  // Borrowed from the caller of download(), which outlasts the transfer because
  // curl_easy_perform() blocks.
  const std::function<bool()>* abandon = nullptr;
  bool abandoned = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* d = static_cast<Download*>(user);
  size_t n = size * count;
  // Tested before the append, so the buffer never passes the limit even when the server announces
  // no length.
  if (d->bytes.size() + n > d->limit) {
    d->overLimit = true;
    return 0;  // anything but n stops the transfer
  }
  d->bytes.insert(d->bytes.end(), data, data + n);
  return n;
}

// curl also calls this while no data arrives, so a stalled download can be abandoned. A nonzero
// return aborts the transfer; an empty function means it is never abandoned.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* d = static_cast<Download*>(user);
  if (*d->abandon && (*d->abandon)()) {
    d->abandoned = true;
    return 1;
  }
  return 0;
}

Fetched download(const std::string& url, const FetchOptions& options, const std::function<bool()>& abandon) {
  CURL* curl = curl_easy_init();
  if (!curl) return failure(url, "the download library could not start");
  Download d;
  d.limit = options.limit;
  d.abandon = &abandon;
  char message[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Only the web: a redirect to file:, ftp: or anything else is refused by curl itself.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // we are on a worker thread
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  // Refuses a transfer whose announced size is too large; one without an announced size is left to
  // onData().
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.limit));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
  // Progress calls are off by default, and onProgress() would not run without this.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Kestrin");
  CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  // The reasons noted by the callbacks come first, since curl itself reports such a stop only as a
  // general write or abort error.
  if (d.overLimit || result == CURLE_FILESIZE_EXCEEDED) return failure(url, tooLarge(options.limit));
  if (d.abandoned) return failure(url, "abandoned");
  if (result != CURLE_OK) {
    std::string why = message[0] ? message : curl_easy_strerror(result);
    return failure(url, why);
  }
  // To curl a 404 with its error page is a finished transfer, so the status has to be tested here.
  // After redirects it is the status of the last response.
  if (status >= 400 || status < 200) return failure(url, "HTTP status " + std::to_string(status));
  return {std::move(d.bytes), {}};
}

}  // namespace

void initDownloads() {
  static std::once_flag once;
  // Later calls do nothing, and one made at the same time waits until the first has finished.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::string> fileAddressPath(std::string_view url, std::string* why) {
  auto fail = [&](const char* text) -> std::optional<std::string> {
    if (why) *why = text;
    return std::nullopt;
  };
  size_t colon = url.find(':');
  // The scheme is dropped without a check; an address with no colon leaves nothing and fails as
  // not absolute.
  std::string_view rest = url.substr(colon == std::string_view::npos ? url.size() : colon + 1);
  // Cut before the escapes are decoded, so %3F and %23 stay part of the file name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    std::string lowered;
    for (char c : host) lowered += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (!lowered.empty() && lowered != "localhost") return fail("names another machine");
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
  }
  if (rest.empty() || rest[0] != '/') return fail("does not name an absolute path");
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both digits must lie inside the text, so "/a%4" fails while "/%41" gives 4 * 16 + 1 = 65,
    // the letter A.
    int hi = i + 2 < rest.size() ? hexDigit(rest[i + 1]) : -1, lo = i + 2 < rest.size() ? hexDigit(rest[i + 2]) : -1;
    if (hi < 0 || lo < 0) return fail("has a bad % escape");
    char c = char(hi * 16 + lo);
    // open() takes a C string, which would end at the NUL and name a different, shorter path.
    if (c == '\0') return fail("has an escaped NUL");
    path += c;
    i += 2;
  }
  return path;
}

Fetched fetchAddress(const std::string& url, const FetchOptions& options, const std::function<bool()>& abandon) {
  switch (rt::addressKind(url)) {
    case rt::AddressKind::Path:
      if (url.empty()) return failure("(empty address)", "no address given");
      if (url.find('\0') != std::string::npos) return failure(url, "has a NUL in the path");
      return readFile(url, url, options.limit);
    case rt::AddressKind::File: {
      std::string why;
      std::optional<std::string> path = fileAddressPath(url, &why);
      if (!path) return failure(url, why);
      return readFile(url, *path, options.limit);
    }
    case rt::AddressKind::Http:
    case rt::AddressKind::Https:
      return download(url, options, abandon);
    case rt::AddressKind::Unsupported:
      break;
  }
  return failure(url, "only paths, file:, http: and https: addresses are opened");
}

}  // namespace plat
