#include "platform/sdl/SdlFrontEnd.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/FrameClock.hpp"
#include "platform/sdl/SdlWindow.hpp"

#include <emscripten.h>

namespace {

/// What the browser's frame callback needs; lives until the last frame.
struct WebLoop {
    Engine* engine;
    long long maxFrames;
    std::function<int()> finished;
    FrameClock clock;
    long long frame = 0;
};

// The browser paces the callback by the display (requestAnimationFrame), so nothing waits here.
void runOneFrame(void* state) {
    auto* loop = static_cast<WebLoop*>(state);
    if (!loop->engine->quitRequested() && (loop->maxFrames < 0 || loop->frame < loop->maxFrames)) {
        loop->engine->runFrame(loop->clock.tick());
        ++loop->frame;
        return;
    }
    emscripten_cancel_main_loop();
    const int code = loop->finished();
    delete loop;
    emscripten_force_exit(code);
}

// The whole page goes full screen, not the canvas alone, so that the page keeps letterboxing it; a
// phone then holds it in landscape. Browsers allow both only shortly after a tap or key, which is
// when the game asks.
// clang-format off: the script is JavaScript, not C++.
EM_JS(int, requestPageFullScreen, (int on), {
    try {
        if (on && !document.fullscreenElement) {
            document.documentElement.requestFullscreen({navigationUI : 'hide'})
                .then(function() {
                    if (screen.orientation && screen.orientation.lock)
                        screen.orientation.lock('landscape').catch(function(){});
                })
                .catch(function(e) { console.warn('Full screen refused: ' + e.message); });
        } else if (!on && document.fullscreenElement) {
            document.exitFullscreen().catch(function(){});
        }
        return 1;
    } catch (e) {
        console.warn('Full screen cannot be switched: ' + e.message);
        return 0;
    }
});
// clang-format on

// A wake lock is dropped by the browser whenever the page is hidden, so it is asked for again when
// the page shows while the game still wants it.
// clang-format off: the script is JavaScript, not C++.
EM_JS(void, requestWakeLock, (int on), {
    var page = Module['hoplandWakeLock'] || (Module['hoplandWakeLock'] = {wanted : false, lock : null});
    page.wanted = !!on;
    function take() {
        if (!page.wanted || page.lock || !navigator.wakeLock || document.visibilityState != 'visible') return;
        navigator.wakeLock.request('screen')
            .then(function(lock) {
                page.lock = lock;
                lock.addEventListener(
                    'release', function() { page.lock = null; });
            })
            .catch(function(){});
    }
    if (!page.listening) {
        page.listening = true;
        document.addEventListener('visibilitychange', take);
    }
    if (page.wanted) {
        take();
    } else if (page.lock) {
        page.lock.release();
        page.lock = null;
    }
});
// clang-format on

// The browser's back button is the game's back key: the page keeps one history entry of its own,
// and going back from it counts one press and puts it back. 1 when a press is waiting.
// clang-format off: the script is JavaScript, not C++.
EM_JS(int, takeBackPress, (), {
    var back = Module['hoplandBack'];
    if (!back) {
        back = Module['hoplandBack'] = {presses : 0};
        history.pushState({hopland : true}, "");
        window.addEventListener(
            'popstate', function() {
                back.presses++;
                history.pushState({hopland : true}, "");
            });
        // clang-format on
    }
    if (back.presses == 0) return 0;
    back.presses--;
    return 1;
});

void pushEscape(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
}

} // namespace

int SdlFrontEnd::run(Engine& engine, long long maxFrames, std::function<int()> finished) {
    if (!m_window) return finished();
    emscripten_set_main_loop_arg(runOneFrame, new WebLoop{&engine, maxFrames, std::move(finished), {}}, 0,
                                 false);
    return 0;
}

bool SdlFrontEnd::switchFullScreen(bool fullScreen) {
    return requestPageFullScreen(fullScreen) != 0;
}

void SdlFrontEnd::keepScreenOn(bool on) {
    requestWakeLock(on);
}

void SdlFrontEnd::pollPlatform() {
    if (!takeBackPress()) return;
    pushEscape(SDL_KEYDOWN);
    pushEscape(SDL_KEYUP);
}
