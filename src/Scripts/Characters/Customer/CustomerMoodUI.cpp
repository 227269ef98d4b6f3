/*
 * Draws the row of hearts that follows a passenger, on a canvas of its own. The bar keeps its own
 * count of full hearts, which is brought up to date when a gained heart arrives or a loss is
 * announced, and so can lag behind the mood. Update moves the canvas and fills the current heart;
 * the hearts are laid out and sorted again when the selection among them changes. At checkout,
 * events fade the empty hearts and hide the others one by one. Disabling the component removes
 * hearts and canvas.
 */
#include "Scripts/Characters/Customer/CustomerMoodUI.h"

#include <algorithm>

#include "Framework/Core/WaitForMilliseconds.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Projection/PlaneProjHelper.h"

using Kvo::GameEventSystem;

namespace {

constexpr float emptyHeartsFadeDuration = 0.5f;  // seconds
constexpr int glowDuration = 1000;               // ms, and as long again to close

}  // namespace

ENGINE_REGISTER(CustomerMoodUI);

void CustomerMoodUI::Describe(Schema<CustomerMoodUI>& schema) {
    schema.Field("customerMood", &CustomerMoodUI::customerMood)
        .Field("moodUIAnchor", &CustomerMoodUI::moodUIAnchor)
        .Field("heartUITemplate", &CustomerMoodUI::heartUITemplate)
        .Field("glowVFXTemplate", &CustomerMoodUI::glowVFXTemplate)
        .Field("moodIncreaseGlowSprite", &CustomerMoodUI::moodIncreaseGlowSprite)
        .Field("moodDecreaseGlowSprite", &CustomerMoodUI::moodDecreaseGlowSprite)
        .Field("spacingForHearts", &CustomerMoodUI::spacingForHearts)
        .Field("AnchorOffset", &CustomerMoodUI::AnchorOffset)
        .Method("OnHeartArrivedOnMoodUI", &CustomerMoodUI::OnHeartArrivedOnMoodUI);
}

Routine CustomerMoodUI::Init() {
    if (!customerMood) customerMood = GetComponent<CustomerMood>();
    // parentCanvas stays null in that case, and Update and InitForCurrentMood then return at once.
    if (!PlaneProjHelper::MoodBarManagerObj()) co_return;  // a scene without moods, such as a cut-scene's
    const Vector3 anchor = moodUIAnchor->Position();
    parentCanvas = PlaneProjHelper::AddMoodCanvas({anchor.x, anchor.y, 0});
    Transform& canvas = parentCanvas->GetTransform();
    canvas.SetPosition(canvas.Position() + Vector3(0, 0, 0.1f));
    parentCanvas->GetGameObject().SetName(customerMood->GetGameObject().Name() + " Mood Canvas");
    // Kept hidden until EnableCanvasAfterFrame, by which time the hearts have been built and laid
    // out.
    parentCanvas->SetEnabled(false);

    if (glowVFXTemplate) {
        glowObject = Instantiate(*glowVFXTemplate, canvas);
        glowObject->SetActive(false);
    } else {
        Log::Warning("{}: no glow template, so no glow will be played on its mood bar",
                     GetGameObject().Name());
    }
    InitForCurrentMood();
    co_return;
}

void CustomerMoodUI::InitForCurrentMood() {
    if (!parentCanvas) return;  // the start routine will do it
    // Must come before RegisterEvents, because it unregisters this object from all events. This
    // also lets the bar be set up again without doubled listeners or hearts.
    RemoveAllHearts();
    checkedoutHearts = 0;
    RegisterEvents();
    BuildHearts();
    SetFullHearts(customerMood->GetNumberOfFullHearts());
    UpdateFill();
    UpdatePositions();
    UpdateSorting();
    StartRoutine(EnableCanvasAfterFrame());
}

