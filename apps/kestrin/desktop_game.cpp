#include "apps/kestrin/desktop_game.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/report_bundle.h"
#include "apps/kestrin/saved_game_file.h"
#include "platform/posix/language_folder.h"
#include "platform/posix/store_format.h"
#include "game/shell/ads.h"
#include "runtime/renderer.h"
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
  std::unique_ptr<DesktopGame> g(new DesktopGame(options, machine, browser));
  // The art first: a broken library is a message, never a blank window.
  std::unique_ptr<rt::ArtLibrary> art =
      loadArtFolder(options.artDir.empty() ? defaultArtDir() : options.artDir, g->graphics_, error);
  if (!art) return nullptr;

  // The head is what the session finds before the game touches anything.
  JournalHead head;
  head.build = buildId();
  head.platform = "desktop";
  head.arch = rt::hostArchitecture();
  head.ads = !options.noAds;
  head.online = g->network_.online();
  head.lang = rt::pickLanguage(options.deviceLanguages).tag;
  readSessionStores(g->dataDir_, head);

  g->rating_.setStore(g->stores_->open("kestrin-rating"));  // one launch a run: the count lives across runs
  g->rating_.setOnlineTest([n = &g->network_] { return n->online(); });
  game::registerGameClasses(g->classes_);

  rt::Services services;
  services.sound = &g->sound_;
  services.stores = g->stores_.get();
  services.network = &g->network_;
  services.browser = &browser;
  services.graphics = &g->graphics_;
  services.pictures = &g->pictures_;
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
  rt::Runtime* runtime = g->runtime_.get();
  g->pictures_.setPost([runtime](std::function<void()> task) { runtime->scheduler().postFromAnyThread(std::move(task)); });
  g->journal_ = std::make_unique<Journal>(*g->runtime_, std::move(head), g->dataDir_, options.journalCapBytes);
  g->network_.attach(g->runtime_.get(), g->journal_.get());
  g->journalFiles_ = std::make_unique<JournalFiles>(*g, *g->journal_);
  return g;
}

rt::Text DesktopGame::keepReport(const std::string& debugLines) {
  if (dataDir_.empty()) return rt::Text::of("report.no_folder");
  ReportBundle b;
  b.journal = journal_->text();
  std::ifstream saved(std::filesystem::path(dataDir_) / "kestrin.json", std::ios::binary);
  if (saved) b.savedGame.assign(std::istreambuf_iterator<char>(saved), {});
  nlohmann::json settings = {{"ads", !noAds_}, {"architecture", runtime_->application().architecture()}};
  if (auto* root = dynamic_cast<game::Ads*>(runtime_->root())) {
    settings["music"] = root->sound.bg_mut ? "off" : "on";
    settings["effects"] = root->sound.ef_mut ? "off" : "on";
  }
  b.settings = settings.dump(2) + "\n";
  b.version = std::string("kestrin ") + gameVersion() + "\nbuild " + buildId() + "\n";
  rt::BitmapData frame(runtime_->stageInfo().width, runtime_->stageInfo().height);
  rt::Renderer(graphics_).render(runtime_->stage(), runtime_->stageInfo().background, frame);
  b.screenshot = graphics_.encodePng(frame);
  b.debugLines = debugLines;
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
  found_.reset();
  const std::filesystem::path file = std::filesystem::path(dataDir_) / kMoveFile;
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
  imported_.reset();
  if (!found_) return rt::Text::of("move.look_first");
  std::shared_ptr<rt::Store> store = stores_->open("kestrin");
  store->clear();
  for (const auto& [key, value] : *found_) store->set(key, value);
  imported_ = std::move(found_);
  found_.reset();
  if (!store->flush()) return rt::Text::of("move.keep_failed");
  return rt::Text::of("move.done");
}

DesktopGame::~DesktopGame() {
  // Pictures still on their way must not reach the runtime once it is gone.
  pictures_.setPost({});
  ads_.attach(nullptr);
  videoAds_.attach(nullptr);
  rating_.attach(nullptr);
  network_.attach(nullptr, nullptr);
  journalFiles_.reset();
  journal_.reset();
  runtime_.reset();
}

}  // namespace app
