// The POSIX picture loader: local paths and file: addresses from a scratch
// folder, http: from a tiny server on the loopback in this process, answers
// delivered through a scheduler the test advances as the game's thread would.
#include "platform/posix/picture_loader_posix.h"
#include "platform/headless/virtual_time_pictures.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/scheduler.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// One canned answer per path; connections are served one at a time.
class TinyServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool length = true;      // send Content-Length; without it the body ends at close
    bool stall = false;      // accept and never answer
    std::string location;    // for redirects

    static Answer page(std::string body, bool length = true) {
      Answer a;
      a.body = std::move(body);
      a.length = length;
      return a;
    }
    // The length is still sent, so an empty body is announced as 0 bytes and the client need not
    // wait for the close.
    static Answer withStatus(int code, std::string body = "") {
      Answer a = page(std::move(body));
      a.status = code;
      return a;
    }
    static Answer redirect(int code, std::string to) {
      Answer a = withStatus(code);
      a.location = std::move(to);
      return a;
    }
    static Answer stalled() {
      Answer a;
      a.stall = true;
      return a;
    }
  };

  // The port is left 0, so the system picks a free one and getsockname tells which; servers in
  // tests run side by side cannot collide. The thread starts last, when the descriptor and port
  // are set, and a client that comes sooner waits in the listen queue.
  explicit TinyServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // The thread must end before its descriptor is closed, or it could go on polling a number that
  // no longer belongs to it. Its waits last 20 ms at most, so the join is short once stop_ is set.
  ~TinyServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // A timed wait in place of a blocking accept, which would never see stop_ when no client
      // comes.
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      answer(c);
      ::close(c);
    }
  }
  void answer(int c) {
    std::string request;
    char buf[4096];
    // A request may arrive in pieces, so bytes are gathered until the blank line that ends the
    // headers. A client that leaves before then gets no answer.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      request.append(buf, size_t(n));
    }
    // Taken from the request line on the assumption of a three-letter method: in "GET /a.png
    // HTTP/1.1" the path starts at 4 and the next space is at 10, which gives 6 characters.
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    auto it = answers_.find(path);
    Answer a = it != answers_.end() ? it->second : Answer::withStatus(404, "no such page");
    if (a.stall) {
      while (!stop_) {
        pollfd p{c, POLLIN, 0};
        // Watching the client frees this thread as soon as it hangs up; connections are served in
        // turn, so a stalled one would otherwise hold up the next until the server stops.
        if (::poll(&p, 1, 20) > 0 && ::recv(c, buf, sizeof buf, 0) <= 0) return;  // the client gave up
      }
      return;
    }
    // The connection is closed after each answer, and the header says so, lest the client try to
    // use it again. For an answer without a length, that close is also what marks the end of the
    // body.
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nConnection: close\r\n";
    if (a.length) head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
    if (!a.location.empty()) head += "Location: " + a.location + "\r\n";
    std::string all = head + "\r\n" + a.body;
    for (size_t sent = 0; sent < all.size();) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
      // hung up, as one may at its size limit, into an error return; the signal would end the
      // whole test program.
      ssize_t n = ::send(c, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += size_t(n);
    }
  }

  const std::map<std::string, Answer> answers_;
  int fd_ = -1;
  int port_ = 0;
  // Set by the test's thread and read by the server's, so it has to be atomic.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class PictureLoaderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("no_proxy", "*", 1); }  // the loopback server, never a proxy

  PictureLoaderTest() {
    // The process id and the test's name keep folders apart when tests run at the same time in
    // several processes.
    dir = fs::temp_directory_path() / ("kestrin_pictures_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  ~PictureLoaderTest() override { fs::remove_all(dir); }

  fs::path dir;
  rt::Scheduler scheduler;
  CairoGraphics graphics;

  // The loader may call this from its worker; the task only joins the queue there and runs on the
  // test's thread at the next advanceTo. It captures the fixture, which outlives the loaders made
  // inside a test body.
  PosixPictureLoader::Post post() {
    return [this](std::function<void()> task) { scheduler.postFromAnyThread(std::move(task)); };
  }

  // A 3 x 2 picture: half-transparent red on the left column, opaque blue elsewhere.
  std::string png() {
    // Pixels are premultiplied ARGB: full red at alpha 0x80 has its red scaled down to 0x80, hence
    // 0x80800000.
    rt::BitmapData b(3, 2, 0xff0000ff);
    b.setPixel(0, 0, 0x80800000);
    b.setPixel(0, 1, 0x80800000);
    std::vector<uint8_t> bytes = graphics.encodePng(b);
    return std::string(bytes.begin(), bytes.end());
  }
  std::string write(const std::string& name, const std::string& content) {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  // Runs the game's side until `done` or ten seconds have passed.
  void waitFor(const std::function<bool()>& done) {
    // Two clocks are at work: the scheduler moves on by 1 each turn to run posted answers, while
    // the limit is real time, as the worker's files and sockets are. It returns in either case, so
    // the caller must check whether the answer came.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      scheduler.advanceTo(scheduler.now() + 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Loads one picture and waits for it. If no answer comes, the test is marked failed and a result
  // without a picture is returned, so callers can read it without a check for an empty optional.
  rt::PictureResult picture(PosixPictureLoader& loader, const std::string& url) {
    std::optional<rt::PictureResult> got;
    loader.load(url, [&](rt::PictureResult r) { got = std::move(r); });
    EXPECT_FALSE(got) << "never inside load()";
    waitFor([&] { return got.has_value(); });
    EXPECT_TRUE(got) << url << ": no answer";
    return got.value_or(rt::PictureResult{nullptr, "(no answer)"});
  }
};

TEST_F(PictureLoaderTest, PathsAndFileAddressesDecodeToPremultipliedPixels) {
  std::string path = write("a b.png", png());
  PosixPictureLoader loader(post());
  // Four spellings of one file: the bare path with its space, then addresses with %20 for the
  // space, with an upper-case scheme and localhost as host, and with no host part at all.
  for (const std::string& url : {path, "file://" + (dir / "a%20b.png").string(),
                                 "FILE://localhost" + (dir / "a%20b.png").string(), "file:" + (dir / "a%20b.png").string()}) {
    rt::PictureResult r = picture(loader, url);
    ASSERT_TRUE(r.ok()) << url << ": " << r.error;
    EXPECT_EQ(r.picture->width(), 3);
    EXPECT_EQ(r.picture->height(), 2);
    EXPECT_EQ(r.picture->pixel(0, 1), 0x80800000u) << url;
    EXPECT_EQ(r.picture->pixel(2, 1), 0xff0000ffu) << url;
  }
}

TEST_F(PictureLoaderTest, EveryFailureIsAnErrorNamingTheAddress) {
  std::string text = write("list.txt", "not a picture");
  std::string big = (dir / "big.png").string();
  { std::ofstream(big) << ""; }
  // 33554433 bytes, the smallest size over the 32 MB limit.
  fs::resize_file(big, (size_t(32) << 20) + 1);  // sparse: costs no disk
  // One pixel over the limit in width and only one high, so the file stays small and is refused
  // for its side, not for its bytes.
  rt::BitmapData wide(CairoGraphics::kMaxImageSide + 1, 1, 0xffffffff);
  std::vector<uint8_t> widePng = graphics.encodePng(wide);
  std::string tooWide = write("wide.png", std::string(widePng.begin(), widePng.end()));
  struct Case {
    std::string url, why;
  };
  // Each row is stopped by a different check. The relative file: address has no folder to start
  // from, %zz holds no hex digits, and a decoded %00 would end the path early for the system's C
  // calls, so another file than the one named would be opened.
  const Case cases[] = {
      {(dir / "missing.png").string(), "cannot open (No such file or directory)"},
      {dir.string(), "is not a regular file"},
      {text, "is not a picture"},
      {big, "larger than 32 MB"},
      {tooWide, "more than 8192 on a side"},
      {"ftp://127.0.0.1/a.png", "only paths, file:, http: and https: addresses are opened"},
      {"data:image/png;base64,AAAA", "only paths, file:, http: and https: addresses are opened"},
      {"file://elsewhere/a.png", "names another machine"},
      {"file:a.png", "does not name an absolute path"},
      {"file:///tmp/%zz.png", "has a bad % escape"},
      {"file:///etc/passwd%00.png", "has an escaped NUL"},
      {"", "no address given"},
  };
  PosixPictureLoader loader(post());
  for (const Case& c : cases) {
    rt::PictureResult r = picture(loader, c.url);
    EXPECT_FALSE(r.ok()) << c.url;
    EXPECT_EQ(r.picture, nullptr);
    // An empty address cannot be searched for, since every string contains it, so that row looks
    // for the words that take its place.
    EXPECT_NE(r.error.find(c.url.empty() ? "(empty address)" : c.url), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
  }
}

// The same kind of file fails as a picture, so this shows that loadBytes hands the content over
// without trying to decode it.
TEST_F(PictureLoaderTest, BytesComeAsTheyAre) {
  std::string path = write("list.xml", "<list/>");
  PosixPictureLoader loader(post());
  std::optional<rt::BytesResult> got;
  loader.loadBytes(path, [&](rt::BytesResult r) { got = std::move(r); });
  waitFor([&] { return got.has_value(); });
  ASSERT_TRUE(got && got->ok()) << (got ? got->error : "no answer");
  EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), "<list/>");
}

TEST_F(PictureLoaderTest, PreparingRunsOnTheWorkerAndItsRefusalIsTheError) {
  std::string path = write("list.xml", "<list/>");
  PosixPictureLoader loader(post());
  const std::thread::id game = std::this_thread::get_id();
  std::atomic<bool> onWorker{false};
  std::optional<rt::PreparedResult> good, refused, missing;
  // Takes the fetched bytes and returns whatever the game wants made of them. The flag is atomic
  // because it is written on the worker and read by the test.
  auto prepare = [&](const std::vector<uint8_t>& bytes, std::string&) -> std::any {
    onWorker = std::this_thread::get_id() != game;
    return std::string(bytes.begin(), bytes.end());
  };
  loader.loadPrepared(path, prepare, [&](rt::PreparedResult r) { good = std::move(r); });
  // An empty any with the error filled in is how a prepare function refuses; its words reach the
  // caller as they are.
  loader.loadPrepared(
      path, [](const std::vector<uint8_t>&, std::string& error) { error = "too long"; return std::any(); },
      [&](rt::PreparedResult r) { refused = std::move(r); });
  loader.loadPrepared(path + ".missing", prepare, [&](rt::PreparedResult r) { missing = std::move(r); });
  // Waits for all three together, so the test does not depend on the order in which they are
  // answered.
  waitFor([&] { return good && refused && missing; });
  ASSERT_TRUE(good && good->ok()) << (good ? good->error : "no answer");
  EXPECT_EQ(std::any_cast<std::string>(good->value), "<list/>");
  EXPECT_TRUE(onWorker);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, "too long");
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->error.find("list.xml.missing"), std::string::npos) << missing->error;
}

