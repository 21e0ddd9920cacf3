#include "scenes/GameSceneControls.hpp"

#include "scenes/GameSceneWidgets.hpp"

#include "platform/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

GameObject& GameSceneControls::build(GameObject& hud) {
    return GameSceneWidgets::filling("ControlsGUI", hud).gameObject();
}
