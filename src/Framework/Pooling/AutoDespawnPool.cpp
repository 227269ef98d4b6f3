#include "Framework/Pooling/AutoDespawnPool.h"

#include "Framework/Extensions/SceneObjectExtensions.h"

namespace Kvo {

ENGINE_REGISTER(AutoDespawnPoolableMono);

void AutoDespawnPoolableMono::Describe(Schema<AutoDespawnPoolableMono>& schema) {
    schema.Field("timeToLive", &AutoDespawnPoolableMono::timeToLive);
}

void AutoDespawnPoolableMono::PlanDespawn(AutoDespawnPool& pool) {
    StopAndStartRoutine(*this, countdown, DespawnWhenDue(pool.self));
}

Routine AutoDespawnPoolableMono::DespawnWhenDue(std::weak_ptr<AutoDespawnPool*> pool) {
    co_await WaitForSeconds(static_cast<float>(timeToLive) / 1000);
    if (const auto alive = pool.lock()) (*alive)->Despawn(this);
}

Ref<AutoDespawnPoolableMono> AutoDespawnPool::Spawn() {
    const Ref<AutoDespawnPoolableMono> object = AbstractPoolableMonoPool::Spawn();
    object->PlanDespawn(*this);
    return object;
}

}  // namespace Kvo
