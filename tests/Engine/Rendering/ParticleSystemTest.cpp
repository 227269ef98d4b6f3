/*
 * Steps particle systems through set spans of time and checks how many particles are out, where
 * they are and how they are drawn. Make loads a scene holding one object, Effect, built from the
 * given fields; the tests then step the engine and read ParticleCount or Places. The drawing test
 * loads a scene of its own and reads pixels from a captured frame instead.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/DrawingTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::string& fields) {
        LoadScene("- { name: Effect, ParticleSystem: { " + fields + " } }");
        return Get<ParticleSystem>("Effect");
    }

    /// The centres of the particles, in the world.
    static std::vector<Vector2> Places(const ParticleSystem& system) {
        // Each particle adds four vertices, so corners i and i + 2 lie diagonally opposite and
        // their midpoint is the centre. The vertices are relative to the system's transform, even
        // with worldSpace on, hence the TransformPoint.
        std::vector<Vertex> quads;
        system.AddQuads(quads);
        std::vector<Vector2> places;
        for (std::size_t i = 0; i < quads.size(); i += 4) {
            const Vector2 center = (quads[i].position + quads[i + 2].position) / 2.f;
            places.emplace_back(system.GetTransform().TransformPoint({center, 0}));
        }
        return places;
    }
};

TEST_F(ParticleSystemTest, ARunEmitsByRateAndBurstAndItsParticlesOutliveIt) {
    const ParticleSystem& system =
        Make("rateOverTime: 10.5, lifetime: 2, bursts: [{ time: 0.5, count: 20 }]");
    // 10.5 a second over 0.45 seconds comes to 4.725, of which the 4 whole particles are out.
    StepSeconds(0.45f);
    EXPECT_EQ(system.ParticleCount(), 4);

    // The run ends at one second, with 10 particles by rate and 20 by burst. Had it gone on to
    // 1.45 seconds, the rate alone would have given 15.
    StepSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 30);
    EXPECT_FALSE(system.IsPlaying());

    // At 3.05 seconds even a particle born at the very end of the run is past its 2 seconds.
    StepSeconds(1.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotEffectGoesWhenItsRunIsOverAndItsLastParticleHasDied) {
    Make("destroyWhenDone: true, duration: 0.5, lifetime: 1, bursts: [{ count: 3 }]");
    StepSeconds(0.8f);
    EXPECT_TRUE(FindObject("Effect")) << "its particles are still out";
    StepSeconds(0.4f);
    EXPECT_FALSE(FindObject("Effect"));
}

TEST_F(ParticleSystemTest, ALoopRepeatsItsBurstsUpToTheLimitAndWaitsOutAPause) {
    const ParticleSystem& system =
        Make("loop: true, duration: 0.25, lifetime: 9, maxParticles: 10, bursts: [{ count: 3 }]");
    // Bursts at 0, 0.25 and 0.5 seconds make 9, and the paused second must add none. The next
    // burst would make 12, which maxParticles cuts to 10; the long lifetime keeps deaths out of
    // the count.
    StepSeconds(0.6f);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 9);

    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ATrailLiesAlongTheWayButNotAcrossARestart) {
    ParticleSystem& system = Make("rateOverDistance: 1, worldSpace: true, speed: 0");
    Step();
    system.GetTransform().SetPosition({2, 0, 0});
    Step();
    // Stopping and playing again forgets the last position, so the jump from 2 to 50 leaves no
    // particles along it, while the two already out stay where they are.
    system.Stop();
    system.Play();
    system.GetTransform().SetPosition({50, 0, 0});
    Step();

    EXPECT_THAT(Places(system), testing::ElementsAre(Vector2(1, 0), Vector2(2, 0)));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffectAndLeavesTheGamesNumbersAlone) {
    const auto play = [&] {
        Random() = RandomGenerator(7);
        const ParticleSystem& system = Make("speed: [1, 5], bursts: [{ count: 5 }]");
        Step(10);
        // An untouched generator gives the same next bits as a fresh one with that seed, so this
        // fails if the effect drew from the shared numbers.
        EXPECT_EQ(Random().Bits(), RandomGenerator(7).Bits());
        return Places(system);
    };
    const std::vector<Vector2> first = play();
    Restart();

    EXPECT_EQ(play(), first);
    EXPECT_NE(first.at(0), first.at(1));
}

using ParticleDrawingTest = DrawingTest;

TEST_F(ParticleDrawingTest, ParticlesShowInTheWorldAndInTheirCanvas) {
    LoadScene(R"(
        - { name: Eye, position: [0, 0, -10], Camera: {} }
        - name: Thrown
          ParticleSystem:
            { bursts: [{ count: 1 }], direction: 0, speed: 8, gravity: 16, size: 1, colorOverLifetime: [red, blue, blue, blue] }
        - name: Screen
          rect: fill
          Canvas: {}
          children:
            - name: Sparkle
              rect: { size: 0 }
              ParticleSystem: { bursts: [{ count: 1 }], speed: 0, size: 40, startColor: green, sizeOverLifetime: 2 }
              UIParticleSystem: {})");
    // After half a second the thrown particle is at x = 8 * 0.5 = 4 and y = -16 * 0.5² / 2 = -2,
    // at 60 pixels a unit from the centre. The sparkle has doubled from 40 to 80 pixels, so its
    // right edge is at 640 + 40 = 680, between the two columns read below.
    StepSeconds(0.5f);

    const Bitmap frame = Drawing::Capture();
    EXPECT_THAT(frame.At({640 + 4 * 60, 360 - 2 * 60}), LooksLike("blue"));
    EXPECT_THAT(frame.At({675, 360}), LooksLike("green"));
    EXPECT_THAT(frame.At({685, 360}), LooksLike("black"));
}

}  // namespace
}  // namespace Engine
