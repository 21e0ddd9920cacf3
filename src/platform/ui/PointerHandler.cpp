/*
 * A handler being destroyed is dropped from the delivery under way, so it is not called
 * afterwards.
 */
#include "platform/ui/PointerHandler.hpp"

#include "platform/ui/PointerEventSystem.hpp"

PointerHandler::~PointerHandler() {
    PointerEventSystem::forget(*this);
}
