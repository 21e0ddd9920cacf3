#pragma once

#include "platform/core/Component.hpp"

/// Clips its element and everything under it to the element's rectangle, for drawing and for pointer
/// hits (a sliding row of pages shows only inside its frame).
class UIClip : public Component {
public:
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};
