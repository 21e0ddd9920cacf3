#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The texts the player reads, in the language chosen: each text is looked up by its English form,
/// which is also what English shows, letter for letter. A text without an entry in the language shows
/// in English and is remembered in `missing`, so that a walk over the screens finds it.
class Catalog {
public:
    Catalog() = delete;

    /// Codes of the languages the catalogs are written in, English first.
    static const std::vector<std::string>& languages();
    /// The language's own name for itself ("Deutsch"); the code itself for an unknown one.
    static std::string languageName(std::string_view code);
    /// True for a code of `languages`.
    static bool isLanguage(std::string_view code);
    /// The language of a system locale: its first two letters when a catalog is written in that
    /// language ("pt_BR.UTF-8", "de-AT" and "fr" are all found), else English.
    static std::string languageOfLocale(std::string_view locale);

    /// Switches every later lookup to `code`; an unknown code gives English.
    static void setLanguage(std::string_view code);
    static const std::string& language();

    /// `english` in the current language.
    static const std::string& text(const std::string& english);
    /// `english` in the current language with its "{}" replaced by `value`.
    static std::string fill(const std::string& english, const std::string& value);
    /// Whether `english` has an entry written for `code` (every English text has one for English).
    static bool has(const std::string& english, std::string_view code);
    /// English texts looked up since the last `clearMissing` that have no entry in the language used.
    static const std::vector<std::string>& missing();
    static void clearMissing();
};
