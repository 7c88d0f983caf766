/*
 * Assembles the whole game in create, and then looks after the two files a player can ask for, the
 * report and the moved saved game. create works in a fixed order: art, journal head, services,
 * runtime, and last the parts that need the runtime or the journal. findSavedGame leaves a checked
 * game in found_ and importSavedGame uses it up, so an import needs a successful find before it.
 * The destructor detaches the layers before it lets the runtime go.
 */
#include "apps/kestrin/desktop_game.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/journal_folder.h"
#include "apps/kestrin/report_file.h"
#include "journal/saved_game_file.h"
#include "platform/posix/language_folder.h"
#include "platform/posix/store_format.h"
#include "apps/kestrin/build_info.h"
#include "apps/kestrin/house_ad_config.h"
#include "game/game_classes.h"
#include "platform/posix/file_store.h"
#include "runtime/languages.h"
#include "runtime/log.h"

namespace app {

DesktopGame::DesktopGame(const DesktopGameOptions& options, rt::NetworkInfo& machine, rt::Browser& browser)
    : dataDir_(options.dataDir),
      noAds_(options.noAds),
      network_(machine),
      ads_(!options.noAds, houseAd(browser)),
      videoAds_(!options.noAds, houseAd(browser)),
      rating_(browser, true) {
  if (dataDir_.empty()) stores_ = std::make_unique<rt::MemoryStoreProvider>();
  else stores_ = std::make_unique<plat::FileStoreProvider>(dataDir_);
}

std::unique_ptr<DesktopGame> DesktopGame::create(const DesktopGameOptions& options, rt::NetworkInfo& machine,
                                                 rt::Browser& browser, std::string& error) {
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<DesktopGame> g(new DesktopGame(options, machine, browser));
  // The art first: a broken library is a message, never a blank window.
  std::unique_ptr<rt::ArtLibrary> art =
      loadArtFolder(options.artDir.empty() ? defaultArtDir() : options.artDir, g->graphics_, error);
  // Destroys the half-built game: the destructor also has to work while runtime_, journal_ and
  // journalFiles_ are still null.
  if (!art) return nullptr;

  // The head is what the session finds before the game touches anything.
  JournalHead head;
  head.build = buildId();
  head.platform = "desktop";
  head.arch = rt::hostArchitecture();
  head.ads = !options.noAds;
  head.online = g->network_.online();
  head.lang = rt::pickLanguage(options.deviceLanguages).tag;
  head.stores = folderStores(g->dataDir_);

  g->rating_.setStore(g->stores_->open("kestrin-rating"));  // one launch a run: the count lives across runs
  g->rating_.setOnlineTest([n = &g->network_] { return n->online(); });
  game::registerGameClasses(g->classes_);

  // These are pointers into *g and stay valid when the unique_ptr is returned, because the object
  // itself does not move.
  rt::Services services;
  services.sound = &g->sound_;
  services.stores = g->stores_.get();
  services.network = &g->network_;
  services.browser = &browser;
  services.graphics = &g->graphics_;
  services.pictures = &g->journalPictures_;
  services.ads = &g->ads_;
  services.videoAds = &g->videoAds_;
  services.rating = &g->rating_;
  g->runtime_ = std::make_unique<rt::Runtime>(std::move(art), g->classes_, services);
  // The journal keeps the language the forms gave, so a replay asks for that one.
  g->runtime_->application().setDeviceLanguages({head.lang});
  plat::loadLanguageFolder(g->runtime_->catalog(), defaultLanguageDir());
  // The root sets the ads up in its constructor, so they know the runtime first.
  g->ads_.attach(g->runtime_.get());
  g->videoAds_.attach(g->runtime_.get());
  g->rating_.attach(g->runtime_.get());
  // The runtime owns the art now; the sounds are read from its copy.
  for (const auto& [name, bytes] : g->runtime_->library().art().sounds) g->sound_.add(name, bytes);
  // Picture tasks are posted to the scheduler through this raw pointer, which is why the
  // destructor clears the callback before it resets the runtime.
  rt::Runtime* runtime = g->runtime_.get();
  g->pictures_.setPost([runtime](std::function<void()> task) { runtime->scheduler().postFromAnyThread(std::move(task)); });
  std::unique_ptr<JournalStorage> kept;
  if (!g->dataDir_.empty()) kept = std::make_unique<JournalFolder>(g->dataDir_);
  // Takes head away, so head.lang had to be read before this; the network and picture layers below
  // need the finished journal.
  g->journal_ = std::make_unique<Journal>(*g->runtime_, std::move(head), std::move(kept), options.journalCapBytes);
  g->network_.attach(g->runtime_.get(), g->journal_.get());
  g->journalPictures_.attach(g->journal_.get());
  g->journalFiles_ = std::make_unique<JournalFiles>(*g, *g->journal_);
  return g;
}

rt::Text DesktopGame::keepReport(const std::string& debugLines) {
  if (dataDir_.empty()) return rt::Text::of("report.no_folder");
  std::ifstream saved(std::filesystem::path(dataDir_) / "kestrin.json", std::ios::binary);
  std::string savedGame;
  // With no saved game the report is still made, with an empty string in its place.
  if (saved) savedGame.assign(std::istreambuf_iterator<char>(saved), {});
  const ReportBundle b = makeReport(*runtime_, *journal_, std::move(savedGame), !noAds_,
                                    std::string("kestrin ") + gameVersion() + "\nbuild " + buildId() + "\n", debugLines);
  const std::string name = reportFileName(int64_t(std::time(nullptr)));
  const std::string path = (std::filesystem::path(dataDir_) / name).string();
  if (std::string why = writeReport(path, b); !why.empty()) {
    rt::debugLine("report: " + why);
    return rt::Text::of("report.failed");
  }
  rt::debugLine("report: written to " + path);
  return rt::Text::of("report.saved", {{"file", rt::Text::plain(name)}});
}

namespace {

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

rt::Text DesktopGame::exportSavedGame() {
  if (dataDir_.empty()) return rt::Text::of("move.no_folder");
  // What a continue here would find: the saved game as it is on the device.
  std::string why;
  std::optional<std::string> text = readText(std::filesystem::path(dataDir_) / "kestrin.json");
  std::optional<plat::StoreValues> values = text ? plat::decodeStoreText(*text, why) : std::nullopt;
  rt::Text check;
  // The values are encoded and decoded again as a trial, so a store that can be read but holds no
  // valid saved game is refused before the move file is overwritten.
  if (!values || !decodeSavedGameFile(encodeSavedGameFile(*values), check)) return rt::Text::of("move.nothing_saved");
  const std::filesystem::path file = std::filesystem::path(dataDir_) / kMoveFile;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << encodeSavedGameFile(*values);
    if (!out) {
      rt::debugLine("move: cannot write " + file.string());
      return rt::Text::of("move.write_failed");
    }
  }
  rt::debugLine("move: the saved game is in " + file.string());
  return rt::Text::of("move.saved_file", {{"file", rt::Text::plain(kMoveFile)}});
}

bool DesktopGame::findSavedGame(rt::Text& message) {
  // Forgets the last find first, so a failed look leaves nothing for importSavedGame.
  found_.reset();
  const std::filesystem::path file = std::filesystem::path(dataDir_) / kMoveFile;
  // Without the test an empty data folder would make `file` a path relative to the working
  // directory.
  std::optional<std::string> text = dataDir_.empty() ? std::nullopt : readText(file);
  if (!text) {
    rt::debugLine("move: no " + file.string());
    message = rt::Text::of("move.put_file", {{"file", rt::Text::plain(kMoveFile)}});
    return false;
  }
  found_ = decodeSavedGameFile(*text, message);
  if (!found_) return false;
  message = rt::Text::of("move.ready");
  return true;
}

rt::Text DesktopGame::importSavedGame() {
  // lastImported must answer nullopt when this import brings nothing in.
  imported_.reset();
  if (!found_) return rt::Text::of("move.look_first");
  imported_ = std::move(found_);
  // A moved-from optional still counts as holding a value; without the reset a second import would
  // pass the check above.
  found_.reset();
  return replaceSavedGame(*stores_->open("kestrin"), *imported_);
}

// The layers are declared before runtime_ and so outlive it; each is detached first so that it
// keeps no pointer to it. journalFiles_ goes before journal_, and journal_ before runtime_,
// because each was built over the next.
DesktopGame::~DesktopGame() {
  // Pictures still on their way must not reach the runtime once it is gone.
  pictures_.setPost({});
  ads_.attach(nullptr);
  videoAds_.attach(nullptr);
  rating_.attach(nullptr);
  network_.attach(nullptr, nullptr);
  journalPictures_.attach(nullptr);
  journalFiles_.reset();
  journal_.reset();
  runtime_.reset();
}

}  // namespace app
