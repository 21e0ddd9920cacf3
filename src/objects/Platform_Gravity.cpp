/*
 * Feet entering the trigger schedule `setDynamicBody` by name, and `update` removes the platform
 * at `BottomHeight`.
 */
#include "objects/Platform_Gravity.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

Platform_Gravity::Platform_Gravity() {
    callable("setDynamicBody", [this] { setDynamicBody(); });
}

void Platform_Gravity::update() {
    if (transform().position().y <= BottomHeight) destroy(&gameObject());
}

void Platform_Gravity::onTriggerEnter(Collider2D& other) {
    if (other.compareTag("PlayerFeet")) invoke("setDynamicBody", FallDelay);
}

void Platform_Gravity::setDynamicBody() {
    // Gravity pulls dynamic bodies only, so this switch is what makes the platform drop.
    if (auto* body = gameObject().getComponent<Rigidbody2D>()) body->setBodyType(BodyType::Dynamic);
}
