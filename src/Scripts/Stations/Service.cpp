/*
 * Defines what the kinds of service load from data and how many hearts each can give at most. Each
 * Describe with a base inherits that base's schema, so a field added to Service reaches them all.
 */
#include "Scripts/Stations/Service.h"

#include "Engine/Core/Names.h"
#include "Scripts/GameParameters/GameParameters.h"

ENGINE_REGISTER(Product);
ENGINE_REGISTER(HeroService);
ENGINE_REGISTER(Treatment);
ENGINE_REGISTER(TreatmentWithLuggage);
ENGINE_REGISTER(ProductRequest);
ENGINE_REGISTER(SelfTreatment);

void Service::Describe(Schema<Service>& schema) {
    schema.Field("quickServiceTime", &Service::quickServiceTime)
        .Field("IsAutomatic", &Service::IsAutomatic)
        .Field("customerWorkAnimation", &Service::customerWorkAnimation)
        .Field("customerReceiveAnimation", &Service::customerReceiveAnimation)
        .Field("requiredConstraint", &Service::requiredConstraint)
        .Field("onCustomerStartWorkingSFX", &Service::onCustomerStartWorkingSFX);
}

// typeid sees the actual class, so a Treatment and a SelfTreatment with the same name remain
// distinguishable in text.
std::string Service::ToString() const {
    return fmt::format("{} {}", ShortTypeName(typeid(*this)), Name());
}

void HeroService::Describe(Schema<HeroService>& schema) {
    schema.Inherit<Service>()
        .Field("heroTimedAnimation", &HeroService::heroTimedAnimation)
        .Field("resultGame", &HeroService::resultGame)
        .Field("balloonSprite", &HeroService::balloonSprite)
        .Field("onDeliveredSFX", &HeroService::onDeliveredSFX);
}

// The game's maximum replaces the basic gain and isn't added to it: a game worth 3 gives 3,
// whatever the basic value is.
int HeroService::GetMaxMoodGain() const {
    return HasGame() ? resultGame.GetMaxMoodGain() : GameParameters::Get().maxMoodGainForBasicService;
}

void ProductRequest::Describe(Schema<ProductRequest>& schema) {
    schema.Inherit<HeroService>().Field("product", &ProductRequest::product);
}

// A null service is fine: the cast then yields null, and so does the result.
AssetPtr<Product> ProductRequest::ProductOf(const AssetPtr<Service>& service) {
    const auto* request = dynamic_cast<const ProductRequest*>(service.get());
    return request ? request->product : nullptr;
}

void SelfTreatment::Describe(Schema<SelfTreatment>& schema) {
    schema.Inherit<Service>().Field("balloonSprite", &SelfTreatment::balloonSprite);
}

// A passenger who goes without being sent earns no hearts.
int SelfTreatment::GetMaxMoodGain() const {
    return IsAutomatic ? 0 : GameParameters::Get().maxMoodGainForSelfTreatment;
}
