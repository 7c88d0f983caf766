// The rows the clips declare next to their code are the rows their code plays:
// every flag a row names is a progress flag of MyVar (a clip arms with its row's
// flag by name), and every clip with rows of its own is bound under its symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "game/game_classes.h"
#include "game/progress/clip_steps.h"
#include "game/state/my_var.h"
#include "runtime/library.h"

namespace {

namespace gp = game::progress;

TEST(ProgressClipSteps, EveryFlagARowNamesIsAProgressFlag) {
  for (const gp::Step& s : gp::steps())
    for (const auto* flags : {&s.needs, &s.sets})
      for (const std::string& f : *flags) {
        const auto value = game::MyVar::startValue(f);
        EXPECT_TRUE(value && std::holds_alternative<bool>(*value)) << s.clip << " names " << f;
      }
}

TEST(ProgressClipSteps, ABoundClipArmsWithTheFlagItsRowSets) {
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);
  const std::vector<gp::Step> rows = gp::boundClipSteps();
  ASSERT_FALSE(rows.empty());
  for (const gp::Step& s : rows) {
    EXPECT_NE(classes.find(s.clip), nullptr) << s.clip << " has rows but no class";
    ASSERT_FALSE(s.sets.empty()) << s.clip;
    EXPECT_EQ(gp::flagName(&gp::hitFlag(s)), s.sets.front()) << s.clip << "." << s.target;
    const bool inModel = std::any_of(gp::steps().begin(), gp::steps().end(), [&](const gp::Step& m) {
      return m.clip == s.clip && m.target == s.target && m.sets == s.sets && m.item == s.item;
    });
    EXPECT_TRUE(inModel) << s.clip << "." << s.target << " is not in the model";
  }
  // An unknown name arms a flag nothing else reads, never a real one.
  const gp::Step stray{.kind = gp::Kind::Tap, .clip = "Nowhere", .sets = {"no_such_flag"}};
  EXPECT_STREQ(gp::flagName(&gp::hitFlag(stray)), "");
}

}  // namespace
