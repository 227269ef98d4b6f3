#pragma once

#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Material.h"
#include "Scripts/Projection/AnchorPoint.h"

class Customer;
struct CustomerParameters;

/// Takes one at random out of a bag that is not empty.
template <class T>
T DrawFrom(std::vector<T>& bag) {
    const auto place = bag.begin() + Random().Range(0, static_cast<int>(bag.size()));
    T drawn = std::move(*place);
    bag.erase(place);
    return drawn;
}

/// What a passenger's "Head" and "Body" are coloured with. In data, the path of one material will do for
/// both.
struct CustomerOutfit {
    static void Describe(Schema<CustomerOutfit>& schema);

    AssetPtr<Material> headMaterial;
    AssetPtr<Material> bodyMaterial;
};

void Read(const DataNode& node, CustomerOutfit& outfit, const ReadContext& context);

/// One kind of passenger. Its outfits are all worn once before any comes again.
struct CustomerData {
    static void Describe(Schema<CustomerData>& schema);

    /// `type` is Customer or a subclass. Both the parameters and the point may be missing. Without a
    /// template it logs an error and gives none.
    Ref<Customer> SpawnCustomer(const TypeInfo& type, const CustomerParameters* parameters,
                                const AnchorPointPtr& point);

    Ref<GameObject> customerTemplate;  // "template" in data
    std::vector<CustomerOutfit> outfits;
    std::vector<CustomerOutfit> outfitsPool;
};
