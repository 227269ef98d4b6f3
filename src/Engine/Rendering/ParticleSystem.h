#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Throws out copies of its material's sprite in its object's plane, measured in the object's units.
/// They move whether or not they are drawn, and take nothing from the game's random numbers.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own number from between the two. In data `[1, 2]`, or one number.
    using Spread = Vector2;

    struct Burst {
        static void Describe(Schema<Burst>& schema);

        float time = 0;  // into each run
        int count = 10;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    /// Begins a run, unless one is going on.
    void Play();

    /// Ends the run. The particles that are out live on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Adds a quad for each particle, in the object's space, and returns the texture that they show.
    const Texture* AddQuads(std::vector<Vertex>& quads) const;

    /// On an interface element it is left to a UIParticleSystem, which draws it in the canvas's order.
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;

    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;  // a one-shot effect: its object goes once a run is over and shows nothing
    bool unscaledTime = false;
    float duration = 1;  // seconds of one run
    float rateOverTime = 0;
    float rateOverDistance = 0;  // for each unit that the object moves: a trail
    std::vector<Burst> bursts;
    int maxParticles = 200;

    bool worldSpace = false;   // particles stay behind when the object moves
    float radius = 0;          // they start this far out, in the direction that they fly
    Vector2 box;               // and anywhere in a box of this size
    Spread direction{0, 360};  // degrees, anticlockwise from the right
    Spread speed{1};
    Spread lifetime{1};
    Spread size{0.25f};  // the width
    Spread rotation;
    Spread spin;  // degrees a second
    float gravity = 0;
    float drag = 0;  // the rate at which speed dies away, per second

    Gradient startColor;  // each takes a colour from anywhere along it
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;  // a factor; without keys, 1

private:
    struct Particle {
        Vector3 birthplace;  // where the object was, in the world
        Vector2 offset;      // from there
        Vector2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Move(float seconds);
    void Run(float seconds);
    void FireBursts(float from, float to);
    void Spawn(Vector3 birthplace);

    std::vector<Particle> particles;
    bool playing = false;
    float runTime = 0;
    bool spent = false;                   // a run that should take its object with it has ended
    float owed = 0;                       // the fraction of a particle that the rates have built up
    std::optional<Vector3> lastPosition;  // none in a run's first frame, so that no trail leads to its start
};

}  // namespace Engine
