/*
 * Runs a machine that cooks a raw item by itself. A ready item from a cooker flies in, cooks for a
 * time and becomes ready; a tap then claims it, and the heroine's finished work hands over the
 * result. If nobody claims it, it may decay and be thrown away. The stage field guides this path,
 * and currentCookingProcess stays set from the item's arrival until FinishProcess, which both
 * endings go through.
 */
#include "Scripts/Products/SelfCookingItemButton.h"

#include <ranges>

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;
using Kvo::SFXSingletonPlayer;

namespace {

// The most frames that Cook waits for the animator to enter a clip before it goes on without one.
constexpr int framesToWaitForClip = 11;

}  // namespace

ENGINE_REGISTER(SelfCookingItemButton);

void SelfCookingItemButton::Describe(Schema<SelfCookingItemButton>& schema) {
    using Self = SelfCookingItemButton;
    schema.Inherit<ItemButton>()
        .Field("resultType", &Self::resultType)
        .Field("cookingToLootItems", &Self::cookingToLootItems)
        .Field("cookingToRestockItems", &Self::cookingToRestockItems)
        .Field("transitionDuration", &Self::transitionDuration)
        .Field("transitionUpFactor", &Self::transitionUpFactor)
        .Field("selfCookingDuration", &Self::selfCookingDuration)
        .Field("decays", &Self::decays)
        .Field("readyDuration", &Self::readyDuration)
        .Field("decayDuration", &Self::decayDuration)
        .Field("clockPoint", &Self::clockPoint)
        .Field("alwaysVisible", &Self::alwaysVisible)
        .Field("brokenByChallenge", &Self::brokenByChallenge)
        .Field("onCookingSFX", &Self::onCookingSFX)
        .Field("onReadySFX", &Self::onReadySFX)
        .Field("onDecaySFX", &Self::onDecaySFX)
        .Method("ChangeSpriteToCookingItem", &Self::ChangeSpriteToCookingItem)
        .Method("ChangeSpriteToCookedItem", &Self::ChangeSpriteToCookedItem);
}

// A null product finds nothing, even if a process has no loot set. Of several processes with the
// same loot, the last wins.
const CookingToLoot* SelfCookingItemButton::GetCookingToLoot(const AssetPtr<Product>& cooked) const {
    for (const CookingToLoot& process : std::views::reverse(cookingToLootItems)) {
        if (cooked && process.loot.product == cooked) return &process;
    }
    return nullptr;
}

// A refusal has an effect: food that was ready or claimed becomes ready anew, with its full time
// before decay. Otherwise a claim that failed would leave it neither tappable nor decaying.
bool SelfCookingItemButton::CanHeroWorkOnButton(Hero& /*hero*/) {
    if (IsAvailable() && (!currentCookingProcess || currentCookingProcess->GetResult().CanExecute()))
        return true;
    if (stage == Stage::Ready || stage == Stage::Claimed) BecomeReady();
    return false;
}

void SelfCookingItemButton::OnClicked() {
    // Leaves before the base class hears of the click, so a tap on an unready machine does nothing
    // at all.
    if (!IsReady() || !IsAvailable()) return;
    ItemButton::OnClicked();
    Hero& hero = *Hero::Instance();
    if (!CanHeroWorkOnButton(hero)) return;

    // Claimed food must not decay while she is on her way.
    decayRoutine.Stop();
    stage = Stage::Claimed;
    GameEventSystem::Events().selfCookingItemButtonPressed.Invoke(this);
    // Only loot goes to the tray; the result of a restocking process needs no place there.
    if (const LootObject* loot = CurrentLoot())
        hero.Tray().ReserveSlot(std::make_shared<ProductReservation>(loot->product));
}

// Without a stock the quantity is only a mark, 1 for a finished item and 0 for none. With a stock,
// the picture and hitbox stay until the last item is gone.
void SelfCookingItemButton::ConsumeItem() {
    SetCurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (IsAvailable()) return;
    SetSprite(initialSprite);
    Trigger("took");
    ShowButton(false);
}

