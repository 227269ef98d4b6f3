/*
 * Drives effects that are kept in pools and used again: a spawn switches their particles, images
 * or animator on, and a despawn switches them off. Child components are searched for once per
 * object and the list is kept for later spawns. Golden or normal looks come from separate calls,
 * as spawning does not choose one. The flying heart also rescales its image in each update between
 * spawn and despawn.
 */
#include "Scripts/VFX/PooledEffects.h"

#include "Engine/Animation/Animator.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Projection/PlaneProj.h"

ENGINE_REGISTER(ParticleVFX);
ENGINE_REGISTER(InWorldHeartVFX);
ENGINE_REGISTER(SpinningHeart_UI);
ENGINE_REGISTER(MoodDrop_UI);

void ParticleVFX::Describe(Schema<ParticleVFX>& schema) {
    schema.Inherit<AutoDespawnPoolableMono>();
}

// Searches the children on the first call, inactive ones included, and hands back that same list
// afterwards. A particle system added later is not picked up, and one destroyed since leaves an
// empty Ref, which OnDespawn tests for.
const std::vector<Ref<ParticleSystem>>& ParticleVFX::Particles() {
    if (!found) _particles = GetGameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    found = true;
    return _particles;
}

void ParticleVFX::Start() {
    for (const Ref<ParticleSystem>& particles : Particles()) particles->Stop();
    AutoDespawnPoolableMono::Start();
}

void ParticleVFX::OnSpawn() {
    for (const Ref<ParticleSystem>& particles : Particles()) particles->Play();
}

void ParticleVFX::OnDespawn() {
    for (const Ref<ParticleSystem>& particles : Particles()) {
        if (particles) particles->Stop();
    }
}

void InWorldHeartVFX::Describe(Schema<InWorldHeartVFX>& schema) {
    schema.Inherit<ParticleVFX>()
        .Field("goldHeartMaterial", &InWorldHeartVFX::goldHeartMaterial)
        .Field("normalHeartMaterial", &InWorldHeartVFX::normalHeartMaterial);
}

void InWorldHeartVFX::InitForCustomer(Ref<Customer> customer) {
    // Without a customer or a mood the effect keeps the materials, position and sorting order of
    // its last use.
    if (!customer || !customer->mood) return;
    const bool golden = customer->mood->IsGolden();
    for (const Ref<ParticleSystem>& particles : Particles())
        particles->SetMaterial(golden ? goldHeartMaterial : normalHeartMaterial);
    // The position must be set before the sorting order, which is worked out from the resulting z,
    // the 0.1 offset included.
    GetTransform().SetPosition(customer->GetCharacter()->GetBalloonAnchorPosition() + Axis::forward * 0.1f);
    if (const Ref<PlaneProj> projection = PlaneProj::Instance())
        SetSortingOrder(projection->GetSortingOrder(GetTransform().Position().z));
}

void InWorldHeartVFX::SetSortingOrder(int order) {
    for (const Ref<ParticleSystem>& particles : Particles()) particles->SetSortingOrder(order);
}

void SpinningHeart_UI::Describe(Schema<SpinningHeart_UI>& schema) {
    using Self = SpinningHeart_UI;
    schema.Inherit<AutoDespawnPoolableMono>()
        .Field("rotateDuration", &Self::rotateDuration)
        .Field("spinCurve", &Self::spinCurve)
        .Field("scaleCurve", &Self::scaleCurve)
        .Field("goldenImage", &Self::goldenImage)
        .Field("normalImage", &Self::normalImage)
        .Field("goldenParticleMaterial", &Self::goldenParticleMaterial)
        .Field("normalParticleMaterial", &Self::normalParticleMaterial)
        .Field("image", &Self::image)
        .Field("trail", &Self::trail);
}

void SpinningHeart_UI::Start() {
    // A heart can be spawned before its first Start. Without this test, Start would then hide a
    // heart that is already flying.
    if (!isActive) {
        image->SetEnabled(false);
        SetTrailVisibility(false);
    }
    AutoDespawnPoolableMono::Start();
}

void SpinningHeart_UI::OnSpawn() {
    rotateFactor = 0;
    timeElapsed = 0;
    image->SetEnabled(true);
    isActive = true;
}

// The image is tested here but not in OnSpawn, as it may already have been destroyed by the time
// the heart is despawned.
void SpinningHeart_UI::OnDespawn() {
    isActive = false;
    if (image) image->SetEnabled(false);
    SetTrailVisibility(false);
}

void SpinningHeart_UI::SetTrailVisibility(bool visible) {
    if (!trail) return;
    if (visible) {
        trail->Play();
    } else {
        trail->Stop();
    }
}

void SpinningHeart_UI::SetForGoldenHeart() {
    SetLook(goldenImage, goldenParticleMaterial);
}

void SpinningHeart_UI::SetForNormalHeart() {
    SetLook(normalImage, normalParticleMaterial);
}

void SpinningHeart_UI::SetLook(const AssetPtr<Sprite>& sprite, const AssetPtr<Material>& material) {
    image->sprite = sprite;
    if (trail && material) trail->SetMaterial(material);
}

void SpinningHeart_UI::Update() {
    if (!isActive) return;
    timeElapsed += Time::Delta();
    rotateFactor += Time::Delta();
    // The spin starts over from 0 and drops the excess: with a duration of 0.3, a step from 0.29
    // to 0.31 goes back to 0, not to 0.01. This keeps the share given to spinCurve at 1 or less.
    if (rotateFactor > rotateDuration) rotateFactor = 0;
    // timeToLive is in ms and timeElapsed in seconds. The cast comes before the division so that
    // fractions survive: 1500 gives 1.5 s, and 0.75 s into the flight the curve is read at 0.5.
    const float size = scaleCurve.Evaluate(timeElapsed / (static_cast<float>(timeToLive) / 1000));
    // Only the width takes the spin, so the flat image narrows and widens as if it turned, while
    // the height follows the flight's size alone.
    image->GetTransform().SetLocalScale({size * spinCurve.Evaluate(rotateFactor / rotateDuration), size, 1});
}

void MoodDrop_UI::Find() {
    if (found) return;
    // Set whatever the search finds, so a drop without an Animator is not searched again at each
    // spawn. Both OnSpawn and OnDespawn call this, so either may come first.
    found = true;
    animator = GetComponent<Animator>();
    _images = GetGameObject().GetComponentsInChildren<Image>(Inactive::Include);
}

void MoodDrop_UI::OnSpawn() {
    Find();
    AutoDespawnPoolableMono::OnSpawn();
    if (animator) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    for (const Ref<Image>& image : _images) image->SetEnabled(true);
}

void MoodDrop_UI::OnDespawn() {
    Find();
    AutoDespawnPoolableMono::OnDespawn();
    if (animator) animator->SetEnabled(false);
    for (const Ref<Image>& image : _images) {
        if (image) image->SetEnabled(false);
    }
}
