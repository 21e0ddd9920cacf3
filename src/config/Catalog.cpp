#include "config/Catalog.hpp"

#include "templates/TextCatalogs.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace {
struct Language {
    const char* code;
    const char* name;
    const char* CatalogRow::*column;
};
constexpr Language LANGUAGES[] = {{"en", "English", &CatalogRow::en},
                                  {"es", "Español", &CatalogRow::es},
                                  {"de", "Deutsch", &CatalogRow::de},
                                  {"fr", "Français", &CatalogRow::fr},
                                  {"pt", "Português", &CatalogRow::pt}};

const Language* find(std::string_view code) {
    for (const Language& language : LANGUAGES)
        if (code == language.code) return &language;
    return nullptr;
}

/// The English form's row, built once.
const CatalogRow* rowOf(const std::string& english) {
    static const auto rows = [] {
        std::unordered_map<std::string, const CatalogRow*> byEnglish;
        for (const CatalogRow& row : textCatalogRows())
            byEnglish.emplace(row.en, &row);
        return byEnglish;
    }();
    auto it = rows.find(english);
    return it == rows.end() ? nullptr : it->second;
}

struct State {
    const Language* language = &LANGUAGES[0];
    std::string code = "en";
    std::unordered_map<std::string, std::string> texts; ///< by English form, in the language
    std::vector<std::string> missing;
};

State& state() {
    static State s;
    return s;
}
} // namespace

const std::vector<std::string>& Catalog::languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const Language& language : LANGUAGES)
            all.emplace_back(language.code);
        return all;
    }();
    return codes;
}

std::string Catalog::languageName(std::string_view code) {
    const Language* language = find(code);
    return language ? language->name : std::string(code);
}

bool Catalog::isLanguage(std::string_view code) {
    return find(code) != nullptr;
}

std::string Catalog::languageOfLocale(std::string_view locale) {
    std::string code(locale.substr(0, 2));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool whole =
        locale.size() == 2 || (locale.size() > 2 && !std::isalpha(static_cast<unsigned char>(locale[2])));
    return whole && isLanguage(code) ? code : "en";
}

void Catalog::setLanguage(std::string_view code) {
    State& s = state();
    const Language* language = find(code);
    s.language = language ? language : &LANGUAGES[0];
    s.code = s.language->code;
    s.texts.clear();
}

const std::string& Catalog::language() {
    return state().code;
}

const std::string& Catalog::text(const std::string& english) {
    State& s = state();
    auto [it, added] = s.texts.try_emplace(english, english);
    if (!added) return it->second;
    const CatalogRow* row = rowOf(english);
    const char* translated = row ? row->*(s.language->column) : nullptr;
    if (translated && *translated)
        it->second = translated;
    else
        s.missing.push_back(english);
    return it->second;
}

std::string Catalog::fill(const std::string& english, const std::string& value) {
    std::string filled = text(english);
    if (const auto at = filled.find("{}"); at != std::string::npos) filled.replace(at, 2, value);
    return filled;
}

bool Catalog::has(const std::string& english, std::string_view code) {
    const CatalogRow* row = rowOf(english);
    const Language* language = find(code);
    return row && language && *(row->*(language->column));
}

const std::vector<std::string>& Catalog::missing() {
    return state().missing;
}

void Catalog::clearMissing() {
    State& s = state();
    s.missing.clear();
    // Texts already looked up are cached; forget them so that each is checked again.
    s.texts.clear();
}
