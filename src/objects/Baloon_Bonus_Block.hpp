#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;

/// The balloon out of a block: glides down to 6 above its block and only then can be touched; it
/// carries the hero up to the clouds.
class Baloon_Bonus_Block : public Behaviour {
public:
    Baloon_Bonus_Block();

    /// The item's box collider; disabled on the template while the balloon glides.
    BoxCollider2D* collider = nullptr;

    void awake() override;
    using Behaviour::start;
    /// Called by the block right after creating the balloon; `y` is the block's height.
    void start(float y);
    /// End of the glide: the hero can touch the balloon from now on.
    void activateBaloon();
};
