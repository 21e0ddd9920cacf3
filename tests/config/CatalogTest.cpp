#include "config/Catalog.hpp"
#include "config/StaticStrings.hpp"

#include <gtest/gtest.h>

namespace {
struct LocaleCase {
    const char* locale;
    const char* language;
};
} // namespace

TEST(Catalog, TheSystemsLocaleGivesTheLanguageOfItsFirstTwoLettersWhenTheGameIsWrittenInIt) {
    for (const LocaleCase& c :
         {LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"pt-BR", "pt"}, LocaleCase{"fr", "fr"},
          LocaleCase{"ES_es", "es"}, LocaleCase{"en_GB.UTF-8", "en"}, LocaleCase{"it_IT", "en"},
          LocaleCase{"C", "en"}, LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"}, LocaleCase{"def", "en"}})
        EXPECT_EQ(Catalog::languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Catalog, EnglishShowsTheSystemsOwnTextsLetterForLetterAndAnotherLanguageItsOwn) {
    Catalog::setLanguage("en");
    EXPECT_EQ(Catalog::text(StaticStrings::purchaseFailedText), "Not enought coins!");
    EXPECT_EQ(Catalog::text(StaticStrings::getReadyText), "Get Ready!\nLevel");
    Catalog::setLanguage("de");
    EXPECT_EQ(Catalog::text(StaticStrings::getReadyText), "Mach dich bereit!\nLevel");
    EXPECT_EQ(Catalog::fill("Level {} cannot be played.", "7"), "Level 7 kann nicht gespielt werden.");
    Catalog::setLanguage("xx");
    EXPECT_EQ(Catalog::language(), "en") << "an unknown language falls back to English";
}

TEST(Catalog, ATextWithoutAnEntryShowsInEnglishAndIsNotedAsMissing) {
    Catalog::setLanguage("fr");
    Catalog::clearMissing();
    EXPECT_EQ(Catalog::text("A text nobody wrote"), "A text nobody wrote");
    EXPECT_EQ(Catalog::missing(), std::vector<std::string>{"A text nobody wrote"});
    Catalog::setLanguage("en");
    Catalog::clearMissing();
}
