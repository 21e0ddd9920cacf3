#pragma once

/// Registers the templates of the menu and its dialogs: "levelSelectWorldView" (one world page),
/// "levelButtonPrefab" (one level button) and "rateGUIPrefab" (the rate dialog of the level-complete
/// screen).
void defineMenuTemplates();