void CustomerMoodUI::RegisterEvents() {
    auto events = GameEventSystem::Context(this);
    events->customerCheckout.AddListener(this, &CustomerMoodUI::OnCustomerCheckout);
    events->customerHeartCheckedout.AddListener(this, &CustomerMoodUI::OnHeartCheckedOut);
    events->moodDecreased.AddListener(this, &CustomerMoodUI::OnMoodDecreased);
    events->tutorialCheckoutHeartPop.AddListener(this, &CustomerMoodUI::OnTutorialHeartPop);
}

void CustomerMoodUI::BuildHearts() {
    Transform& canvas = parentCanvas->GetTransform();
    for (int i = 0; i < customerMood->GetMaxHearts(); ++i) {
        const Ref<HeartUI> heart = Instantiate(*heartUITemplate, canvas);
        // The images are moved out to the shared canvas so that UpdateSorting can order them
        // across hearts. That is why removing a heart has to destroy its images as well.
        heart->MoveImagesTo(canvas);
        hearts.push_back(heart);
    }
}

Routine CustomerMoodUI::EnableCanvasAfterFrame() {
    co_await EndOfFrame();
    // The canvas may have been destroyed by OnDisable during the wait.
    if (parentCanvas) parentCanvas->SetEnabled(true);
}

void CustomerMoodUI::RemoveAllHearts() {
    GameEventSystem::UnregisterFromAllEvents(this);
    for (const Ref<HeartUI>& heart : hearts)
        if (heart) heart->DestroyWithImages();
    hearts.clear();
    SetFullHearts(0);
    // PlayGlow looks up a heart after waiting and expects to find one, so it may not outlive them.
    glowing.Stop();
    if (glowObject) glowObject->SetActive(false);
}

void CustomerMoodUI::OnDisable() {
    // The hearts and the glow live on the canvas, so they are dealt with before it is destroyed.
    // The null afterwards stops Update from using it.
    RemoveAllHearts();
    if (parentCanvas) Destroy(parentCanvas->GetGameObject());
    parentCanvas = nullptr;
}

void CustomerMoodUI::Update() {
    if (!parentCanvas) return;
    const Vector3 anchor = moodUIAnchor->Position();
    Transform& canvas = parentCanvas->GetTransform();
    const Vector3 at = canvas.Position();
    // Most frames the passenger stands still, and the bar stays where it is.
    if (const Vector3 wanted{anchor.x + AnchorOffset.x, anchor.y + AnchorOffset.y, at.z + AnchorOffset.z};
        wanted != at)
        canvas.SetPosition(wanted);
    // MakeGolden does its own filling and layout, which the normal update would undo.
    if (customerMood->IsGolden()) return;
    // A selected heart has a different size, so a change of selection shifts its neighbours and
    // the drawing order.
    if (UpdateFill()) {
        UpdatePositions();
        UpdateSorting();
    }
}

// Fills the hearts and moves the selection to the current one. Returns true when a selection
// changed, which tells the caller to lay the row out again.
bool CustomerMoodUI::UpdateFill() {
    const int count = std::min(static_cast<int>(hearts.size()), customerMood->GetMaxHearts());
    const int full = currentNbFullHearts;
    if (count != checkedCount) ResettleHearts();
    checkedCount = count;
    // Until the count of full hearts changes, only the current heart shows anything new.
    const int first = settling ? 0 : std::min(full, count);
    const int last = settling ? count : std::min(full + 1, count);
    for (int i = first; i < last; ++i) {
        HeartUI& heart = *hearts[i];
        if (i < full) {
            heart.Fill(1);
        } else if (i > full) {
            heart.Fill(0);
        } else if (customerMood->IsDead()) {
            heart.Fill(0);
        } else if (customerMood->GetState() == CustomerMood::State::MoodDropping) {
            const float elapsed = customerMood->GetElapsedTime();
            const float drain = customerMood->GetMoodDroppingDuration();
            const auto blink = static_cast<float>(GameParameters::Get().heartBlinkTimeDuration);
            // The heart empties early and blinks for the rest of the drain. With a drain of 10000
            // and a blink of 2000, it is half full at 4000, empties towards 8000 and then blinks.
            // If the drain is no longer than the blink, this branch is never taken, so the
            // division cannot be by zero.
            if (elapsed < drain - blink) {
                heart.Fill(1 - elapsed / (drain - blink));
            } else if (elapsed < drain) {
                heart.StartBlinking();
            }
        } else {
            heart.Fill(1);
        }
    }
    // Returns at the first change, so moving the selection from index 2 to 1 takes two calls: one
    // selects 1, the next deselects 2. Settling stays on until a pass finds nothing to change.
    for (int i = first; i < last; ++i)
        if (hearts[i]->SetSelected(i == full)) return true;
    // No selection changed, and each heart has been filled since the last one did: all show what they should.
    settling = false;
    return false;
}

