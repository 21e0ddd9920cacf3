#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

/// Fonts by pixel size and the rendered lines of text, drawn white so that any colour can tint them.
/// Lines not drawn for a while are dropped, so changing counters do not pile up textures.
class SdlTextCache {
public:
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
    const Line* render(const std::string& line, int size, int outline);
    /// Drops lines unused for a while; call once a frame.
    void endFrame();

private:
    struct Cached {
        Line line;
        unsigned long long lastUsed = 0;
    };
    TTF_Font* font(int size, int outline);
    void wrapParagraph(std::string_view paragraph, int size, float maxWidth, std::vector<std::string>& out);

    SDL_Renderer* m_renderer;
    bool m_ttfReady = false;
    bool m_fontMissingLogged = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    std::map<std::string, Cached> m_lines;
    unsigned long long m_frame = 0;
};
