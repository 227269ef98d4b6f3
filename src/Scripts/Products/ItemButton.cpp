/*
 * Keeps two counts of a button's stock: what is really there, and what will be left once the
 * waiting taps are served. PreConsumeItem lowers the forecast and ConsumeItem later the real
 * stock, while GiveBackPreConsumed undoes a tap that comes to nothing. A restock click raises the
 * forecast at once, but the real stock grows only when the flying picture arrives.
 */
#include "Scripts/Products/ItemButton.h"

#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Hero/WorkState.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Motion/MoveTransformWithCMR.h"
#include "Scripts/Products/RestockButton.h"

using Kvo::GameEventSystem;

namespace {

constexpr int flyingSortingOrder = 600;

}  // namespace

ENGINE_REGISTER(ItemButton);

void ItemButton::Describe(Schema<ItemButton>& schema) {
    schema.Inherit<GameButton>()
        .Field("hasStock", &ItemButton::hasStock)
        .Field("initialQuantity", &ItemButton::initialQuantity)
        .Field("maxQuantity", &ItemButton::maxQuantity)
        .Field("workAnimation", &ItemButton::workAnimation)
        .Field("stockRenderer", &ItemButton::stockRenderer);
}

void ItemButton::SetCurrentQuantity(int quantity) {
    // Only a rise reworks the forecast, since PreConsumeItem has already counted a fall. With 2 in
    // stock and one tap waiting, a rise to 5 gives a forecast of 4. The comparison needs the old
    // quantity, so this comes before the assignment.
    if (quantity > currentQuantity) SetPredictedQuantity(quantity - waitingTaps);
    currentQuantity = std::max(0, std::min(quantity, maxQuantity));
    if (stockRenderer)
        stockRenderer->sprite = hasStock ? GameParameters::Get().spriteForStock(currentQuantity) : nullptr;
}

void ItemButton::ConsumeItem() {
    if (hasStock) {
        waitingTaps = std::max(0, waitingTaps - 1);
        SetCurrentQuantity(currentQuantity - 1);
        CheckMaterialForQuantity();
    }
    GameEventSystem::Events().consumeItem.Invoke(this);
}

// From a stock of 3, a tap makes the forecast 2 with one tap waiting. ConsumeItem then brings the
// stock to 2 and the waiting taps to 0, and both counts agree again.
void ItemButton::PreConsumeItem() {
    if (!hasStock) return;
    SetPredictedQuantity(predictedQuantity - 1);
    ++waitingTaps;
}

void ItemButton::GiveBackPreConsumed() {
    if (!hasStock) return;
    SetPredictedQuantity(predictedQuantity + 1);
    waitingTaps = std::max(0, waitingTaps - 1);
}

// Drops the waiting taps, and with them any restock that was foreseen but has not arrived.
void ItemButton::ForeseeOnlyWhatIsThere() {
    waitingTaps = 0;
    SetPredictedQuantity(currentQuantity);
}

void ItemButton::CheckMaterialForQuantity() {
    // The tint follows the real stock, not the forecast.
    MaterialControllerSetDefaultTintAndApply(
        currentQuantity > 0 ? Color::white : GameParameters::Get().productButtonNotAvailableColor);
}

std::vector<StateParam> ItemButton::CreateStateParams() {
    return {std::make_shared<WorkStateParam>(this, workAnimation)};
}

void ItemButton::OnPointerEnter() {
    ServiceButton::OnPointerEnter();
    // A finger that slides off and back on while still held down shows the button pressed again.
    if (pointable && pointable->isPressed()) ShowPressed(true);
}

void ItemButton::OnPointerExit() {
    ServiceButton::OnPointerExit();
    if (pointable && pointable->isPressed()) ShowPressed(false);
}

void ItemButton::OnClickedSFX() {
    Kvo::SFXSingletonPlayer::StaticPlay(IsAvailable() ? onClickedSFX : GameParameters::Get().noStockSFX,
                                        audioMixerGroup);
}

void ItemButton::SanityCheck() {
    if (hasStock && maxQuantity <= 0)
        Engine::Log::Error("ItemButton {} is supposed to have stock but has no max quantity.", Name());
}

