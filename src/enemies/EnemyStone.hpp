#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;

/// A stone dropped by a bird: it falls at a steady speed through everything below it.
class EnemyStone : public Behaviour {
public:
    void start() override;
    void fixedUpdate() override;

private:
    EnemyControllerBase* m_base = nullptr;
};
