/*
 * Spawns sparks from a pool that takes each one back when its time to live runs out, then checks
 * the counts, the warnings and the history each spark keeps. The fixture starts with one object
 * and a life of 500 ms, so a second spawn while the first is out makes the pool grow.
 */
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

    // Optional so that a test can destroy the pool while an object is still out.
    std::optional<AutoDespawnPool> pool;
};

TEST_F(AutoDespawnPoolTest, GrowsByHalfAndTakesAllBackOnScaledTime) {
    Time::SetScale(0);
    // A pool with nothing left grows by half, rounded up: 1 to 2, 2 to 3, 3 to 5 and 5 to 8.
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
    EXPECT_EQ(TakeWarnings().back(), "Refilled stack. New size = 8");
}

TEST_F(AutoDespawnPoolTest, TakesBackWhatIsOutOnceAndHandsOutTheLastReturnedFirst) {
    Time::SetScale(0);
    std::vector<Ref<PooledSpark>> sparks;
    for (int i = 0; i < 3; ++i) sparks.push_back(pool->Spawn().As<PooledSpark>());
    pool->DespawnAll();
    // Returning the same spark again must change nothing: no second '-' and no extra free object.
    pool->Despawn(sparks[0]);
    EXPECT_EQ(pool->ActiveObjects(), 0);
    EXPECT_EQ(pool->AvailablesObjectsInPool(), pool->CurrentPoolSize());
    for (const Ref<PooledSpark>& spark : sparks) EXPECT_EQ(spark->history, "+-");
    EXPECT_EQ(pool->Spawn(), sparks[2]);
    TakeWarnings();
}

TEST_F(AutoDespawnPoolTest, APoolOfNoObjectsHandsOutNone) {
    AutoDespawnPool empty;
    empty.InitWithSize(0, Resources::LoadTemplate("Spark")->GetComponent<PooledSpark>(), {});
    EXPECT_THROW(empty.Spawn(), std::logic_error);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Refilled stack. New size = 0"));
}

TEST_F(AutoDespawnPoolTest, ACountdownAffectsOnlyItsOwnSpawn) {
    const Ref<PooledSpark> spark = pool->Spawn().As<PooledSpark>();
    StepSeconds(0.3f);
    pool->DespawnAll();
    pool->Despawn(spark);
    pool->Spawn();
    // The first countdown would end in this step, 0.5 s after the first spawn. It must not end the
    // second spawn, which lasts until 0.8 s.
    StepSeconds(0.3f);
    EXPECT_EQ(spark->history, "+-+");
    StepSeconds(0.3f);
    EXPECT_EQ(spark->history, "+-+-");
}

TEST_F(AutoDespawnPoolTest, ATimeToLiveSetJustAfterTheSpawnCounts) {
    for (const int timeToLive : {800, 200}) {
        const Ref<PooledSpark> spark = pool->Spawn().As<PooledSpark>();
        spark->timeToLive = timeToLive;
        // Looks 50 ms before the end and then 50 ms after it, with one life longer and one shorter
        // than the 500 ms of the template.
        StepSeconds(static_cast<float>(timeToLive) / 1000 - 0.05f);
        EXPECT_EQ(pool->ActiveObjects(), 1) << timeToLive;
        StepSeconds(0.1f);
        EXPECT_EQ(pool->ActiveObjects(), 0) << timeToLive;
    }
}

TEST_F(AutoDespawnPoolTest, ACountdownMayOutliveItsPool) {
    const Ref<PooledSpark> spark = pool->Spawn().As<PooledSpark>();
    pool.reset();
    // This passes the end of the countdown, but with its pool gone the spark gets no despawn.
    StepSeconds(0.6f);
    EXPECT_EQ(spark->history, "+");
}

}  // namespace
}  // namespace Kvo