Routine ItemButton::Init() {
    co_await EndOfFrame();  // for its anchor to give it its own place in the order
    // One above the button's own picture, so that the stock is drawn over it.
    if (const Ref<SpriteRenderer> own = GetSpriteRenderer(); own && stockRenderer)
        stockRenderer->SetSortingOrder(own->SortingOrder() + 1);
}

void ItemButton::OnEnable() {
    {
        auto events = GameEventSystem::Context(this);
        events->workFinished.AddListener(this, &ItemButton::OnWorkFinished);
        events->restockClicked.AddListener(this, &ItemButton::OnRestockClicked);
        if (hasStock) events->restock.AddListener(this, &ItemButton::OnRestock);
    }
    // Cleared first, because a rise in quantity subtracts the waiting taps from the forecast.
    waitingTaps = 0;
    SetCurrentQuantity(initialQuantity);
    ServiceButton::OnEnable();
}

void ItemButton::OnDisable() {
    ServiceButton::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ItemButton::OnRestock(const Restock& restock) {
    // A button that is already full gets no flying picture and no stock.
    if (!hasStock || !restock.ContainsItem(this) || currentQuantity >= maxQuantity) return;
    Kvo::SFXSingletonPlayer::StaticPlay(GameParameters::Get().flyingProductSFX, audioMixerGroup);

    // A restock can also come from another kind of button, as with CookingToRestock; it then flies
    // for the default time and keeps its own colour.
    const Ref<RestockButton> crate = restock.parentButton.As<RestockButton>();
    const int duration =
        crate ? crate->movingSpriteTransitionDuration : RestockButton::defaultTransitionDuration;
    // The quantity is copied into the callback, as the restock passed in may be gone by the time
    // the picture lands.
    const Ref<SpriteRenderer> copy = FlyHere(GetSprite(), restock.parentButton, duration, 1,
                                             [this, quantity = restock.quantity] { AddStock(quantity); });
    if (crate) copy->color = crate->movingSpriteColor;
}

Ref<SpriteRenderer> ItemButton::FlyHere(AssetPtr<Sprite> picture, Ref<ItemButton> from, int duration,
                                        float arch, std::function<void()> onArrived) {
    GameObject& flying = GameObject::Create("Flying to " + Name());
    SpriteRenderer& renderer = flying.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(picture);
    renderer.SetSortingOrder(flyingSortingOrder);

    const Vector3 end = GetTransform().Position();
    // Without a source button the picture starts where it ends.
    MoveTransformWithCMR::MoveTransform(
        flying.GetTransform(), from ? from->GetTransform().Position() : end, end, duration, arch,
        [self = Ref(this), flying = Ref(&flying), onArrived = std::move(onArrived)] {
            Destroy(flying);
            // The button may be destroyed during the flight. The picture is removed either way,
            // but onArrived, which may use the button, runs only if the button still exists.
            if (self) onArrived();
        });
    return renderer;
}

void ItemButton::OnRestockClicked(Ref<RestockButton> crate) {
    // Each click counts as one, whatever the crate delivers. When the stock arrives and raises the
    // quantity, SetCurrentQuantity works the forecast out afresh.
    if (hasStock && crate && crate->restock.ContainsItem(this)) SetPredictedQuantity(predictedQuantity + 1);
}

void ItemButton::AddStock(int quantity) {
    const int before = currentQuantity;
    SetCurrentQuantity(before + quantity);
    // Reports what was really added after the limit is applied: with 4 in stock and a maximum of
    // 5, a delivery of 3 reports 1. Nothing is reported if the button was full.
    if (currentQuantity > before)
        GameEventSystem::Events().restockCount.Invoke({this, currentQuantity - before});
    if (currentQuantity > 0) MaterialControllerSetDefaultTintAndApply(Color::white);
}

void ItemButton::ShowPressed(bool pressed) {
    GetTransform().SetLocalScale(pressed ? GameParameters::Get().itemButtonScaleOnPressed : Vector3(1));
}