TEST_F(PictureLoaderTest, HttpAnswersAndRefusals) {
  std::string picturePng = png();
  using A = TinyServer::Answer;
  // The 5000 byte body is served both ways on purpose: with a length the size is announced,
  // without one it is known only by counting what arrives. The file that /to-file points at is a
  // good picture, so following that redirect would succeed and the row would fail.
  TinyServer server({{"/a.png", A::page(picturePng)},
                     {"/streamed.png", A::page(picturePng, false)},
                     {"/big", A::page(std::string(5000, 'x'))},
                     {"/big-streamed", A::page(std::string(5000, 'x'), false)},
                     {"/to-file", A::redirect(302, "file://" + write("secret.png", png()))},
                     {"/to-a", A::redirect(301, "/a.png")},
                     {"/text", A::page("hello")}});
  FetchOptions small;
  // Room enough for the tiny picture, but a fifth of the big pages.
  small.limit = 1000;
  PosixPictureLoader loader(post(), small);
  struct Case {
    std::string path, why;  // why empty: a picture
  };
  const Case cases[] = {
      {"/a.png", ""},
      {"/streamed.png", ""},
      {"/to-a", ""},
      {"/nothing-here", "HTTP status 404"},
      {"/big", "larger than 1000 bytes"},
      {"/big-streamed", "larger than 1000 bytes"},
      {"/to-file", "Protocol \"file\""},
      {"/text", "is not a picture"},
  };
  for (const Case& c : cases) {
    rt::PictureResult r = picture(loader, server.url(c.path));
    if (c.why.empty()) {
      ASSERT_TRUE(r.ok()) << c.path << ": " << r.error;
      EXPECT_EQ(r.picture->pixel(2, 0), 0xff0000ffu);
    } else {
      EXPECT_FALSE(r.ok()) << c.path;
      // The error names the address that was asked for, also after a redirect, where the target's
      // address would tell the game nothing it knows.
      EXPECT_NE(r.error.find(server.url(c.path)), std::string::npos) << r.error;
      EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    }
  }
}

