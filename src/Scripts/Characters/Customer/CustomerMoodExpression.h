#pragma once

#include <optional>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Characters/FacialExpression.h"

class Customer;
class CustomerMood;

/// A passenger's face and stance follow its hearts: angry below one threshold, happy above the other.
class CustomerMoodExpression : public Kvo::KvoMono {
public:
    static void Describe(Schema<CustomerMoodExpression>& schema);

    Ref<CustomerMood> customerMood;
    Ref<Customer> customer;
    AssetPtr<FacialExpression> veryAngryFace;
    AssetPtr<FacialExpression> angryFace;
    AssetPtr<FacialExpression> neutralFace;
    AssetPtr<FacialExpression> happyFace;
    AssetPtr<FacialExpression> veryHappyFace;

private:
    Routine Init() override;
    void OnDestroy() override;

    /// Filled hearts to the most it can have; none for a bar without hearts.
    std::optional<float> Fraction() const;
    bool IsMine(const Ref<Customer>& other) const;
    void Show(const AssetPtr<FacialExpression>& face, int angriness);

    void OnMoodDecreased(Ref<Customer> other);
    void OnMoodIncreased(Ref<Customer> other);
    void OnSelectionChanged(Ref<Customer> other);
};
