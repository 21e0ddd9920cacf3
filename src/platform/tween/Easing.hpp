#pragma once

#include <optional>
#include <string_view>

/// The easing curves of tweens: the Penner set, spelled as the game names them.
enum class Ease {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

/// Evaluates and names easing curves.
class Easing {
public:
    /// Progress of the curve at `t` (0..1 of the tween's time): 0 at t = 0 and exactly 1 at t = 1.
    /// Back and elastic curves leave 0..1 on the way.
    static float apply(Ease ease, float t);
    /// The curve with this name ("easeOutCubic"), or nothing for an unknown name.
    static std::optional<Ease> fromName(std::string_view name);
    /// The curve's name, as `fromName` reads it.
    static std::string_view name(Ease ease);
};
