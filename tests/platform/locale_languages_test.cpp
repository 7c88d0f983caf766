// The desktop's language, read from the environment as gettext reads it.
#include "platform/posix/locale_languages.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/languages.h"

namespace {

// Each row feeds localeLanguages a fake environment and gives the resulting list to
// rt::pickLanguage, so both the order of the raw locale names and the tag they lead to are
// checked.
TEST(LocaleLanguages, ReadsLcAllThenLcMessagesThenLangWithLanguageFirstUnlessTheLocaleIsC) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::vector<std::string> forms;
    const char* tag;  // what the game then speaks
  };
  const Case cases[] = {
      {"nothing set", {}, {}, "en"},
      {"LANG alone", {{"LANG", "pt_BR.UTF-8"}}, {"pt_BR.UTF-8"}, "pt-BR"},
      {"LC_MESSAGES over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_AT@euro"}}, {"de_AT@euro"}, "de"},
      {"LC_ALL over both",
       {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}, "ja"},
      {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}}, {"ru_RU.UTF-8"}, "ru"},
      {"LANGUAGE's list first",
       {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "nl:fr_FR::de"}}, {"nl", "fr_FR", "de", "en_GB.UTF-8"}, "fr"},
      {"LANGUAGE is not heeded under the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"C.UTF-8"}, "en"},
      {"nor under POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, {"POSIX"}, "en"},
      {"nor with no locale at all", {{"LANGUAGE", "de"}}, {}, "en"},
  };
  for (const Case& c : cases) {
    // A name that is absent gives nullptr and one set to nothing gives "", as getenv does; without
    // that difference the empty LC_ALL row would test the same thing as an unset one.
    auto variable = [&c](const char* name) -> const char* {
      auto v = c.env.find(name);
      return v == c.env.end() ? nullptr : v->second.c_str();
    };
    std::vector<std::string> forms = plat::localeLanguages(variable);
    EXPECT_EQ(forms, c.forms) << c.what;
    // The first form need not win: nl, fr_FR, de, en_GB.UTF-8 gives fr, so nl is passed over, and
    // an empty list still gives en.
    EXPECT_STREQ(rt::pickLanguage(forms).tag, c.tag) << c.what;
  }
}

}  // namespace
