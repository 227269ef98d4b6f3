// Particles where the player taps and where a mini-game asks for them, the puff over a customer who loses
// mood, and the clocks over long work and over self-cooking items.
#include "Engine/Input/Input.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/VFX/Clocks.h"
#include "Scripts/VFX/PooledEffects.h"
#include "Scripts/VFX/VFXManager.h"

// Spawns pooled effects and clocks in answer to game events; a handler does nothing when what it
// checks for is missing. Effects on the screen are placed in the heart canvas's coordinates, while
// each clock gets a balloon canvas of its own and is then handed its times or its item.
void VFXManager::CreateParticlesOnClick(const std::unique_ptr<Kvo::AutoDespawnPool>& pool) {
    if (!pool || pool->CurrentPoolSize() == 0) return;
    const Ref<Kvo::AutoDespawnPoolableMono> effect = pool->Spawn();
    const auto point =
        ScreenToLocalPoint(*heartVFXCanvas, Input::PointerPosition(), CameraOf(*heartVFXCanvas));
    // The anchored position counts from the canvas's middle: if its rectangle runs from 0 to 800,
    // a tap at 500 gives 100. Without a local point the effect stays where it was spawned.
    if (const auto rect = effect->GetComponent<RectTransform>(); rect && point)
        rect->SetAnchoredPosition(*point - heartVFXCanvas->GetRect().Center());
}

void VFXManager::CreateParticlesOnTransform(const VFXPosition& position) {
    // Effects are asked for by name, and only this name is answered; others are ignored.
    if (position.particle != "minigameClickParticlesPool" || !minigameClickVFX || !position.target) return;
    const Ref<Kvo::AutoDespawnPoolableMono> effect = minigameClickParticlesPool->Spawn();
    effect->GetTransform().SetPosition(position.target->Position());
}

void VFXManager::OnMoodDrop(Ref<Customer> customer) {
    if (!customer) return;
    // The puff on the canvas and the particles in the world are switched separately, so either can
    // show alone.
    if (moodDropVFX) {
        const Ref<MoodDrop_UI> puff = moodDropPool->Spawn().As<MoodDrop_UI>();
        puff->GetComponent<RectTransform>()->SetAnchoredPosition(ToHeartCanvas(BalloonAnchor(*customer)));
    }
    if (moodDropParticles) moodDropParticlesPool->Spawn().As<InWorldHeartVFX>()->InitForCustomer(customer);
}

void VFXManager::OnCustomerWorkStarted(const CustomerAndAnimation& work) {
    // Work exactly as long as the minimum gets no clock.
    if (work.animation.duration <= minimumTimeForClock || !workClock || !work.customer) return;
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(BalloonAnchor(*work.customer), true);
    canvas->GetGameObject().SetName(work.customer->Name() + "_ClockCanvas");
    const Ref<WorkClock_UI> clock = Instantiate(*workClock, canvas->GetTransform());
    clock->StartTime = LevelScheduler::levelTime();
    // Both ends are in level time: work of 8 begun at 120 ends at 128.
    clock->EndTime = clock->StartTime + work.animation.duration;
}

void VFXManager::OnSelfCookingStarted(Ref<SelfCookingItemButton> item) {
    if (!item || !item->decays || !decayClock || !item->clockPoint.First()) return;
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(item->clockPoint.WorldPosition(), true);
    canvas->GetGameObject().SetName(item->Name() + "_DecayCanvas");
    // Unlike the work clock, this one gets no times, only its item.
    Instantiate(*decayClock, canvas->GetTransform())->parentButton = item;
}
