#include "Framework/Pooling/AutoDespawnPool.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class PooledSpark : public AutoDespawnPoolableMono {
public:
    void OnSpawn() override { history += '+'; }
    void OnDespawn() override { history += '-'; }

    std::string history;
};
ENGINE_REGISTER(PooledSpark);

class AutoDespawnPoolTest : public EngineTest {
protected:
    AutoDespawnPoolTest() {
        Write("Spark.template.yaml", "PooledSpark: { timeToLive: 500 }");
        pool.emplace().InitWithSize(1, Resources::LoadTemplate("Spark")->GetComponent<PooledSpark>(), {});
    }

    std::optional<AutoDespawnPool> pool;
};

TEST_F(AutoDespawnPoolTest, GrowsByHalfAndTakesAllBackOnScaledTime) {
    Time::SetScale(0);
    for (const int size : {1, 2, 3, 5, 5, 8}) {
        pool->Spawn();
        EXPECT_EQ(pool->CurrentPoolSize(), size);
    }
    StepSeconds(1);
    Time::SetScale(1);
    StepSeconds(0.4f);
    EXPECT_EQ(pool->ActiveObjects(), 6);
    StepSeconds(0.2f);
    EXPECT_EQ(pool->AvailablesObjectsInPool(), 8);
}

TEST_F(AutoDespawnPoolTest, ACountdownAffectsOnlyItsOwnSpawn) {
    const Ref<PooledSpark> spark = pool->Spawn().As<PooledSpark>();
    StepSeconds(0.3f);
    pool->DespawnAll();
    pool->Despawn(spark);
    pool->Spawn();
    StepSeconds(0.3f);
    EXPECT_EQ(spark->history, "+-+");
    StepSeconds(0.3f);
    EXPECT_EQ(spark->history, "+-+-");
}

TEST_F(AutoDespawnPoolTest, ACountdownMayOutliveItsPool) {
    const Ref<PooledSpark> spark = pool->Spawn().As<PooledSpark>();
    pool.reset();
    StepSeconds(0.6f);
    EXPECT_EQ(spark->history, "+");
}

}  // namespace
}  // namespace Kvo
