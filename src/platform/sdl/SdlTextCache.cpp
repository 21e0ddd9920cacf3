/*
 * Splits text into lines, measures them and keeps each rendered line as a texture. Rendering looks
 * for the line under a key made of size, look and text; on a miss, compose draws fill and outline
 * into one surface, which becomes the cached texture. Fonts are opened on first use and held until
 * the cache is destroyed. endFrame advances the frame counter by which unused lines age, so a
 * pointer from render should not be kept beyond it.
 */
#include "platform/sdl/SdlTextCache.hpp"

#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace {
const char* const FONT_FILE = "fonts/HoplandSans.ttf";
constexpr unsigned long long UNUSED_FRAMES_KEPT = 120;
} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) Log::debug(std::string("Text cannot be drawn: ") + TTF_GetError());
}

// Textures must go while the SDL renderer still exists, and fonts must be closed before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, cached] : m_lines)
        SDL_DestroyTexture(cached.line.texture);
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    if (m_ttfReady) TTF_Quit();
}

// The null entry made here stays if opening fails, so a missing font is not looked for on disk
// again for the same pair. Each outline width has its own TTF_Font, as the outline is a setting of
// the font object.
TTF_Font* SdlTextCache::font(int size, int outline) {
    auto [it, added] = m_fonts.try_emplace({size, outline}, nullptr);
    if (!added || !m_ttfReady) return it->second;
    const std::string path = Assets::path(FONT_FILE).string();
    it->second = TTF_OpenFont(path.c_str(), size);
    if (!it->second) {
        if (!m_fontMissingLogged) Log::debug("Font cannot be loaded, texts stay empty: " + path);
        m_fontMissingLogged = true;
        return nullptr;
    }
    TTF_SetFontOutline(it->second, outline);
    TTF_SetFontHinting(it->second, TTF_HINTING_LIGHT);
    return it->second;
}

int SdlTextCache::lineHeight(int size) {
    TTF_Font* f = font(size, 0);
    return f ? TTF_FontLineSkip(f) : 0;
}

int SdlTextCache::width(const std::string& line, int size) {
    TTF_Font* f = font(size, 0);
    int w = 0, h = 0;
    if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Each line break ends a paragraph, and empty ones are kept: "a\n" gives "a" and an empty line,
// and empty text gives one empty line.
std::vector<std::string> SdlTextCache::layout(std::string_view text, int size, float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (maxWidth > 0)
            wrapParagraph(paragraph, size, maxWidth, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Fills lines greedily. If each character were 10 wide, "aa bb cc" with maxWidth 50 would give "aa
// bb", which just fits, and then "cc". A single word wider than maxWidth is not split but gets a
// line of its own.
void SdlTextCache::wrapParagraph(std::string_view paragraph, int size, float maxWidth,
                                 std::vector<std::string>& out) {
    std::string line;
    size_t pos = 0;
    // Equality is allowed so that a paragraph that is empty or ends in a space still gets its
    // last, empty word.
    while (pos <= paragraph.size()) {
        const size_t space = paragraph.find(' ', pos);
        const std::string_view word =
            paragraph.substr(pos, space == paragraph.npos ? paragraph.npos : space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && width(candidate, size) > maxWidth) {
            out.push_back(line);
            candidate = std::string(word);
        }
        line = std::move(candidate);
        if (space == paragraph.npos) break;
        pos = space + 1;
    }
    out.push_back(line);
}

namespace {
SDL_Color colorOf(std::uint32_t rgba) {
    return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
            static_cast<Uint8>(rgba)};
}
} // namespace

// The caller owns the surface and must free it. If the outline cannot be rendered, the plain fill
// is returned.
SDL_Surface* SdlTextCache::compose(const std::string& line, int size, const Look& look) {
    TTF_Font* fillFont = font(size, 0);
    if (!fillFont) return nullptr;
    SDL_Color fillColor = colorOf(look.fill);
    fillColor.a = 255;
    SDL_Surface* fill = TTF_RenderUTF8_Blended(fillFont, line.c_str(), fillColor);
    TTF_Font* outlineFont = look.outline > 0 ? font(size, look.outline) : nullptr;
    if (!fill || !outlineFont) return fill;
    SDL_Surface* outlined = TTF_RenderUTF8_Blended(outlineFont, line.c_str(), colorOf(look.outlineColor));
    if (!outlined) return fill;
    // The outline font draws the text larger by the outline on each side, so the fill is placed
    // that far in. A fill of 100 by 20 with outline 2 lands at (2, 2) in a surface of 104 by 24.
    SDL_Rect at{look.outline, look.outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill, nullptr, outlined, &at);
    SDL_FreeSurface(fill);
    return outlined;
}

const SdlTextCache::Line* SdlTextCache::render(const std::string& line, int size, const Look& look) {
    if (line.empty()) return nullptr;
    // The text comes last, so a slash within it cannot be confused with the separators between the
    // numbers.
    const std::string key = std::to_string(size) + "/" + std::to_string(look.fill) + "/" +
                            std::to_string(look.outline) + "/" + std::to_string(look.outlineColor) + "/" +
                            line;
    if (auto it = m_lines.find(key); it != m_lines.end()) {
        it->second.lastUsed = m_frame;
        return &it->second.line;
    }
    SDL_Surface* surface = compose(line, size, look);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    Line rendered{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Cached& cached = m_lines[key];
    cached = Cached{rendered, m_frame};
    return &cached.line;
}

void SdlTextCache::endFrame() {
    ++m_frame;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        // A line last used in frame 0 survives while the counter is at most 120 and is dropped
        // when it reaches 121. Rendering it again before then starts the wait anew.
        if (m_frame - it->second.lastUsed > UNUSED_FRAMES_KEPT) {
            SDL_DestroyTexture(it->second.line.texture);
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
}
