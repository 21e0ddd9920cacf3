#pragma once

/// Registers the templates of the level screens: "toastPrefab", the short message of the store.
void defineScreenTemplates();
