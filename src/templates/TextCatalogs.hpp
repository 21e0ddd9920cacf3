#pragma once

#include <span>

/// One text in every language the game is written in: the English form, which is the key, and its
/// Spanish, German, French and Portuguese forms.
struct CatalogRow {
    const char* en;
    const char* es;
    const char* de;
    const char* fr;
    const char* pt;
};

/// Every text the player reads, in every language.
std::span<const CatalogRow> textCatalogRows();
