// "Move my game" on the desktop: a saved game written to a file in one data
// folder comes back in another and continues there; a damaged or foreign file
// is told apart in plain words and changes nothing; a game already saved is
// replaced only once the player says so on the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/kestrin/saved_game_file.h"
#include "game/shell/ads.h"
#include "platform/posix/store_format.h"
#include "runtime/text_field.h"
#include "tests/journal/sdl_session.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using Folder = testing_support::TempDir;
using testing_support::readFile;
using testing_support::writeFile;

plat::StoreValues storeOf(const fs::path& folder) {
  std::string why;
  auto v = plat::decodeStoreText(readFile(folder / "kestrin.json"), why);
  return v ? *v : plat::StoreValues{};
}

// A game that can happen: the two items held are the two taken (a continue repairs any other).
const plat::StoreValues kSaved = {{"lastFrame", int64_t(7)}, {"hook_taken", true}, {"key1_taken", true}, {"array", std::vector<int64_t>{16, 12}},
                                  {"timerunss", int64_t(95)}, {"score", int64_t(665)}};

TEST(MoveMyGame, ASavedGameGoesFromOneFolderToAnotherWhole) {
  Folder from, to;
  writeFile(from.path / "kestrin.json", plat::encodeStoreText(kSaved));
  {
    testing_support::SdlSession a(from.path.string(), 1);
    ASSERT_TRUE(a.ok()) << a.error();
    EXPECT_EQ(a.game().runtime().catalog().resolve(a.game().exportSavedGame()),
              "Saved kestrin-saved-game.json in the game's data folder");
  }
  fs::copy_file(from.path / "kestrin-saved-game.json", to.path / "kestrin-saved-game.json");
  testing_support::SdlSession b(to.path.string(), 1);
  const rt::Catalog& texts = b.game().runtime().catalog();
  rt::Text message;
  ASSERT_TRUE(b.game().findSavedGame(message)) << texts.resolve(message);
  EXPECT_EQ(texts.resolve(b.game().importSavedGame()), "Your game is here: tap Continue");
  EXPECT_EQ(storeOf(to.path), kSaved);
}

TEST(MoveMyGame, ADamagedOrForeignFileIsToldApartAndChangesNothing) {
  Folder here;
  const plat::StoreValues mine = {{"lastFrame", int64_t(4)}, {"rope_taken", true}};
  writeFile(here.path / "kestrin.json", plat::encodeStoreText(mine));
  testing_support::SdlSession s(here.path.string(), 1);
  ASSERT_TRUE(s.ok()) << s.error();
  struct Case {
    const char* what;
    std::string file;  // empty: no file at all
    const char* says;
  } cases[] = {
      {"no file", "", "Put kestrin-saved-game.json in the game's data folder first"},
      {"not JSON", "{\"game\": \"kes", "That file is not a Kestrin saved game"},
      {"a store file, not ours", plat::encodeStoreText(kSaved), "That file is not a Kestrin saved game"},
      {"another format", "{\"game\": \"kestrin\", \"saved game\": {\"format\": 7, \"values\": {}}}", "That saved game is damaged"},
      {"a damaged value", "{\"game\": \"kestrin\", \"saved game\": {\"format\": 1, \"values\": {\"lastFrame\": {\"int\": \"x\"}}}}",
       "That saved game is damaged"},
      {"no game in it", app::encodeSavedGameFile({{"lastFrame", int64_t(0)}}), "That saved game holds no game to continue"},
  };
  const rt::Catalog& texts = s.game().runtime().catalog();
  for (const Case& c : cases) {
    fs::remove(here.path / "kestrin-saved-game.json");
    if (!c.file.empty()) writeFile(here.path / "kestrin-saved-game.json", c.file);
    rt::Text found;
    EXPECT_FALSE(s.game().findSavedGame(found)) << c.what;
    const std::string message = texts.resolve(found);
    EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(texts.resolve(s.game().importSavedGame()), "Look for a saved game first") << c.what;
    EXPECT_EQ(storeOf(here.path), mine) << c.what;
  }
}

// The title's panel, tapped through the window: a game saved here is replaced only after "Replace it".
TEST(MoveMyGame, TheTitleAsksBeforeReplacingTheGameSavedHere) {
  Folder here;
  const plat::StoreValues mine = {{"lastFrame", int64_t(4)}, {"rope_taken", true}};
  writeFile(here.path / "kestrin.json", plat::encodeStoreText(mine));
  writeFile(here.path / "kestrin-saved-game.json", app::encodeSavedGameFile(kSaved));
  testing_support::SdlSession s(here.path.string(), 1);
  ASSERT_TRUE(s.ok()) << s.error();
  rt::Runtime& rt = s.game().runtime();
  auto* root = dynamic_cast<game::Ads*>(rt.root());
  ASSERT_TRUE(root);
  auto tapOn = [&](const std::string& name) {
    rt::DisplayObject* o = root->childByName(name);
    if (!o) o = root->childByName("move_mc") ? dynamic_cast<rt::Container*>(root->childByName("move_mc"))->childByName(name) : nullptr;
    ASSERT_TRUE(o) << name;
    rt::Rect b = o->shownBounds();
    ASSERT_FALSE(b.empty()) << name << " shows nothing";
    s.click(b.x + b.width / 2, b.y + b.height / 2);
  };
  auto said = [&] {
    auto* panel = dynamic_cast<rt::Container*>(root->childByName("move_mc"));
    auto* t = panel ? dynamic_cast<rt::TextField*>(panel->childByName("move_txt")) : nullptr;
    return t ? t->text() : std::string("(no message)");
  };
  // The intro's 5 s and its interstitial, which a tap anywhere closes, then the title.
  for (int i = 0; i < 40 && root->currentLabel() != "playpage"; ++i) {
    s.wait(500);
    s.click(20, 20);
  }
  ASSERT_EQ(root->currentLabel(), "playpage");
  s.wait(1000);
  tapOn("movebtn");
  ASSERT_TRUE(root->childByName("move_mc")->visible());
  tapOn("import_btn");
  EXPECT_EQ(said(), "Replace the game saved here with it?");
  tapOn("no_btn");
  EXPECT_EQ(said(), "The game saved here stays as it was");
  EXPECT_EQ(storeOf(here.path), mine);
  tapOn("import_btn");
  tapOn("yes_btn");
  EXPECT_EQ(said(), "Your game is here: tap Continue");
  EXPECT_EQ(storeOf(here.path), kSaved);
  tapOn("close_btn");
  EXPECT_FALSE(root->childByName("move_mc")->visible());
  tapOn("loadbtn");
  s.wait(500);
  EXPECT_EQ(root->currentLabel(), "f3") << "the game brought in continues in its room";
  EXPECT_EQ(root->array, (std::vector<int>{16, 12}));

  // The journal holds the platform's answers and the game brought in: the replay goes the same way.
  s.screenshot("end.png");
  s.journal().flush();
  Folder shots;
  std::string out = (shots.path / "out").string();
  std::string command = "cd '" + shots.path.string() + "' && SDL_AUDIODRIVER=dummy '" KESTRIN_PROGRAM
                        "' --headless --art '" KESTRIN_SOURCE_DIR "/art' --script '" +
                        (here.path / "journal.ks").string() + "' > '" + out + "' 2>&1";
  int raw = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 0) << readFile(out);
  const std::vector<uint8_t>& live = s.screenshots().at("end.png");
  EXPECT_TRUE(readFile(shots.path / "end.png") == std::string(live.begin(), live.end()));
  EXPECT_NE(readFile(here.path / "journal.ks").find("\nfiles imported {"), std::string::npos);
}

}  // namespace
