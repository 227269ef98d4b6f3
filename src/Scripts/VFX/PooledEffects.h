#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/Pooling/AutoDespawnPool.h"

class Customer;
namespace Engine {
class Animator;
}

/// Particles that play while the effect is out of its pool.
class ParticleVFX : public Kvo::AutoDespawnPoolableMono {
public:
    static void Describe(Schema<ParticleVFX>& schema);

    void OnSpawn() override;
    void OnDespawn() override;

protected:
    void Start() override;
    const std::vector<Ref<ParticleSystem>>& Particles();

private:
    std::vector<Ref<ParticleSystem>> _particles;
    bool found = false;
};

/// Hearts that rise over a customer, golden for a golden mood.
class InWorldHeartVFX : public ParticleVFX {
public:
    static void Describe(Schema<InWorldHeartVFX>& schema);

    void InitForCustomer(Ref<Customer> customer);
    void SetSortingOrder(int order);

private:
    AssetPtr<Material> goldHeartMaterial;
    AssetPtr<Material> normalHeartMaterial;
};

/// The heart that flies to the score bar or to a customer: it seems to spin about its upright every
/// `rotateDuration`, and its size follows a curve over its flight.
class SpinningHeart_UI : public Kvo::AutoDespawnPoolableMono {
public:
    static void Describe(Schema<SpinningHeart_UI>& schema);

    void OnSpawn() override;
    void OnDespawn() override;
    void SetForGoldenHeart();
    void SetForNormalHeart();
    void SetTrailVisibility(bool visible);

private:
    void Start() override;
    void Update() override;
    void SetLook(const AssetPtr<Sprite>& sprite, const AssetPtr<Material>& material);

    float rotateDuration = 0.3f;  // s
    AnimationCurve spinCurve;
    AnimationCurve scaleCurve;
    AssetPtr<Sprite> goldenImage;
    AssetPtr<Sprite> normalImage;
    AssetPtr<Material> goldenParticleMaterial;
    AssetPtr<Material> normalParticleMaterial;
    Ref<Image> image;
    Ref<ParticleSystem> trail;
    bool isActive = false;
    float rotateFactor = 0;  // s into the spin
    float timeElapsed = 0;   // s into the flight
};

/// The puff over a customer who loses mood.
class MoodDrop_UI : public Kvo::AutoDespawnPoolableMono {
public:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Find();

    Ref<Animator> animator;
    std::vector<Ref<Image>> _images;
    bool found = false;
};