// Centres the row, allowing for one enlarged heart. With 5 hearts of width 10, spacing 1 and a
// selected scale of 1.5, the total is 40 + 15 = 55. The row starts at -27.5, and an unscaled first
// heart has its centre at -22.5.
void CustomerMoodUI::UpdatePositions() {
    if (hearts.empty()) return;
    const auto count = static_cast<float>(hearts.size());
    const float spacing = spacingForHearts.Evaluate(count);
    const HeartUI& first = *hearts.front();
    const float width = first.GetSizeRect().GetRect().width;
    const float total = spacing * (width * (count - 1) + width * first.selectedHeartScale);
    float x = -total / 2;
    for (const Ref<HeartUI>& heart : hearts) {
        const RectTransform& size = heart->GetSizeRect();
        const float half = size.GetRect().width * spacing * size.LocalScale().x / 2;
        x += half;
        heart->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        x += half;
    }
}

// Each SetAsFirstSibling goes in front of the earlier ones in sibling order. For unselected hearts
// A and B the first loop gives B filled, B base, A filled, A base. Backgrounds need their own loop
// so that they precede all of these, and a neighbour's background does not come between them. The
// selected heart's images go last.
void CustomerMoodUI::UpdateSorting() {
    for (const Ref<HeartUI>& heart : hearts) {
        if (heart->IsSelected()) continue;
        heart->baseHeart->GetTransform().SetAsFirstSibling();
        heart->filledHeart->GetTransform().SetAsFirstSibling();
    }
    for (const Ref<HeartUI>& heart : hearts)
        if (!heart->IsSelected()) heart->bgHeart->GetTransform().SetAsFirstSibling();
    for (const Ref<HeartUI>& heart : hearts) {
        if (!heart->IsSelected()) continue;
        for (const Ref<Image>& image : heart->Images()) image->GetTransform().SetAsLastSibling();
    }
}

// The mood gained its hearts earlier; the bar catches up only now. The golden look also waits for
// this moment.
void CustomerMoodUI::OnHeartArrivedOnMoodUI() {
    SetFullHearts(customerMood->GetNumberOfFullHearts());
    ShowGlow(moodIncreaseGlowSprite);
    if (customerMood->IsGolden()) MakeGolden();
}

void CustomerMoodUI::SetFullHearts(int count) {
    currentNbFullHearts = count;
    ResettleHearts();
}

void CustomerMoodUI::MakeGolden() {
    ResettleHearts();
    for (const Ref<HeartUI>& heart : hearts) {
        // All are deselected before the last is selected, so exactly one heart is enlarged, as
        // UpdatePositions assumes.
        heart->SetSelected(false);
        heart->SetGolden(true);
    }
    if (!hearts.empty()) hearts.back()->SetSelected(true);
    UpdatePositions();
    UpdateSorting();
}

void CustomerMoodUI::FadeEmptyHearts() {
    // With 3 filled hearts out of 5, those at index 3 and 4 fade.
    for (int i = customerMood->GetnumberOfFilledHearts(); i < static_cast<int>(hearts.size()); ++i)
        hearts[i]->FadeOut(emptyHeartsFadeDuration);
}

void CustomerMoodUI::SetCheckoutHeartsVisibility() {
    for (int i = 0; i < static_cast<int>(hearts.size()); ++i) hearts[i]->SetVisible(i >= checkedoutHearts);
}

