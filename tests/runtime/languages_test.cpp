// The device's ways of naming a language, mapped onto the nine the game speaks.
#include "runtime/languages.h"

#include <gtest/gtest.h>

namespace {

// Feeds single forms to matchLanguage and checks both the language found and how well it fits,
// since pickLanguage ranks a full match above a near one.
TEST(Languages, DeviceFormsMapOntoTheNineTags) {
  struct Case {
    const char* form;
    const char* tag;  // nullptr: none of ours
    rt::LanguageMatch match;
  };
  using enum rt::LanguageMatch;
  // A script outranks a region: zh-Hans-HK is Full although zh-HK alone is Near, and zh-Hant-CN is
  // Near although zh-CN alone is Full. Blanks around a form are ignored, but a malformed form such
  // as "de-" is refused whole, not cut down to "de".
  const Case cases[] = {
      // The tags themselves, in any case.
      {"en", "en", Full}, {"de", "de", Full}, {"FR", "fr", Full}, {"es", "es", Full}, {"it", "it", Full},
      {"pt-BR", "pt-BR", Full}, {"pt-br", "pt-BR", Full}, {"ru", "ru", Full}, {"ja", "ja", Full},
      {"zh-Hans", "zh-Hans", Full}, {"ZH-HANS", "zh-Hans", Full},
      // POSIX locale names: region, codeset and modifier.
      {"pt_BR.UTF-8", "pt-BR", Full}, {"de_AT@euro", "de", Full}, {"de_DE.ISO-8859-15@euro", "de", Full},
      {"zh_CN", "zh-Hans", Full}, {"zh_CN.GB18030", "zh-Hans", Full}, {"ja_JP.eucJP", "ja", Full},
      {"en_US.UTF-8", "en", Full}, {"ru_RU.KOI8-R", "ru", Full}, {"  it_IT  ", "it", Full},
      // BCP 47 with regions, scripts, variants and extensions.
      {"de-AT", "de", Full}, {"de-CH-1996", "de", Full}, {"es-419", "es", Full}, {"fr-CA", "fr", Full},
      {"ja-JP-u-ca-japanese", "ja", Full}, {"zh-CN", "zh-Hans", Full}, {"zh-Hans-CN", "zh-Hans", Full},
      {"zh-SG", "zh-Hans", Full}, {"zh", "zh-Hans", Full}, {"zh-Hans-HK", "zh-Hans", Full},
      // Portuguese of Portugal (or anywhere) reads Brazilian Portuguese better than English.
      {"pt", "pt-BR", Full}, {"pt-PT", "pt-BR", Full}, {"pt_PT.UTF-8", "pt-BR", Full}, {"pt-AO", "pt-BR", Full},
      // Traditional Chinese: Simplified, only when nothing in the list is met in full.
      {"zh-TW", "zh-Hans", Near}, {"zh_HK.UTF-8", "zh-Hans", Near}, {"zh-MO", "zh-Hans", Near},
      {"zh-Hant", "zh-Hans", Near}, {"zh-Hant-CN", "zh-Hans", Near},
      // Nothing of ours.
      {"C", nullptr, None}, {"POSIX", nullptr, None}, {"C.UTF-8", nullptr, None}, {"", nullptr, None},
      {"nl-NL", nullptr, None}, {"ko_KR.UTF-8", nullptr, None}, {"*", nullptr, None}, {"e", nullptr, None},
      {"english", nullptr, None}, {"de--AT", nullptr, None}, {"de AT", nullptr, None}, {"dé", nullptr, None},
      {"de-", nullptr, None}, {"-de", nullptr, None}, {"deu", nullptr, None},
  };
  for (const Case& c : cases) {
    rt::MatchedLanguage m = rt::matchLanguage(c.form);
    // EXPECT_EQ on two char pointers compares addresses, not text. The expected tag therefore goes
    // through findLanguage to get the table's own pointer, and a tag written in a row must be one
    // the table has, or this would dereference null.
    EXPECT_EQ(m.language ? m.language->tag : nullptr, c.tag == nullptr ? nullptr : rt::findLanguage(c.tag)->tag)
        << '"' << c.form << '"';
    EXPECT_EQ(m.match, c.match) << '"' << c.form << '"';
  }
}

TEST(Languages, TheFirstFormMetInFullWinsThenTheFirstMetNearThenEnglish) {
  struct Case {
    std::vector<std::string> forms;
    const char* tag;
  };
  // With zh-TW and ja, the near match comes first but the later full one wins; with zh-TW and ko
  // nothing is full, so the near one is taken. fr-BE beats de only by standing earlier.
  const Case cases[] = {
      {{"de-AT", "en"}, "de"},
      {{"nl", "ko", "fr-BE", "de"}, "fr"},
      {{"zh-TW", "ja"}, "ja"},
      {{"zh-TW", "en-US"}, "en"},
      {{"zh-TW", "ko"}, "zh-Hans"},
      {{"zh-HK", "zh-TW", "ru"}, "ru"},
      {{"C"}, "en"},
      {{"nl", "sv"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    std::string list;
    // The joined list serves only to name the case when it fails.
    for (const std::string& f : c.forms) list += f + " ";
    // Compares text, so plain literals will do here. The result is used without a null check: even
    // an empty list yields a language.
    EXPECT_STREQ(rt::pickLanguage(c.forms).tag, c.tag) << list;
  }
}

TEST(Languages, EveryTagIsFoundByItselfAndNamedInItself) {
  // An assertion that ends the test, because the next line indexes the first entry.
  ASSERT_EQ(rt::languages().size(), 9u);
  EXPECT_STREQ(rt::languages()[0].tag, rt::kDefaultLanguage);
  // Iterating by reference matters: the checks compare addresses, and a copy of an entry would
  // never equal the pointer that the lookups return.
  for (const rt::Language& l : rt::languages()) {
    EXPECT_EQ(rt::findLanguage(l.tag), &l);
    EXPECT_EQ(rt::matchLanguage(l.tag).language, &l);
    EXPECT_NE(std::string(l.endonym), "");
  }
  // findLanguage takes only the exact tags. These three are forms that matchLanguage maps in full,
  // to de, pt-BR and zh-Hans.
  EXPECT_EQ(rt::findLanguage("de-AT"), nullptr);
  EXPECT_EQ(rt::findLanguage("pt"), nullptr);
  EXPECT_EQ(rt::findLanguage("zh-Hans-CN"), nullptr);
}

}  // namespace