TEST_F(PictureLoaderTest, AStalledDownloadTimesOut) {
  TinyServer server({{"/slow", TinyServer::Answer::stalled()}});
  FetchOptions quick;
  // Far below the ten seconds that picture() waits, so the answer is the loader's own timeout and
  // not the helper giving up.
  quick.timeoutMs = 300;
  PosixPictureLoader loader(post(), quick);
  rt::PictureResult r = picture(loader, server.url("/slow"));
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(PictureLoaderTest, ACancelledLoadNeverAnswersAndStopsItsDownload) {
  TinyServer server({{"/slow", TinyServer::Answer::stalled()}});
  std::string path = write("a.png", png());
  PosixPictureLoader loader(post());
  int cancelledAnswers = 0;
  rt::PictureLoader::Id slow = loader.load(server.url("/slow"), [&](rt::PictureResult) { ++cancelledAnswers; });
  rt::PictureLoader::Id file = loader.load(path, [&](rt::PictureResult) { ++cancelledAnswers; });
  // The file's load, asked for second, is cancelled first, so that ending the stalled one cannot
  // let it go ahead and answer.
  loader.cancel(file);
  loader.cancel(slow);
  // The next load gets through well before the stalled one's 30-second timeout.
  rt::PictureResult r = picture(loader, path);
  EXPECT_TRUE(r.ok()) << r.error;
  // One more turn of the queue, so that an answer posted in spite of the cancel would run and be
  // counted.
  scheduler.advanceTo(scheduler.now() + 1);
  EXPECT_EQ(cancelledAnswers, 0);
}

TEST_F(PictureLoaderTest, DestroyedWhileDownloadingItStopsAndNeverAnswers) {
  TinyServer server({{"/slow", TinyServer::Answer::stalled()}});
  int answers = 0;
  {
    PosixPictureLoader loader(post());
    loader.load(server.url("/slow"), [&](rt::PictureResult) { ++answers; });
    // Gives the worker time to connect, so that the loader is destroyed in the middle of a
    // transfer and not before it has begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The queue outlives the loader: a task that it posted before it went would run here, and must
  // not call back.
  scheduler.advanceTo(scheduler.now() + 1);
  EXPECT_EQ(answers, 0);
}

TEST_F(PictureLoaderTest, AnswersWaitForAPost) {
  std::string path = write("a.png", png());
  // Made without a post, so a finished load has nowhere to deliver its answer and must hold it
  // until setPost() below.
  PosixPictureLoader loader;
  std::optional<rt::PictureResult> got;
  loader.load(path, [&](rt::PictureResult r) { got = std::move(r); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  scheduler.advanceTo(scheduler.now() + 1);
  EXPECT_FALSE(got);
  loader.setPost(post());
  waitFor([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok()) << got->error;
}

// Headless answers come at a fixed virtual time, whatever the worker's speed: never before,
// always then, and a cancel before then wins.
TEST_F(PictureLoaderTest, HeadlessAnswersComeAtAFixedVirtualTime) {
  std::string path = write("a.png", png());
  // The pauses of 0, 5, 10, 15 and 20 ms let the worker finish at different points against the
  // virtual clock; the outcome has to be the same in each run.
  for (int run = 0; run < 5; ++run) {
    rt::Scheduler clock;
    VirtualTimePictures loader;
    loader.setClock(&clock);
    std::optional<rt::PictureResult> got, dropped;
    loader.load(path, [&](rt::PictureResult r) { got = std::move(r); });
    rt::PictureLoader::Id gone = loader.load(path, [&](rt::PictureResult r) { dropped = std::move(r); });
    std::this_thread::sleep_for(std::chrono::milliseconds(run * 5));  // the worker may well be done
    clock.advanceTo(VirtualTimePictures::kDelayMs - 1);
    EXPECT_FALSE(got) << "run " << run;
    // Cancelled one virtual millisecond before its answer is due, when the worker may already hold
    // the result.
    loader.cancel(gone);
    clock.advanceTo(VirtualTimePictures::kDelayMs);
    ASSERT_TRUE(got) << "run " << run;
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->picture->width(), 3);
    clock.advanceTo(1000);
    EXPECT_FALSE(dropped);
  }
}

// An address that never answers fails at its fixed time once the bound of real time is out, and
// from then on at once; the worker is free again for the loads after it.
TEST_F(PictureLoaderTest, HeadlessGivesUpOnAnAddressThatNeverAnswers) {
  TinyServer server({{"/slow", TinyServer::Answer::stalled()}});
  std::string path = write("a.png", png());
  rt::Scheduler clock;
  // The bound is in real milliseconds, unlike the clock's, and reappears in the error below as 2
  // s.
  VirtualTimePictures loader(2000);  // long enough for the worker to drop the stalled transfer
  loader.setClock(&clock);
  std::vector<std::pair<int64_t, rt::PictureResult>> got;
  auto record = [&](rt::PictureResult r) { got.emplace_back(clock.nowMicros(), std::move(r)); };
  loader.load(server.url("/slow"), record);
  clock.advanceTo(VirtualTimePictures::kDelayMs - 1);
  EXPECT_TRUE(got.empty());
  // The virtual time is reached in one step, but the call has to hold on in real time until the
  // bound is out, for the answer must be there when it returns.
  clock.advanceTo(VirtualTimePictures::kDelayMs);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].second.error, server.url("/slow") + ": no answer within 2 s");
  // Asked for again at the virtual time reached above, so both new loads fall due at twice the
  // delay. The known bad address gets a different error, and the file behind it still loads.
  loader.load(server.url("/slow"), record);
  loader.load(path, record);
  clock.advanceTo(2 * VirtualTimePictures::kDelayMs - 1);
  EXPECT_EQ(got.size(), 1u);
  clock.advanceTo(2 * VirtualTimePictures::kDelayMs);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].second.error, server.url("/slow") + ": gave no answer earlier in this run");
  EXPECT_TRUE(got[2].second.ok()) << got[2].second.error;
  // The times are in microseconds, so each must be a whole tenth of a second; an answer one
  // millisecond late would leave 1000.
  for (const auto& [at, result] : got) EXPECT_EQ(at % 100000, 0) << "at its fixed time";
}

}  // namespace
}  // namespace plat
