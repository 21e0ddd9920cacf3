#pragma once

#include "platform/core/Math.hpp"

/// A component whose colour can be read and set: sprite renderers, texts and UI images.
/// Alpha and colour tweens reach every `Tintable` component of an object and its children.
class Tintable {
public:
    virtual ~Tintable() = default;

    /// Current colour multiplied into what the component draws; components are 0..1, a is alpha.
    virtual Color tint() const = 0;
    /// Sets the colour; takes effect from the next drawn frame.
    virtual void setTint(Color color) = 0;
};
