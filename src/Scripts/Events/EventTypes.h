/*
 * Gives each kind of event a name by fixing what its listeners receive. Components travel as Ref,
 * assets as AssetPtr, shared inventory objects as shared_ptr, and plain data mostly by const
 * reference. An event carries a single argument here, so data that belongs together is bundled in
 * a small struct. The types are only declared, which keeps this header light; code that looks
 * inside one must include its definition.
 */
#pragma once

#include <memory>
#include <string>

#include "Framework/EventSystem/GameEvent.h"

// The framework includes this file, so it only names the game's types.
class AchievementDefinition;
class AchievementPage;
class BaseGesture;
class BaseObjective;
class CompoundAssembler;
class CookerButton;
class Customer;
class FindTheMouseGame;
class GameButton;
class Hero;
// Passed as a raw pointer, which owns nothing. The heroine's walk fills it from her destination.
class ICharacterDestination;
class IngredientButton;
class Inventory;
class ItemButton;
class IUpgradable;
class LevelBalancing;
class Location;
class MiniGame;
class MiniGameWindow;
class Product;
class ProductButton;
class RestockButton;
class SelfCookingItemButton;
class Service;
class SimpleGame;
class Station;
class TipDefinition;
class TrayItemUI;
class TrophyRoomUnlockable;
class WorldMapDayButton_UI;
struct CompoundRecipeStep;
struct CustomerParameters;
struct Delivery;
struct InventorySlot;
struct LevelComposition;
struct LootObject;
struct Restock;
struct TimedAnimation;
// Declared without its values, but its size is already known, since a scoped enum is an int unless
// it says otherwise. That is why it can be passed by value.
enum class Quality;

struct VFXPosition {
    Ref<Transform> target;
    std::string particle;
};

// Refers to the animation without copying it, so this must not outlive that animation. A listener
// that needs it later has to copy the animation itself.
struct CustomerAndAnimation {
    const TimedAnimation& animation;
    Ref<Customer> customer;
};

// The text is held by value, so a copy of this struct stands on its own.
struct FeedbackSimpleText {
    std::string text;
    int delayBeforeDisappear = 0;  // ms
};

// Both fields have defaults or start empty, so a sender that sets only the customer reports a
// combo of 0.
struct IntAndCustomer {
    int serviceChainCombo = 0;
    Ref<Customer> customer;
};

struct ItemButtonRestock {
    Ref<ItemButton> button;
    int count = 0;
};

// The two members differ in lifetime: the slot is shared and may be kept by holding its pointer,
// while the loot is only referred to and lasts no longer than the sender's object.
struct LootAndInventorySlot {
    const LootObject& loot;
    std::shared_ptr<InventorySlot> slot;
};

using AchievementEvent = Kvo::GameEvent<AssetPtr<AchievementDefinition>>;
using AchievementPageEvent = Kvo::GameEvent<Ref<AchievementPage>>;
using CharacterDestinationEvent = Kvo::GameEvent<const ICharacterDestination*>;
using CompoundAsemblerEvent = Kvo::GameEvent<Ref<CompoundAssembler>>;
using CompoundStepEvent = Kvo::GameEvent<const CompoundRecipeStep&>;
using CookerClicked = Kvo::GameEvent<Ref<CookerButton>>;
using CustomerEvent = Kvo::GameEvent<Ref<Customer>>;
using CustomerSpawnEvent = Kvo::GameEvent<const CustomerParameters&>;
using CustomerTimedEvent = Kvo::GameEvent<const CustomerAndAnimation&>;
using DeliveryEvent = Kvo::GameEvent<const Delivery&>;
using FeedbackMessageEvent = Kvo::GameEvent<const FeedbackSimpleText&>;
using FindTheMouseGameEvent = Kvo::GameEvent<Ref<FindTheMouseGame>>;
using GameButtonEvent = Kvo::GameEvent<Ref<GameButton>>;
using GestureEvent = Kvo::GameEvent<Ref<BaseGesture>>;
using HeroEvent = Kvo::GameEvent<Ref<Hero>>;
using IngredientClicked = Kvo::GameEvent<Ref<IngredientButton>>;
using IntAndCustomerEvent = Kvo::GameEvent<const IntAndCustomer&>;
using InventoryEvent = Kvo::GameEvent<std::shared_ptr<Inventory>>;
using InventorySlotEvent = Kvo::GameEvent<std::shared_ptr<InventorySlot>>;
using ItemButtonEvent = Kvo::GameEvent<Ref<ItemButton>>;
using ItemButtonRestockEvent = Kvo::GameEvent<const ItemButtonRestock&>;
using LevelBalancingEvent = Kvo::GameEvent<AssetPtr<LevelBalancing>>;
using LevelCompositionEvent = Kvo::GameEvent<const LevelComposition&>;
using LocationEvent = Kvo::GameEvent<AssetPtr<Location>>;
using LootEvent = Kvo::GameEvent<const LootObject&>;
using LootToInventoryEvent = Kvo::GameEvent<const LootAndInventorySlot&>;
using MiniGameEvent = Kvo::GameEvent<AssetPtr<MiniGame>>;
using MiniGameWindowEvent = Kvo::GameEvent<Ref<MiniGameWindow>>;
using ObjectiveEvent = Kvo::GameEvent<Ref<BaseObjective>>;
using ProductClicked = Kvo::GameEvent<Ref<ProductButton>>;
using ProductEvent = Kvo::GameEvent<AssetPtr<Product>>;
using QualityEvent = Kvo::GameEvent<Quality>;
using RestockClicked = Kvo::GameEvent<Ref<RestockButton>>;
using RestockEvent = Kvo::GameEvent<const Restock&>;
using SelfCookingItemButtonEvent = Kvo::GameEvent<Ref<SelfCookingItemButton>>;
using ServiceEvent = Kvo::GameEvent<AssetPtr<Service>>;
using SimpleGameEvent = Kvo::GameEvent<AssetPtr<SimpleGame>>;
using StationEvent = Kvo::GameEvent<Ref<Station>>;
using TipEvent = Kvo::GameEvent<AssetPtr<TipDefinition>>;
using TrayItemUIEvent = Kvo::GameEvent<Ref<TrayItemUI>>;
using TrophyUnlockableEvent = Kvo::GameEvent<Ref<TrophyRoomUnlockable>>;
using UpgradableEvent = Kvo::GameEvent<Ref<IUpgradable>>;
using VFXEvent = Kvo::GameEvent<const VFXPosition&>;
using WorldMapDayButtonEvent = Kvo::GameEvent<Ref<WorldMapDayButton_UI>>;
