#pragma once

#include <vector>

#include "Scripts/Products/CookingProcess.h"
#include "Scripts/Products/ItemButton.h"

class CookerButton;
namespace Engine {
class Animator;
}

/// A machine that cooks a raw item by itself, in level time, and can be tapped only while that is ready.
/// Its animator, if it has one, takes the triggers "cooking", "decay", "reset" and "took", the process's
/// "index", and in "cookingDuration" the speed at which the cooking clip lasts just as long as the cooking.
class SelfCookingItemButton : public ItemButtonWithResult {
public:
    enum class eCookingResult { restock, loot };

    static void Describe(Schema<SelfCookingItemButton>& schema);

    /// The loot of what is cooking; never a restock.
    const ServiceResult* result() const override { return CurrentLoot(); }
    virtual bool ResultIsLoot() const { return resultType == eCookingResult::loot; }
    virtual bool ResultIsRestock() const { return resultType == eCookingResult::restock; }

    /// Whether it is free to take an item.
    bool CanCook() const { return !brokenByChallenge && !currentCookingProcess; }
    bool HasProcessFor(const AssetPtr<Product>& raw) const { return ProcessIndex(raw) >= 0; }
    const CookingToLoot* GetCookingToLoot(const AssetPtr<Product>& cooked) const;
    bool CanLoot(const AssetPtr<Product>& cooked) const { return GetCookingToLoot(cooked) != nullptr; }

    bool IsCooking() const { return stage == Stage::Cooking; }
    bool IsReady() const { return stage == Stage::Ready; }
    bool IsDecayed() const { return stage == Stage::Decayed; }

    bool IsAvailable() const override { return CurrentQuantity() > 0; }
    bool CanHeroWorkOnButton(Hero& hero) override;
    void OnClicked() override;
    void ConsumeItem() override;

    void ChallengeBreak(bool broken) { brokenByChallenge = broken; }
    void ShowButton(bool show);

    // For the events of clips.
    void ChangeSpriteToCookingItem();
    void ChangeSpriteToCookedItem();

    eCookingResult resultType = eCookingResult::loot;
    std::vector<CookingToLoot> cookingToLootItems;
    std::vector<CookingToRestock> cookingToRestockItems;
    int transitionDuration = 200;  // ms, of the raw item's flight
    float transitionUpFactor = 1;
    int selfCookingDuration = 1500;  // level ms, like the two below
    bool decays = false;
    int readyDuration = 3000;
    int decayDuration = 1500;
    AnchorReference clockPoint{1};
    bool alwaysVisible = false;
    bool brokenByChallenge = false;
    int selfCookingStartTimeInLevel = 0;

private:
    enum class Stage { Idle, Receiving, Cooking, Ready, Claimed, Decayed };

    void Awake() override;
    void OnEnable() override;
    void OnWorkFinished(Ref<GameButton> button) override;
    void OnCookingItemReady(const LootObject& item);

    int ProcessIndex(const AssetPtr<Product>& raw) const;
    CookingProcess& ProcessAt(int index);
    const LootObject* CurrentLoot() const;

    void StartSelfCooking(int index);
    Routine Cook();
    void BecomeReady();
    Routine Decay();
    void FinishProcess();

    void SetSprite(AssetPtr<Sprite> sprite);
    void Trigger(std::string_view trigger);
    void SetAnimationIndex(int index);

    AssetPtr<Kvo::SFX> onCookingSFX;
    AssetPtr<Kvo::SFX> onReadySFX;
    AssetPtr<Kvo::SFX> onDecaySFX;

    Ref<Animator> animator;
    AssetPtr<Sprite> initialSprite;
    Stage stage = Stage::Idle;
    CookingProcess* currentCookingProcess = nullptr;  // one of its own
    Ref<CookerButton> supplier;                       // of the item, unless that came from a recipe
    RoutineHandle decayRoutine;
};
