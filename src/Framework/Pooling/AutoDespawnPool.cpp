/*
 * Starts a countdown at each spawn that returns the object to its pool.
 */
#include "Framework/Pooling/AutoDespawnPool.h"

namespace Kvo {

ENGINE_REGISTER(AutoDespawnPoolableMono);

void AutoDespawnPoolableMono::Describe(Schema<AutoDespawnPoolableMono>& schema) {
    schema.Field("timeToLive", &AutoDespawnPoolableMono::timeToLive);
}

void AutoDespawnPoolableMono::PlanDespawn(AutoDespawnPool& pool) {
    StartRoutine(DespawnWhenDue(pool.self, spawns));
}

Routine AutoDespawnPoolableMono::DespawnWhenDue(std::weak_ptr<AutoDespawnPool*> pool, int spawn) {
    // The time to live is read as the countdown runs: whoever spawns may still set it.
    const double start = Time::Now();
    co_await WaitUntil(
        [this, start] { return Time::Now() >= start + static_cast<float>(timeToLive) / 1000; });
    // The lock fails once the pool is gone. The number exposes a stale countdown: an object
    // returned early and lent again has spawns at 2, so the countdown holding 1 leaves it alone.
    const auto alive = pool.lock();
    if (alive && spawn == spawns) (*alive)->Despawn(this);
}

Ref<AutoDespawnPoolableMono> AutoDespawnPool::Spawn() {
    const Ref<AutoDespawnPoolableMono> object = AbstractPoolableMonoPool::Spawn();
    // Counted before planning, since the countdown takes this number with it.
    ++object->spawns;
    object->PlanDespawn(*this);
    return object;
}

}  // namespace Kvo
