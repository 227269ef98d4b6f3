// What is seen and heard of a Customer: outfit, highlights, balloons and luggage.
#include <ranges>
#include <stdexcept>

#include "Engine/Figures/FigureRenderer.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Balloons/BalloonManager.h"
#include "Scripts/Balloons/ServiceBalloon.h"
#include "Scripts/Balloons/StationBalloon.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerData.h"
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/Luggage/RetractableHandle.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

using Kvo::GameEventSystem;

// LinkParameters has normally filled in moodUI already; the lookup serves a passenger that starts
// without it.
Routine Customer::Init() {
    if (!moodUI) moodUI = GetComponent<CustomerMoodUI>();
    co_await NextFrame();
}

// SpawnCustomer calls this straight after adding the component, because ChangeOutfit and the
// highlights work on what is collected here. Renderers are matched by the exact names "Head" and
// "Body". If several share a name the last one found is kept, and if none has it the reference
// stays null and ChangeOutfit skips that part.
void Customer::LinkParameters() {
    for (const Ref<FigureRenderer>& renderer : GetGameObject().GetComponentsInChildren<FigureRenderer>()) {
        if (renderer->Name() == "Head") headRenderer = renderer;
        if (renderer->Name() == "Body") bodyRenderer = renderer;
    }
    materialControlers = GetGameObject().GetComponentsInChildren<SimpleInstancedMaterialControl>();
    mood = GetComponent<CustomerMood>();
    moodUI = GetComponent<CustomerMoodUI>();
}

void Customer::ChangeOutfit(const CustomerOutfit& outfit) {
    if (headRenderer) headRenderer->SetMaterial(outfit.headMaterial);
    if (bodyRenderer) bodyRenderer->SetMaterial(outfit.bodyMaterial);
}

// The mood events are announced for all passengers alike, so each handler registered here compares
// the passenger it is given with itself before it plays a sound.
void Customer::ConnectToRig() {
    EnableTick();
    GetCharacter()->onUpdateAnimationParameters.DirectAddListener(
        {this, &Customer::UpdateAnimatorParameters});
    GetCharacter()->audioMixerGroup = GameParameters::Get().customerAMG;
    auto events = GameEventSystem::Context(this);
    events->customerBecomesGolden.AddListener(this, &Customer::OnBecomesGolden);
    events->moodDecreased.AddListener(this, &Customer::OnMoodDecreased);
}

void Customer::UpdateAnimatorParameters() {
    GetCharacter()->AnimatorSetBool("handUp", handUp);
    // The animator takes this as a float: 1 while something is carried, 0 with empty hands.
    GetCharacter()->AnimatorSetFloat("luggage", luggageTransform ? 1 : 0);
}

// Only the last name is remembered. After ("sit", true), a call with an empty name sets "sit" to
// false whatever `value` is, and then forgets it. A second empty call changes nothing.
void Customer::SetCurrentWaitingAnimation(const std::string& name, bool value) {
    if (!name.empty()) {
        GetCharacter()->AnimatorSetBool(name, value);
    } else if (!currentWaitingAnimation.empty()) {
        GetCharacter()->AnimatorSetBool(currentWaitingAnimation, false);
    }
    currentWaitingAnimation = name;
}

void Customer::OnMoodDecreased(Ref<Customer> customer) {
    if (customer == this) GetCharacter()->PlaySFX(GameParameters::Get().customerMoodDecreasedSFX);
}

void Customer::OnBecomesGolden(Ref<Customer> customer) {
    if (customer == this) GetCharacter()->PlaySFX(GameParameters::Get().customerBecomesGoldenSFX);
}

// handUp has to change before the event goes out: CustomerMoodExpression reads it in its handler
// to choose between the angry face and the furious stance.
void Customer::OnSelected() {
    handUp = true;
    HighlightBlink();
    if (const auto& voice = GetCharacter()->voicePack) GetCharacter()->PlaySFX(voice->customerSelected);
    GameEventSystem::Events().customerSelected.Invoke(this);
}

// Here too handUp is lowered before the event, so that a passenger with no full hearts can take up
// the furious stance again.
void Customer::OnDeselected() {
    handUp = false;
    StopHighlightBlink();
    GameEventSystem::Events().customerDeselected.Invoke(this);
}

// The fade hints that the passenger can be sent to a station, so it is shown only while one is
// being asked for.
void Customer::OnPointerEnter() {
    if (IsAskingForStation()) HighlightFade();
}

