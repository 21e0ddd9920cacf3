#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

/// Fonts by pixel size and the rendered lines of text. A line is rendered once with its colours and
/// outline baked in, so that drawing it is a plain copy (a tint would take the slow path of software
/// blending). Lines not drawn for a while are dropped, so changing counters do not pile up textures.
class SdlTextCache {
public:
    /// Colours of a rendered line, eight bits per channel; the fill is opaque, its alpha is left to the tint.
    struct Look {
        std::uint32_t fill = 0xffffffff; ///< 0xRRGGBBAA
        int outline = 0;                 ///< pixels
        std::uint32_t outlineColor = 0x000000ff;
    };
    /// A rendered line: its texture and size in pixels (an outlined line is larger by twice the outline).
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// Splits text into lines at `\n` and, when `maxWidth` > 0, at spaces so that no line is wider.
    std::vector<std::string> layout(std::string_view text, int size, float maxWidth);
    /// Distance between the tops of two lines, in pixels (0 when the font is missing).
    int lineHeight(int size);
    /// Width of one line in pixels.
    int width(const std::string& line, int size);
    /// The rendered line, or nullptr for an empty line or a missing font.
    const Line* render(const std::string& line, int size, const Look& look);
    /// Drops lines unused for a while; call once a frame.
    void endFrame();

private:
    struct Cached {
        Line line;
        unsigned long long lastUsed = 0;
    };
    TTF_Font* font(int size, int outline);
    SDL_Surface* compose(const std::string& line, int size, const Look& look);
    void wrapParagraph(std::string_view paragraph, int size, float maxWidth, std::vector<std::string>& out);

    SDL_Renderer* m_renderer;
    bool m_ttfReady = false;
    bool m_fontMissingLogged = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    std::map<std::string, Cached> m_lines;
    unsigned long long m_frame = 0;
};
