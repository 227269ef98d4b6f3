#pragma once

#include <memory>

#include "Framework/Pooling/AbstractPoolableMonoPool.h"

namespace Kvo {

class AutoDespawnPool;

/// A pooled object that goes back by itself, such as a visual effect.
class AutoDespawnPoolableMono : public PoolableMono {
public:
    static void Describe(Schema<AutoDespawnPoolableMono>& schema);

    int timeToLive = 1000;  // ms of scaled time, from the spawn; it may be set just after

private:
    friend class AutoDespawnPool;

    /// Starts a countdown for the spawn under way. Once it ends, it takes the object back if that spawn is
    /// still out; one left from an earlier spawn does nothing.
    void PlanDespawn(AutoDespawnPool& pool);

    Routine DespawnWhenDue(std::weak_ptr<AutoDespawnPool*> pool, int spawn);

    int spawns = 0;  // how many times it has been handed out
};

/// Takes each object back when its time to live is over. The objects may outlive the pool, and then stay out.
class AutoDespawnPool : public AbstractPoolableMonoPool<AutoDespawnPoolableMono> {
public:
    AutoDespawnPool() = default;
    AutoDespawnPool(const AutoDespawnPool&) = delete;
    AutoDespawnPool& operator=(const AutoDespawnPool&) = delete;

    Ref<AutoDespawnPoolableMono> Spawn() override;

private:
    friend class AutoDespawnPoolableMono;

    std::shared_ptr<AutoDespawnPool*> self = std::make_shared<AutoDespawnPool*>(this);  // countdowns watch it
};

}  // namespace Kvo
