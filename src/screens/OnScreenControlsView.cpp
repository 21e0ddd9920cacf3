#include "screens/OnScreenControlsView.hpp"

#include "config/GameOptions.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UIGraphic.hpp"

void OnScreenControlsView::start() {
    draw(wanted());
}

void OnScreenControlsView::lateUpdate() {
    if (const bool drawn = wanted(); drawn != m_drawn) draw(drawn);
}

bool OnScreenControlsView::wanted() {
    return GameOptions().onScreenControls() == OnScreenControls::Always || Input::lastPressWasTouch();
}

void OnScreenControlsView::draw(bool drawn) {
    m_drawn = drawn;
    for (UIGraphic* graphic : gameObject().getComponentsInChildren<UIGraphic>(true))
        graphic->setEnabled(drawn);
}
