/*
 * Turns changes of the mood into a face and an animator stance. Init finds the passenger and its
 * mood, shows a first expression and then listens to mood and selection events. Each handler
 * ignores other passengers, works out what share of the bar is filled and compares it with the two
 * thresholds in GameParameters. A passenger down to its current heart gets special treatment that
 * depends on whether its hand is up.
 */
#include "Scripts/Characters/Customer/CustomerMoodExpression.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(CustomerMoodExpression);

namespace {

constexpr const char* angriness = "angriness";
constexpr int calm = 0;
constexpr int impatient = 1;
constexpr int furious = 2;

}  // namespace

void CustomerMoodExpression::Describe(Schema<CustomerMoodExpression>& schema) {
    schema.Field("customerMood", &CustomerMoodExpression::customerMood)
        .Field("customer", &CustomerMoodExpression::customer)
        .Field("veryAngryFace", &CustomerMoodExpression::veryAngryFace)
        .Field("angryFace", &CustomerMoodExpression::angryFace)
        .Field("neutralFace", &CustomerMoodExpression::neutralFace)
        .Field("happyFace", &CustomerMoodExpression::happyFace)
        .Field("veryHappyFace", &CustomerMoodExpression::veryHappyFace);
}

Routine CustomerMoodExpression::Init() {
    if (!customerMood) customerMood = GetComponent<CustomerMood>();
    if (!customer) customer = GetComponent<Customer>();
    // The handlers use both references unchecked, so nothing is registered unless both were found.
    if (customerMood && customer) {
        const std::optional<float> fraction = Fraction();
        // The starting face is neutral either way; a low bar changes only the stance.
        const bool angry = fraction && *fraction < GameParameters::Get().angryMoodThreshold;
        Show(neutralFace, angry ? impatient : calm);
        auto events = GameEventSystem::Context(this);
        events->moodDecreased.AddListener(this, &CustomerMoodExpression::OnMoodDecreased);
        events->moodIncreased.AddListener(this, &CustomerMoodExpression::OnMoodIncreased);
        events->customerSelected.AddListener(this, &CustomerMoodExpression::OnSelectionChanged);
        events->customerDeselected.AddListener(this, &CustomerMoodExpression::OnSelectionChanged);
    }
    co_return;
}

void CustomerMoodExpression::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// The current heart counts as filled until it is empty: 2 full hearts and a draining one out of 5
// give 0.6.
std::optional<float> CustomerMoodExpression::Fraction() const {
    if (customerMood->GetMaxHearts() <= 0) return std::nullopt;
    return static_cast<float>(customerMood->GetnumberOfFilledHearts()) /
           static_cast<float>(customerMood->GetMaxHearts());
}

bool CustomerMoodExpression::IsMine(const Ref<Customer>& other) const {
    return other && other == customer;
}

void CustomerMoodExpression::Show(const AssetPtr<FacialExpression>& face, int stance) {
    Character& character = *customer->GetCharacter();
    character.BlendInFacialExpression(face);
    character.AnimatorSetInt(angriness, stance);
}

void CustomerMoodExpression::OnMoodDecreased(Ref<Customer> other) {
    if (!IsMine(other)) return;
    // Death is tested first, since the thresholds and the furious stance below are for passengers
    // still waiting.
    if (customerMood->IsDead()) return Show(veryAngryFace, calm);

    const GameParameters& tuning = GameParameters::Get();
    const std::optional<float> fraction = Fraction();
    if (!fraction) {
        Show(neutralFace, calm);  // a bar without hearts is neither
    } else if (*fraction <= tuning.angryMoodThreshold) {
        Show(angryFace, impatient);
    } else if (*fraction < tuning.happyMoodThreshold) {
        Show(neutralFace, calm);
    } else {
        Show(happyFace, calm);
    }
    // Only the current heart is left. Unless the hand is up, the furious stance replaces the one
    // just set and the face just blended in is cleared. A selected passenger keeps the face and
    // stance chosen above.
    if (customerMood->GetNumberOfFullHearts() == 0 && !customer->handUp) {
        customer->GetCharacter()->AnimatorSetInt(angriness, furious);
        customer->GetCharacter()->ClearCurrentFacialExpression();
    }
}

void CustomerMoodExpression::OnMoodIncreased(Ref<Customer> other) {
    if (!IsMine(other)) return;
    // Raised before the hearts are added: the face follows the bar as it was.
    const GameParameters& tuning = GameParameters::Get();
    const std::optional<float> fraction = Fraction();
    if (!fraction) return;
    // With 4 full hearts and a current one out of 5, all 5 already count as filled, so the next
    // gain shows the happiest face. At or below the angry threshold no branch applies and the face
    // stays as it is.
    if (customerMood->GetnumberOfFilledHearts() == customerMood->GetMaxHearts()) {
        Show(veryHappyFace, calm);
    } else if (*fraction >= tuning.happyMoodThreshold) {
        Show(happyFace, calm);
    } else if (*fraction > tuning.angryMoodThreshold) {
        Show(neutralFace, calm);
    }
}

void CustomerMoodExpression::OnSelectionChanged(Ref<Customer> other) {
    // The hand makes a difference only when no full heart is left, so only then is the expression
    // chosen anew, by the same rules as after a loss.
    if (IsMine(other) && customerMood->GetNumberOfFullHearts() == 0) OnMoodDecreased(other);
}