// A machine that is always visible loses only its hitbox.
void SelfCookingItemButton::ShowButton(bool show) {
    EnableHitbox(show);
    if (!alwaysVisible) MaterialControlerSetObjectVisibility(show);
}

void SelfCookingItemButton::ChangeSpriteToCookingItem() {
    if (currentCookingProcess) SetSprite(currentCookingProcess->cookingItem.product->sprite);
}

void SelfCookingItemButton::ChangeSpriteToCookedItem() {
    if (const LootObject* loot = CurrentLoot()) SetSprite(loot->product->sprite);
}

void SelfCookingItemButton::Awake() {
    animator = GetComponent<Animator>();
    initialSprite = GetSprite();
}

void SelfCookingItemButton::OnEnable() {
    stage = Stage::Idle;
    currentCookingProcess = nullptr;
    GameEventSystem::Events().cookingItemReady.AddListener(this, &SelfCookingItemButton::OnCookingItemReady,
                                                           this);
    ItemButton::OnEnable();
    // Starts hidden unless it has a stock to offer from the beginning.
    if (!hasStock || initialQuantity <= 0) ShowButton(false);
}

void SelfCookingItemButton::OnWorkFinished(Ref<GameButton> button) {
    if (button != this || !IsAvailable()) return;

    // She was let through because she will serve someone, but that comes later in her queue.
    if (const LootObject* loot = CurrentLoot(); loot && !Hero::Instance()->Tray().HasRoomFor(loot->product)) {
        GameEventSystem::Events().inventoryFull.Invoke(loot->product);
        return BecomeReady();
    }
    if (currentCookingProcess) {
        // Both must be set before Execute, which hands the result on.
        currentCookingProcess->SetParentButton(this);
        currentCookingProcess->SetLootOrigin(LootObject::eLootOrigin::productButton);
        currentCookingProcess->GetResult().Execute();
    }
    FinishProcess();
    SetAnimationIndex(-1);
    ConsumeItem();
}

// An index below 0 means that this machine has no process for the item. One that fits but comes
// while the machine cannot cook counts as the heroine's mistake.
void SelfCookingItemButton::OnCookingItemReady(const LootObject& item) {
    const int index = ProcessIndex(item.product);
    if (index < 0) {
        if (ResultIsLoot()) Engine::Log::Error("CookingToLoot was not found, be careful");
        return;
    }
    if (!CanCook()) return GameEventSystem::Events().heroMistake.Invoke(this);

    // Set before the flight, so that the machine no longer passes for idle while the picture is in
    // the air.
    stage = Stage::Receiving;
    // Points at an entry of one of the process lists, which must therefore stay as they are until
    // FinishProcess clears it.
    currentCookingProcess = &ProcessAt(index);
    // Remembered so that FinishProcess can tell the cooker when its item has gone.
    supplier = item.parentButton.As<CookerButton>();
    ShowButton(false);
    SetAnimationIndex(-1);
    const AssetPtr<Sprite>& picture = currentCookingProcess->overrideTransitionSprite;
    // Cooking begins on arrival, so the flight time comes on top of the cooking time.
    FlyHere(picture ? picture : item.product->sprite, item.parentButton, transitionDuration,
            transitionUpFactor, [this, index] { StartSelfCooking(index); });
}

// The index is also what the animator is given, so reordering a process list changes the animation
// that an item gets. A null item gives -1.
int SelfCookingItemButton::ProcessIndex(const AssetPtr<Product>& raw) const {
    const auto indexIn = [&](const auto& processes) {
        for (int i = 0; raw && i < std::ssize(processes); ++i) {
            if (processes[i].cookingItem.product == raw) return i;
        }
        return -1;
    };
    return ResultIsLoot() ? indexIn(cookingToLootItems) : indexIn(cookingToRestockItems);
}

