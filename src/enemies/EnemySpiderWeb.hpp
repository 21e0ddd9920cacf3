#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The thread a spider hangs on. A shot cuts it; when it is gone, the spider loses a life.
class EnemySpiderWeb : public Behaviour {
public:
    GameObject* mainSpider = nullptr;

    void onTriggerEnter(Collider2D& other) override;
    void onDestroy() override;
};