void Customer::OnPointerExit() {
    if (IsAskingForStation()) StopHighlightFade();
}

void Customer::HighlightBlink() {
    for (const auto& control : std::views::reverse(materialControlers)) control->HighlightBlink();
}

void Customer::StopHighlightBlink() {
    for (const auto& control : std::views::reverse(materialControlers)) control->StopHighlightBlink();
}

void Customer::HighlightFade() {
    for (const auto& control : std::views::reverse(materialControlers)) control->FadeInEmission();
}

void Customer::StopHighlightFade() {
    for (const auto& control : std::views::reverse(materialControlers)) control->FadeOutEmission();
}

void Customer::StopAllHighlights() {
    for (const auto& control : std::views::reverse(materialControlers)) control->StopHighlight();
}

void Customer::CreateStationBalloon(const AssetPtr<StationParameters>& kind) {
    const Ref<StationBalloon> balloon =
        BalloonManager::Instance()->CreateStationBalloon(GetCharacter()->GetBalloonAnchorPosition(), kind);
    // The link back to the passenger is set before the balloon is handed to the character.
    balloon->customer = this;
    GetCharacter()->SetBalloon(balloon);
}

void Customer::CreateServiceBalloon(const AssetPtr<Service>& service) {
    const Ref<ServiceBalloon> balloon =
        BalloonManager::Instance()->CreateServiceBalloon(GetCharacter()->GetBalloonAnchorPosition(), service);
    balloon->customer = this;
    GetCharacter()->SetBalloon(balloon);
}

// The cast gives null when the balloon is of another kind, such as a station balloon, and the
// mistake is then not shown.
void Customer::DisplayMistake() {
    if (const Ref<ServiceBalloon> balloon = GetCharacter()->GetBalloon().As<ServiceBalloon>())
        balloon->DisplayMistake();
}

// A null luggage is a valid decision, so _luggageSet records that one was made. The check comes
// first, and a second call therefore throws without touching the luggage already held.
// luggageTransform stays null when nothing is instantiated.
void Customer::SetLuggage(AssetPtr<Luggage> luggage) {
    if (_luggageSet) throw std::logic_error(Name() + " has already been given a luggage");
    _luggage = std::move(luggage);
    _luggageSet = true;
    if (_luggage)
        if (const Ref<GameObject> carried = _luggage->InstantiateForGameIn3D(GetCharacter()->rightHand))
            luggageTransform = &carried->GetTransform();
}

void Customer::ChangeLuggageParent(Ref<Transform> parent, int frameDelay) {
    if (!parent || !luggageTransform || luggageTransform->Parent() == parent) return;
    StartRoutine(ChangeLuggageParentLater(parent, frameDelay));
}

// The luggage may be deposited or destroyed during the wait, so luggageTransform is read again
// afterwards instead of being captured at the start. A delay of 0 reparents without waiting.
Routine Customer::ChangeLuggageParentLater(Ref<Transform> parent, int frameDelay) {
    for (int frame = 0; frame < frameDelay; ++frame) co_await EndOfFrame();
    if (luggageTransform) luggageTransform->SetParent(parent, Keep::Local);
}

// The exchange empties luggageTransform first, so the passenger counts as empty-handed from here
// on. Keep::Local keeps the local offset, which makes the luggage jump to its new parent instead
// of staying where it was in the world.
Ref<Transform> Customer::DepositLuggage(Ref<Transform> parent) {
    const Ref<Transform> luggage = std::exchange(luggageTransform, nullptr);
    if (!luggage) return nullptr;
    luggage->SetParent(parent, Keep::Local);
    if (const auto handle = luggage->GetGameObject().GetComponent<RetractableHandle>())
        handle->SetRetracted(true);
    return luggage;
}

// The counterpart of DepositLuggage: it takes the luggage back into the right hand and extends the
// handle again. Passing null just leaves the passenger empty-handed.
void Customer::PickupLuggage(Ref<Transform> luggage) {
    luggageTransform = luggage;
    if (!luggage) return;
    luggage->SetParent(GetCharacter()->rightHand, Keep::Local);
    if (const auto handle = luggage->GetGameObject().GetComponent<RetractableHandle>())
        handle->SetRetracted(false);
}

void Customer::OnLuggageWeighted(Ref<Customer> customer) {
    // The field is cleared in the same step, so that neither the animator update nor a pending
    // parent change reaches the destroyed object.
    if (customer == this && luggageTransform)
        Destroy(std::exchange(luggageTransform, nullptr)->GetGameObject());
}