// Does not check the index, so it must come from ProcessIndex and not be negative.
CookingProcess& SelfCookingItemButton::ProcessAt(int index) {
    if (ResultIsLoot()) return cookingToLootItems[index];
    return cookingToRestockItems[index];
}

// Null both without a process and for one that restocks, since the cast fails for either.
const LootObject* SelfCookingItemButton::CurrentLoot() const {
    const auto* process = dynamic_cast<const CookingToLoot*>(currentCookingProcess);
    return process ? &process->loot : nullptr;
}

void SelfCookingItemButton::StartSelfCooking(int index) {
    selfCookingStartTimeInLevel = LevelScheduler::levelTime();
    SFXSingletonPlayer::StaticPlay(onCookingSFX, audioMixerGroup);
    Engine::Log::Info("Setting animation index to {}", index);
    SetAnimationIndex(index);
    initialSprite = GetSprite();
    GameEventSystem::Events().selfCookingStarted.Invoke(this);
    stage = Stage::Cooking;
    MaterialControlerShowObject();
    StartRoutine(Cook());
}

Routine SelfCookingItemButton::Cook() {
    // A duration of 0 skips the animation and the wait, and the food is ready at once.
    if (selfCookingDuration > 0) {
        if (animator) {
            animator->SetTrigger("cooking");
            // The trigger need not take effect in the same frame, so the clip is given a few
            // frames to appear.
            for (int i = 0; i < framesToWaitForClip && !animator->CurrentClip(); ++i) co_await NextFrame();
            // The value is a ratio and not a time: a clip of length 2 with a duration of 4000
            // gives 2 * 1000 / 4000 = 0.5, half speed if used as one.
            if (const auto clip = animator->CurrentClip(); clip && clip->Length() > 0)
                animator->SetFloat("cookingDuration",
                                   clip->Length() * 1000 / static_cast<float>(selfCookingDuration));
        }
        co_await WaitForDurationInLevel(selfCookingDuration);
    }
    if (!hasStock) SetCurrentQuantity(1);
    ShowButton(true);
    SFXSingletonPlayer::StaticPlay(onReadySFX, audioMixerGroup);
    BecomeReady();
}

// The old decay is stopped first, or two would run side by side and the earlier one would throw
// the food away too soon.
void SelfCookingItemButton::BecomeReady() {
    stage = Stage::Ready;
    decayRoutine.Stop();
    if (decays) decayRoutine = StartRoutine(Decay());
}

// Works in two spans: with 5000 and 2000, the food turns at 5000 and is gone at 7000. OnClicked
// and BecomeReady stop it from outside.
Routine SelfCookingItemButton::Decay() {
    co_await WaitForDurationInLevel(readyDuration);
    stage = Stage::Decayed;
    Trigger("decay");
    SFXSingletonPlayer::StaticPlay(onDecaySFX, audioMixerGroup);

    co_await WaitForDurationInLevel(decayDuration);
    // Has to happen before FinishProcess, which forgets the process that the loot belongs to. A
    // restocking process ends without this event.
    if (const LootObject* loot = CurrentLoot()) {
        currentCookingProcess->SetParentButton(this);
        GameEventSystem::Events().decay.Invoke(*loot);
    }
    SetSprite(initialSprite);
    ShowButton(false);
    FinishProcess();
}

void SelfCookingItemButton::FinishProcess() {
    stage = Stage::Idle;
    currentCookingProcess = nullptr;
    Trigger("reset");
    // The supplier is cleared before the call, so whatever the cooker does in answer finds the
    // machine idle and without a supplier.
    if (const Ref<CookerButton> cooker = std::exchange(supplier, nullptr)) cooker->OnItemGone();
}

void SelfCookingItemButton::SetSprite(AssetPtr<Sprite> sprite) {
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) renderer->sprite = std::move(sprite);
}

void SelfCookingItemButton::Trigger(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// An index of -1 stands for no item; it is set when one flies in and again when the result has
// been taken.
void SelfCookingItemButton::SetAnimationIndex(int index) {
    if (animator) animator->SetInteger("index", index);
}
