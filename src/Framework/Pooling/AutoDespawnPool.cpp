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
    co_await WaitForSeconds(static_cast<float>(timeToLive) / 1000);
    const auto alive = pool.lock();
    if (alive && spawn == spawns) (*alive)->Despawn(this);
}

Ref<AutoDespawnPoolableMono> AutoDespawnPool::Spawn() {
    const Ref<AutoDespawnPoolableMono> object = AbstractPoolableMonoPool::Spawn();
    ++object->spawns;
    object->PlanDespawn(*this);
    return object;
}

}  // namespace Kvo
