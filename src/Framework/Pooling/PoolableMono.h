#pragma once

#include "Framework/Core/KvoMono.h"

/// What a pool of copies holds. It stays active while it is free, so it shows and hides itself in its hooks.
class PoolableMono : public Kvo::KvoMono {
public:
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

    Routine PoolUpdate();
};
