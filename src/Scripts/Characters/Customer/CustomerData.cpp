/*
 * Reads outfits from data and builds passengers from a template. Spawning copies the template,
 * places it, adds the requested component, links its parts, applies the parameters and lastly
 * dresses it from a pool of outfits not yet worn in this round.
 */
#include "Scripts/Characters/Customer/CustomerData.h"

#include "Scripts/Characters/Customer/Customer.h"

void CustomerOutfit::Describe(Schema<CustomerOutfit>& schema) {
    schema.Field("headMaterial", &CustomerOutfit::headMaterial)
        .Field("bodyMaterial", &CustomerOutfit::bodyMaterial);
}

void Read(const DataNode& node, CustomerOutfit& outfit, const ReadContext& context) {
    // A lone scalar is read as one material and used for both parts; any other node is read field
    // by field.
    if (!node.IsScalar()) return TypeOf<CustomerOutfit>().ReadFields(&outfit, node, context);
    outfit.headMaterial = outfit.bodyMaterial = ReadAs<AssetPtr<Material>>(node);
}

void CustomerData::Describe(Schema<CustomerData>& schema) {
    schema.Field("template", &CustomerData::customerTemplate).Field("outfits", &CustomerData::outfits);
}

Ref<Customer> CustomerData::SpawnCustomer(const TypeInfo& type, const CustomerParameters* parameters,
                                          const AnchorPointPtr& point) {
    if (!customerTemplate) {
        Log::Error("The customer template of the CustomerData has not been assigned");
        return nullptr;
    }
    GameObject& object = *Instantiate(*customerTemplate);
    object.GetTransform().SetPosition(point ? point->WorldPosition() : Vector3());
    auto& customer = static_cast<Customer&>(object.AddComponent(type));
    customer.LinkParameters();

    object.SetName(parameters ? fmt::format("{} {}", type.name, parameters->time) : type.name);
    if (parameters) customer.SetParameters(*parameters);
    if (const auto& build = customer.GetCharacter()->BodyType())
        object.SetName(fmt::format("{} {}", object.Name(), build->Name()));

    // Drawing removes the outfit from the pool. With three outfits, the fourth passenger finds the
    // pool empty and refills it, so an outfit can repeat across two rounds but not within one.
    if (outfitsPool.empty()) outfitsPool = outfits;
    if (!outfitsPool.empty()) customer.ChangeOutfit(DrawFrom(outfitsPool));
    return &customer;
}