bool CustomerMoodUI::IsMine(const Ref<Customer>& customer) const {
    return customer && customer->mood == customerMood;
}

// Clamping lets callers go one step past either end. With 5 hearts, index 5 of a full bar gives
// the last heart, and -1 gives the first. Null is returned only for an empty bar.
Ref<HeartUI> CustomerMoodUI::HeartAt(int index) const {
    if (hearts.empty()) return nullptr;
    return hearts[std::clamp(index, 0, static_cast<int>(hearts.size()) - 1)];
}

Vector3 CustomerMoodUI::HeartPosition(int index) const {
    const Ref<HeartUI> heart = HeartAt(index);
    // The heart's position within the canvas is multiplied by the canvas scale; an empty bar gives
    // the zero vector.
    return heart ? heart->GetTransform().LocalPosition() * PlaneProjHelper::CanvasScale : Vector3();
}

Vector3 CustomerMoodUI::FirstHeartPosition() const {
    return HeartPosition(checkedoutHearts);
}

Vector3 CustomerMoodUI::NextHeartPosition() const {
    return HeartPosition(customerMood->GetNumberOfFullHearts());
}

Vector3 CustomerMoodUI::SelectedHeartPosition() const {
    // Without full hearts the index is -1, which HeartAt turns into the first heart.
    return HeartPosition(customerMood->GetNumberOfFullHearts() - 1);
}

void CustomerMoodUI::OnCustomerCheckout(Ref<Customer> customer) {
    if (!IsMine(customer)) return;
    FadeEmptyHearts();
    if (customerMood->IsGolden()) GameEventSystem::Events().checkedOutGoldenMoodCustomer.Invoke();
}

void CustomerMoodUI::OnHeartCheckedOut(Ref<Customer> customer) {
    if (!IsMine(customer)) return;
    if (customerMood->IsGolden()) GameEventSystem::Events().checkedOutGoldenMood.Invoke();
    HideNextCheckedOutHeart();
}

// The event names no passenger, so each bar listening hides a heart.
void CustomerMoodUI::OnTutorialHeartPop() {
    HideNextCheckedOutHeart();
}

void CustomerMoodUI::HideNextCheckedOutHeart() {
    if (const Ref<HeartUI> heart = HeartAt(checkedoutHearts)) heart->SetVisible(false);
    // The count may run past the end of the bar; HeartAt then returns the last heart, which is
    // merely hidden again.
    ++checkedoutHearts;
}

void CustomerMoodUI::OnMoodDecreased(Ref<Customer> customer) {
    if (!IsMine(customer)) return;
    // The mood lowers its hearts before raising the event, so this already reads the new count.
    SetFullHearts(customerMood->GetNumberOfFullHearts());
    ShowGlow(moodDecreaseGlowSprite);
}

void CustomerMoodUI::ShowGlow(const AssetPtr<Sprite>& sprite) {
    if (!glowObject || hearts.empty()) return;
    if (sprite) {
        if (const Ref<Image> image = glowObject->GetComponent<Image>()) image->sprite = sprite;
    }
    // The earlier glow is stopped first; otherwise its remaining steps would close and hide the
    // new one too soon.
    glowing.Stop();
    glowing = StartRoutine(PlayGlow());
}

Routine CustomerMoodUI::PlayGlow() {
    co_await EndOfFrame();
    // Read after the frame has ended, so that layout done during the frame is included. After a
    // loss this is the heart that will drain next; on a full bar it is the last heart.
    glowObject->GetTransform().SetLocalPosition(
        HeartAt(customerMood->GetNumberOfFullHearts())->GetTransform().LocalPosition());
    glowObject->SetActive(true);
    glowObject->GetTransform().SetAsLastSibling();
    co_await Kvo::WaitForMilliseconds(glowDuration);
    // The closing animation gets the second wait to play, so the glow object is switched off 2000
    // ms after it appeared.
    if (const Ref<Animator> animator = glowObject->GetComponent<Animator>()) animator->SetTrigger("Close");
    co_await Kvo::WaitForMilliseconds(glowDuration);
    glowObject->SetActive(false);
}
