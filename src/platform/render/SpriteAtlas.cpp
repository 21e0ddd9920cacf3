#include "platform/render/SpriteAtlas.hpp"

#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace {
const char* const SPRITES_FOLDER = "sprites";

// The map owns each sprite through its own allocation, so a pointer handed out stays put while
// other entries come and go.
struct Registry {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    bool sheetsRead = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Recursive, so a thread that already holds the lock may enter another locking call without
// deadlocking.
std::recursive_mutex& guard() {
    static std::recursive_mutex m;
    return m;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void storeSprite(Sprite sprite, const std::string& source) {
    auto& sprites = registry().sprites;
    if (auto it = sprites.find(sprite.name); it != sprites.end() && !it->second->missing) {
        Log::debug(source + ": sprite '" + sprite.name + "' is already defined in " + it->second->texture +
                   "; kept that one");
        return;
    }
    // The key is copied first because the right side of the assignment runs first and moves the
    // name away with the sprite.
    std::string name = sprite.name;
    sprites[name] = std::make_unique<Sprite>(std::move(sprite));
}

void readSheets() {
    Registry& r = registry();
    if (r.sheetsRead) return;
    // Set before reading, so a folder that cannot be listed is not tried again until `reset`.
    r.sheetsRead = true;
    const std::filesystem::path folder = Assets::path(SPRITES_FOLDER);
    std::error_code ec;
    std::vector<std::filesystem::path> atlases;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".atlas") atlases.push_back(entry.path());
    if (ec) Log::debug("Sprite sheets cannot be listed: " + folder.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the same sheet win a duplicate name on every
    // run.
    std::sort(atlases.begin(), atlases.end());
    for (const auto& atlas : atlases) {
        // For "hero.atlas" the texture is "sprites/hero.png" and the source named in log lines is
        // "sprites/hero.atlas".
        const std::string texture = std::string(SPRITES_FOLDER) + "/" + atlas.stem().string() + ".png";
        const std::string source = std::string(SPRITES_FOLDER) + "/" + atlas.filename().string();
        for (Sprite& s : SpriteAtlas::parse(readText(atlas), texture, source))
            storeSprite(std::move(s), source);
    }
}

// Width and height from the header of a PNG file: the signature, then the IHDR chunk.
bool pngSize(const std::filesystem::path& path, int& width, int& height, std::string& error) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        error = in.is_open() ? "is too short to be a PNG file" : "cannot be opened";
        return false;
    }
    if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), header) ||
        std::string(header + 12, header + 16) != "IHDR") {
        error = "is not a PNG file";
        return false;
    }
    // Most significant byte first: 00 00 01 40 gives 1 * 256 + 64 = 320.
    auto bigEndian = [&](int at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
                                header[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    // A size with its top bit set comes out negative as an int and is turned down here too.
    if (width <= 0 || height <= 0) {
        error = "has no pixels";
        return false;
    }
    return true;
}

const Sprite* standIn(std::string name) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, PIXELS_PER_UNIT, PIXELS_PER_UNIT};
    sprite->missing = true;
    const Sprite* result = sprite.get();
    registry().sprites[std::move(name)] = std::move(sprite);
    return result;
}

// Fills `out` field by field, so after a false return it may be partly written and must be
// dropped, as `parse` does.
bool parseLine(const std::string& line, Sprite& out, std::string& error) {
    std::istringstream in(line);
    if (!(in >> out.name >> out.rect.x >> out.rect.y >> out.rect.width >> out.rect.height >> out.pivot.x >>
          out.pivot.y)) {
        error = "expected 'name x y w h pivotX pivotY'";
        return false;
    }
    std::string extra;
    if (in >> extra) {
        error = "unexpected '" + extra + "' after the pivot";
        return false;
    }
    // Written as `!(width > 0)` so that a NaN would fail as well as zero and negative sizes.
    if (out.rect.x < 0 || out.rect.y < 0 || !(out.rect.width > 0) || !(out.rect.height > 0)) {
        error = "sprite '" + out.name + "' needs x, y >= 0 and a positive width and height";
        return false;
    }
    if (!std::isfinite(out.pivot.x) || !std::isfinite(out.pivot.y)) {
        error = "sprite '" + out.name + "' has a pivot that is not a number";
        return false;
    }
    return true;
}
} // namespace

std::vector<Sprite> SpriteAtlas::parse(std::string_view text, const std::string& texture,
                                       const std::string& source) {
    std::vector<Sprite> sprites;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Counts blank and comment lines too, so logged numbers match the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Comments go first, so a line holding nothing else counts as blank. The `\r` in the next
        // test covers Windows line ends, which the binary read leaves in.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Sprite sprite;
        sprite.texture = texture;
        std::string error;
        if (parseLine(line, sprite, error))
            sprites.push_back(std::move(sprite));
        else
            Log::debug(source + ":" + std::to_string(number) + ": " + error);
    }
    return sprites;
}

const Sprite* SpriteAtlas::find(std::string_view name) {
    std::lock_guard lock(guard());
    readSheets();
    auto& sprites = registry().sprites;
    if (auto it = sprites.find(name); it != sprites.end()) return it->second.get();
    Log::debug("Sprite '" + std::string(name) + "' is not in any sheet under " +
               Assets::path(SPRITES_FOLDER).string() + "; drawing a checker instead");
    return standIn(std::string(name));
}

// Shares the map with named sprites but does not trigger reading the sheets; a path already stored
// is returned without opening the file.
const Sprite* SpriteAtlas::picture(std::string_view path) {
    std::lock_guard lock(guard());
    auto& sprites = registry().sprites;
    if (auto it = sprites.find(path); it != sprites.end()) return it->second.get();
    int width = 0, height = 0;
    std::string error;
    if (!pngSize(Assets::path(path), width, height, error)) {
        Log::debug("Picture " + Assets::path(path).string() + " " + error + "; drawing a checker instead");
        return standIn(std::string(path));
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    sprite->texture = std::string(path);
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Sprite* result = sprite.get();
    sprites.emplace(std::string(path), std::move(sprite));
    return result;
}

bool SpriteAtlas::contains(std::string_view name) {
    std::lock_guard lock(guard());
    readSheets();
    auto& sprites = registry().sprites;
    auto it = sprites.find(name);
    return it != sprites.end() && !it->second->missing;
}

// Does not read the sheets first. A sprite added before they are read is kept over a sheet's
// sprite of the same name, by the rule in `storeSprite`.
const Sprite* SpriteAtlas::add(Sprite sprite) {
    std::lock_guard lock(guard());
    auto& slot = registry().sprites[sprite.name];
    // Overwriting in place keeps earlier pointers to this name valid, and they then show the new
    // sprite.
    if (slot)
        *slot = std::move(sprite);
    else
        slot = std::make_unique<Sprite>(std::move(sprite));
    return slot.get();
}

void SpriteAtlas::reset() {
    std::lock_guard lock(guard());
    // Destroys the sprites and clears `sheetsRead` in one step.
    registry() = Registry{};
}
