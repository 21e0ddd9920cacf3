#pragma once

#include "platform/render/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The sprite sheets under `assets/sprites`: each `<sheet>.png` with its `<sheet>.atlas`, which names
/// the sheet's sprites, one a line (`#` starts a comment):
///
///     name x y w h pivotX pivotY
///
/// x, y, w, h are pixels from the sheet's top-left; the pivot is normalised with (0, 0) at the sprite's
/// bottom-left; 32 pixels make one world unit. Sprites are found by name across every sheet.
class SpriteAtlas {
public:
    /// The sprite of that name. Sheets are read on the first lookup. An unknown name logs one line and
    /// gives a stand-in that draws the magenta checker, one unit square; never nullptr.
    static const Sprite* find(std::string_view name);
    /// A whole picture as a sprite with its pivot in the middle (the backgrounds), by its path under the
    /// assets folder, e.g. "backgrounds/world1_far.png"; its size is read from the file. A picture that
    /// cannot be read logs one line and gives the checker stand-in; never nullptr.
    static const Sprite* picture(std::string_view path);
    /// True when a sheet (or `add`) defines the name.
    static bool contains(std::string_view name);
    /// Adds a sprite made by code, e.g. on a picture registered with `Renderer2D::createTexture`;
    /// replaces an earlier sprite of that name.
    static const Sprite* add(Sprite sprite);
    /// Reads the text of one atlas file whose sheet is `texture`. Lines that cannot be read are logged
    /// with the source and line number and skipped.
    static std::vector<Sprite> parse(std::string_view text, const std::string& texture,
                                     const std::string& source);
    /// Forgets every sprite, so that the next lookup reads the sheets again (tests that switch the
    /// assets folder). Sprites handed out before are invalid afterwards.
    static void reset();
};
