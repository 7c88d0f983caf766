/*
 * Runs the whole program without a window: runHeadless opens the script or journal, loads the art,
 * builds the platform, starts the game and lets a Driver run the lines, whose status it returns. A
 * journal must be read before the platform is built, because it supplies the stores and the setup.
 * A report bundle is unpacked into a temporary journal and sent through runHeadless again.
 */
#include "apps/kestrin/headless_driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "apps/kestrin/ad_commands.h"
#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/game_commands.h"
#include "apps/kestrin/journal_head.h"
#include "apps/kestrin/journal_replay.h"
#include "apps/kestrin/options.h"
#include "apps/kestrin/outreach_commands.h"
#include "apps/kestrin/report_bundle.h"
#include "game/game_classes.h"
#include "platform/posix/language_folder.h"

namespace app {
namespace {

// Keeps DriverHost's own clock methods: commands may move the clock, and a move is never stopped
// short, so scripts here do not wait for answers. Holds only a reference, so the platform must
// outlive it.
class HeadlessHost final : public DriverHost {
 public:
  explicit HeadlessHost(plat::HeadlessPlatform& platform) : platform_(platform) {}
  rt::Runtime& runtime() override { return platform_.runtime(); }
  bool exitRequested() const override { return platform_.exitRequested(); }
  std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) override {
    // Checked through the close: a full disk may take a small file into its buffers and
    // refuse it only when they are written out.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + name + ": " + std::strerror(errno);
    size_t done = 0;
    int error = 0;
    // write may take fewer bytes than offered, so each round goes on from `done`. A signal only
    // repeats the round, and a return of 0 counts as EIO, or the loop could spin forever.
    while (done < bytes.size() && !error) {
      ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error = n < 0 ? errno : EIO;
      else done += size_t(n);
    }
    // An earlier write error is kept, being nearer the cause than what close reports.
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) return {};
    // No half-written picture is left where one was asked for.
    struct stat st {};
    // Only a regular file is removed: the name may be a device such as /dev/null, which must stay.
    if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(name.c_str());
    return "cannot write " + name + ": " + std::strerror(error);
  }

 private:
  plat::HeadlessPlatform& platform_;
};

}  // namespace

// Hands the new host to the private constructor, which owns it. The handlers below keep a
// reference to the platform, so it must outlive the driver.
Driver::Driver(plat::HeadlessPlatform& platform, std::ostream& out)
    : Driver(std::make_unique<HeadlessHost>(platform), out) {
  addSubject("browser", 0, [&platform](const Args&) {
    std::string s;
    for (const std::string& url : platform.browser().opened()) s += (s.empty() ? "" : " ") + url;
    return s;
  });
  addCommand("network", [&platform](const Args& a) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) throw Error{"usage: network on|off"};
    platform.network().setOnline(a[0] == "on");
    // Gives the runtime a turn with the new network state while the clock stays where it is.
    platform.runtime().advanceBy(0);
  });
}

void addGameCommands(Driver& driver, plat::HeadlessPlatform& platform) {
  addAdCommands(driver, platform);
  addOutreachCommands(driver, platform);
  addGameCommands(driver, platform.runtime(), [&platform] { return platform.stores().lastSaveFailed("kestrin"); });
}

namespace {

// A report bundle: what it says of itself, then its journal replayed.
int runReport(const Options& options) {
  std::string error;
  std::optional<ReportBundle> bundle = readReport(options.reportFile, error);
  if (!bundle) {
    std::cout << "error: " << error << "\n";
    return 2;
  }
  std::string version = bundle->version;
  // Keeps the `report:` output on one line.
  for (char& c : version)
    if (c == '\n') c = ' ';
  std::cout << "report: " << version << "\n";
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrin-report-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's, so from here on `pattern` is the path to
  // use and later to remove.
  if (!mkdtemp(pattern.data())) {
    std::cerr << "cannot make a temporary folder\n";
    return 2;
  }
  const std::filesystem::path journal = std::filesystem::path(pattern) / "journal.ks";
  // The unnamed stream closes at the end of this statement, so the journal is written out before
  // runHeadless opens it.
  std::ofstream(journal, std::ios::binary) << bundle->journal;
  Options replay = options;
  // Without this runHeadless would come straight back here, without end.
  replay.reportFile.clear();
  replay.scriptFile = journal.string();
  int status = runHeadless(replay);
  std::filesystem::remove_all(pattern);
  return status;
}

}  // namespace

