// Symbols by name, bound classes, and "not found" for names the art lacks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/movie_clip.h"
#include "tests/support/inline_art.h"

namespace {

struct Bound : rt::MovieClip {
  Bound(rt::Runtime& rt, const rt::Symbol& s, const rt::Placement* p) : MovieClip(rt, s) {
    if (p) speed = p->params().value("speed", 0);
  }
  const char* className() const override { return "Bound"; }
  int speed = -1;
};

TEST(Library, MakesBoundClassesPlainClipsAndNothingForUnknownNames) {
  testing_support::InlineGame game;
  game.classes.bind<Bound>("Fast");
  game.load(R"([
    {"name": "Root", "layers": [{"name": "a", "placements": [{"name": "f", "symbol": "Fast", "params": {"speed": 7}}]}]},
    {"name": "Fast", "layers": []}, {"name": "Plain", "frames": 3, "layers": []}])");
  rt::MovieClip* root = game.start();
  auto* fast = dynamic_cast<Bound*>(root->childByName("f"));
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->speed, 7);  // the art's params reach the class
  rt::Library& lib = game.runtime->library();
  auto plain = std::dynamic_pointer_cast<rt::MovieClip>(lib.create("Plain"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->totalFrames(), 3);
  EXPECT_EQ(lib.create("plain"), nullptr);  // names are case-sensitive
  EXPECT_EQ(lib.create("Nowhere"), nullptr);
  EXPECT_EQ(lib.picture("Nowhere"), nullptr);
  EXPECT_EQ(dynamic_cast<Bound*>(lib.create("Fast").get())->speed, -1);  // made by code: no params
}

}  // namespace
