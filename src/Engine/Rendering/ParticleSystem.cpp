/*
 * Simulates particles on the CPU and hands them to a Painter as one list of quads. LateUpdate
 * drives each frame: Move advances the particles that are out and removes the expired, then Run,
 * while a run is on, adds new ones for the rates and bursts, all through Spawn. Since Move comes
 * first, those that Run adds are first drawn just as they were born. The component sleeps when
 * nothing plays and nothing is out, and Play and Spawn wake it.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine {
namespace {

float Pick(ParticleSystem::Spread spread) {
    return CosmeticRandom().Range(spread.x, spread.y);
}

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Inherit<Renderer>()
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("unscaledTime", &ParticleSystem::unscaledTime)
        .Field("duration", &ParticleSystem::duration)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("radius", &ParticleSystem::radius)
        .Field("box", &ParticleSystem::box)
        .Field("direction", &ParticleSystem::direction)
        .Field("speed", &ParticleSystem::speed)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    if (playing) return;
    Wake();
    playing = true;
    // Otherwise a new run, begun while particles of a finished one are still out, could lose its
    // object to the old run's ending.
    spent = false;
    runTime = 0;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::Emit(int count) {
    // Spawn refuses particles over the limit anyway; the min keeps a huge count from looping for
    // nothing.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(GetTransform().Position());
}

const Texture* ParticleSystem::AddQuads(std::vector<Vertex>& quads) const {
    const AssetPtr<Sprite>& sprite = GetMaterial()->sprite;
    const Rect uv = sprite ? sprite->Uv() : Rect();
    // The quad is one unit wide with the sprite's proportions, so that a particle's size is its
    // width: a sprite of 2 by 1 gives halves of 0.5 and 0.25.
    const Vector2 half(0.5f, sprite ? sprite->Size().y / sprite->Size().x / 2 : 0.5f);

    for (const Particle& particle : particles) {
        // Stays below 1, because Move removes a particle once its age reaches its lifetime.
        const float progress = particle.age / particle.lifetime;
        const float growth = sizeOverLifetime.IsEmpty() ? 1 : sizeOverLifetime.Evaluate(progress);
        // The quad's x axis, scaled; its y axis below is this one turned a quarter anticlockwise.
        // At rotation 90 and size 2 they are (0, 2) and (-2, 0).
        const Vector2 right = Heading(particle.rotation) * particle.size * growth;
        Vector2 center = particle.offset;
        // Draw applies the object's present transform, so the birthplace is taken back through it
        // to stay put in the world. Otherwise the particle moves along with the object.
        if (worldSpace) center += Vector2(GetTransform().InverseTransformPoint(particle.birthplace));

        AddQuad(quads, Rect::FromCorners(-half, half), uv,
                particle.color * colorOverLifetime.Evaluate(progress));
        for (Vertex& corner : std::span(quads).last(4)) {
            corner.position =
                center + corner.position.x * right + corner.position.y * Vector2(-right.y, right.x);
        }
    }
    return sprite ? sprite->GetTexture().get() : nullptr;
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return !particles.empty() && !IsA<RectTransform>(GetTransform()) && Renderer::IsSeenBy(camera);
}

void ParticleSystem::Draw(Painter& painter) {
    std::vector<Vertex> quads;
    quads.reserve(4 * particles.size());
    Brush brush = MakeBrush();
    brush.texture = AddQuads(quads);
    painter.DrawQuads(brush, GetTransform().LocalToWorld(), quads);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Move(seconds);
    if (playing) {
        Run(seconds);
        // Set only when Run itself ends the run, so one that is cut short by Stop or OnDisable
        // does not take the object with it.
        spent = destroyWhenDone && !playing;
    }
    if (spent && particles.empty()) Destroy(&GetGameObject());
    if (!playing && !spent && particles.empty()) Sleep();  // until it plays or emits again
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes the slowing independent of the frame rate: two half steps multiply
    // to the same factor as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * slowing - Vector2(0, gravity * seconds);
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Run(float seconds) {
    const Vector3 to = GetTransform().Position();
    const Vector3 from = std::exchange(lastPosition, to).value_or(to);
    // In the object's space the object stands at the origin, so the length of its former position
    // there is the distance moved, in its own units.
    owed += rateOverTime * seconds +
            rateOverDistance * glm::length(Vector2(GetTransform().InverseTransformPoint(from)));
    // Whole particles are paid out and the fraction is carried over: a rate of 30 at 60 frames a
    // second owes 0.5 a frame, so one appears every second frame. What exceeds the limit is
    // dropped and not saved up.
    const float due = std::clamp(std::floor(owed), 0.f, static_cast<float>(std::max(maxParticles, 0)));
    owed = glm::fract(owed);
    // Spreads them over the path of this frame, so that a fast object leaves no clumps: four go at
    // 1/4, 1/2, 3/4 and the end. With none due the loop never divides.
    for (int i = 1; i <= static_cast<int>(due); ++i) Spawn(glm::mix(from, to, static_cast<float>(i) / due));

    FireBursts(runTime, runTime + seconds);
    runTime += seconds;
    if (runTime < duration) return;
    // The check on the duration also keeps fmod below from dividing by zero.
    playing = loop && duration > 0;
    if (!playing) return;
    runTime = std::fmod(runTime, duration);
    // Fires what the new lap has already passed. With a duration of 1, a step from 0.98 to 1.03
    // wraps to 0.03, and a burst at time 0 goes off again.
    FireBursts(0, runTime);
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border between two frames fires
        // once.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::Spawn(Vector3 birthplace) {
    if (ParticleCount() >= maxParticles) return;
    Wake();
    const Vector2 heading = Heading(Pick(direction));
    // The offset and the velocity share one heading, so particles fly straight outward from the
    // radius. The floor under the lifetime keeps AddQuads from dividing by zero.
    particles.push_back({.birthplace = birthplace,
                         .offset = heading * radius + box * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                         .velocity = heading * Pick(speed),
                         .color = startColor.Evaluate(Pick({0, 1})),
                         .size = Pick(size),
                         .rotation = Pick(rotation),
                         .spin = Pick(spin),
                         .lifetime = std::max(Pick(lifetime), 1e-3f)});
}

}  // namespace Engine
