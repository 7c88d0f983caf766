// The platform's answers about files as a journal keeps them: a text of the
// catalog comes back as that text, so a replay shows it in its own language;
// a journal written before the game spoke other languages holds the English
// itself, which comes back as it stands.
#include <gtest/gtest.h>

#include "journal/journal_files.h"
#include "tests/support/inline_art.h"

namespace {

TEST(ReplayFiles, AKeyedAnswerComesBackAsItsTextAndAnOldOneAsItStands) {
  rt::ClassRegistry classes;
  rt::Runtime runtime(testing_support::inlineArt(R"([{"name": "Root"}])", "Root", 24,
                                                 R"([{"key": "move.saved_file", "en": "Saved {file} here"}])"),
                      classes);
  app::ReplayFiles files(runtime);
  files.answer("export", R"({"key": "move.saved_file", "args": {"file": "kestrin-saved-game.json"}})");
  files.answer("export", "Saved kestrin-saved-game.json in the game's data folder");
  files.answer("export", "{not JSON");
  EXPECT_EQ(files.exportSavedGame(),
            rt::Text::of("move.saved_file", {{"file", rt::Text::plain("kestrin-saved-game.json")}}));
  EXPECT_EQ(files.exportSavedGame(), rt::Text::plain("Saved kestrin-saved-game.json in the game's data folder"));
  EXPECT_EQ(files.exportSavedGame(), rt::Text::plain("{not JSON"));
  EXPECT_EQ(files.reportProblem(), rt::Text::plain("The journal holds no answer here"));
}

}  // namespace