int runHeadless(const Options& options) {
  if (!options.reportFile.empty()) return runReport(options);
  // A script is opened first: a journal says how the run must begin.
  std::ifstream script;
  std::unique_ptr<JournalReplay> replay;
  if (!options.scriptFile.empty()) {
    std::error_code ec;
    // Tested apart from opening, because on some systems a folder opens as a stream and fails only
    // when read.
    const bool folder = std::filesystem::is_directory(options.scriptFile, ec);
    if (!folder) script.open(options.scriptFile, std::ios::binary);
    if (folder || !script) {
      std::cerr << "cannot read " << options.scriptFile << (folder ? ": it is a folder" : "") << "\n";
      return 2;
    }
    if (looksLikeJournal(script)) {
      // clear comes first: a read that ran into the end leaves the stream failed, and seekg does
      // nothing on a failed stream.
      script.clear();
      script.seekg(0);
      replay = openJournal(script);
      if (!replay) return 2;
    }
    // Back to the start, so the driver counts lines from the file's first.
    script.clear();
    script.seekg(0);
  }
  auto graphics = std::make_unique<plat::CairoGraphics>();
  std::string error;
  auto art = loadArtFolder(options.artDir.empty() ? defaultArtDir() : options.artDir, *graphics, error);
  if (!art) {
    std::cerr << error << "\n";
    return 2;
  }
  // A fresh temporary data folder unless one is given; removed at the end.
  std::string dataDir = options.dataDir;
  bool temporary = dataDir.empty();
  if (temporary) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrin-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "cannot make a temporary data folder\n";
      return 2;
    }
    dataDir = pattern;
  }
  int status = 0;
  // The journal's stores must lie in the data folder before the platform is built on it.
  if (replay && !replay->writeStores(dataDir, error)) {
    std::cout << "error: line 1: " << error << "\n";
    status = 2;
  } else {
    // This block ends the driver, then the platform, then the class registry, all before the
    // temporary data folder is removed below.
    rt::ClassRegistry classes;
    game::registerGameClasses(classes);
    plat::HeadlessSetup setup = replay ? replay->setup() : plat::HeadlessSetup{.arch = options.arch, .online = true, .languages = {}, .services = {}};
    // An architecture given in the options wins over the journal's; the rest of its setup stands.
    if (replay && !options.arch.empty()) setup.arch = options.arch;
    plat::HeadlessPlatform platform(std::move(graphics), std::move(art), classes, dataDir, setup);
    plat::loadLanguageFolder(platform.runtime().catalog(), defaultLanguageDir());
    if (replay) {
      replay->attach(&platform.runtime());
      platform.setPlayerFiles(replay->files());
    }
    if (!platform.runtime().start()) {
      std::cerr << "the art's root symbol could not be started\n";
      status = 2;
    } else {
      // Posted and then run with no time passing, so the game is sent Invoke before the script's
      // first line.
      platform.runtime().post([&platform] { platform.runtime().application().raise(rt::AppEvent::Invoke); });
      platform.runtime().advanceBy(0);
      Driver driver(platform, std::cout);
      addGameCommands(driver, platform);
      if (replay) replay->prepare(driver);
      if (!options.scriptFile.empty())
        driver.setScriptFolder(std::filesystem::path(options.scriptFile).parent_path().string());
      status = options.scriptFile.empty() ? driver.run(std::cin) : driver.run(script);
      if (replay) status = replay->finish(driver, status, std::cout);
    }
    // The replay outlives the platform and would otherwise keep a pointer to a destroyed runtime;
    // this is reached after a failed start too.
    if (replay) replay->attach(nullptr);
  }
  // A folder the caller named is kept.
  if (temporary) std::filesystem::remove_all(dataDir);
  return status;
}

}  // namespace app
