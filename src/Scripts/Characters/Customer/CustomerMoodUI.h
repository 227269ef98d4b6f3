#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Interface/Canvas.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Characters/Customer/HeartUI.h"

class Customer;
class CustomerMood;

/// The row of hearts over a passenger's head, in a world canvas of its own. It follows the mood through
/// its events: the current heart drains and blinks, a heart won or lost glows, a full bar turns golden,
/// and at the checkout the hearts leave one by one.
class CustomerMoodUI : public Kvo::KvoMono {
public:
    static void Describe(Schema<CustomerMoodUI>& schema);

    /// A heart won has flown in.
    void OnHeartArrivedOnMoodUI();

    /// Starts the bar over for the mood as it is now, as a persistent passenger's new visit needs.
    void InitForCurrentMood();
    void RemoveAllHearts();
    void Reset() { RemoveAllHearts(); }

    void FadeEmptyHearts();
    void SetCheckoutHeartsVisibility();

    /// Where flying hearts leave from or land, from the anchor, in world units.
    Vector3 FirstHeartPosition() const;
    Vector3 NextHeartPosition() const;
    Vector3 SelectedHeartPosition() const;

    const std::vector<Ref<HeartUI>>& Hearts() const { return hearts; }

    Ref<CustomerMood> customerMood;
    Ref<Transform> moodUIAnchor;  // over the head
    Ref<HeartUI> heartUITemplate;
    Ref<GameObject> glowVFXTemplate;
    AssetPtr<Sprite> moodIncreaseGlowSprite;
    AssetPtr<Sprite> moodDecreaseGlowSprite;
    AnimationCurve spacingForHearts;  // by the number of hearts
    Vector3 AnchorOffset;

private:
    Routine Init() override;
    void Update() override;
    void OnDisable() override;

    void RegisterEvents();
    void BuildHearts();
    Routine EnableCanvasAfterFrame();
    bool IsMine(const Ref<Customer>& customer) const;
    Ref<HeartUI> HeartAt(int index) const;
    Vector3 HeartPosition(int index) const;

    /// Whether a heart's selection changed.
    bool UpdateFill();

    /// The hearts besides the current one are looked at again until they show what they should.
    void ResettleHearts() { settling = true; }
    void SetFullHearts(int count);
    void UpdatePositions();
    void UpdateSorting();
    void MakeGolden();

    void OnCustomerCheckout(Ref<Customer> customer);
    void OnHeartCheckedOut(Ref<Customer> customer);
    void OnTutorialHeartPop();
    void HideNextCheckedOutHeart();
    void OnMoodDecreased(Ref<Customer> customer);
    void ShowGlow(const AssetPtr<Sprite>& sprite);
    Routine PlayGlow();

    Ref<Canvas> parentCanvas;
    std::vector<Ref<HeartUI>> hearts;  // left to right
    Ref<GameObject> glowObject;
    int checkedoutHearts = 0;  // gone to the score
    int currentNbFullHearts = 0;
    int checkedCount = 0;  // of hearts, as UpdateFill last found it
    bool settling = true;  // some hearts other than the current one may not show what they should yet
    RoutineHandle glowing;
};
