#pragma once

#include <string>

#include "Framework/Sound/SFX.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/Customer/CustomerConstraint.h"
#include "Scripts/Products/Product.h"
#include "Scripts/Stations/ResultGame.h"

class LevelBalancing;

/// What a passenger asks for at a station. Stations know it by its name, since upgrades work on copies.
class Service : public Asset {
public:
    static void Describe(Schema<Service>& schema);

    virtual AssetPtr<Sprite> GetBalloonSprite() const = 0;

    /// In hearts.
    virtual int GetMaxMoodGain() const = 0;
    virtual bool CanBeProvidedInLevel(const LevelBalancing& /*level*/) const { return true; }
    virtual void SetBalloonSprite(AssetPtr<Sprite> sprite) = 0;

    std::string ToString() const;

    int quickServiceTime = 0;  // level ms; a service received sooner counts as quick
    bool IsAutomatic = false;  // the passenger goes there without being sent
    TimedAnimation customerWorkAnimation;
    TimedAnimation customerReceiveAnimation;
    AssetPtr<CustomerConstraint> requiredConstraint;
    AssetPtr<Kvo::SFX> onCustomerStartWorkingSFX;
};

/// A service that the heroine has to come for.
class HeroService : public Service {
public:
    static void Describe(Schema<HeroService>& schema);

    AssetPtr<Sprite> GetBalloonSprite() const override { return balloonSprite; }
    int GetMaxMoodGain() const override;
    void SetBalloonSprite(AssetPtr<Sprite> sprite) override { balloonSprite = std::move(sprite); }

    /// Whether it ends with a game, whose maximum is then this service's.
    bool HasGame() const { return resultGame.gameTemplate != nullptr; }
    const ServiceResult& result() const { return resultGame; }

    TimedAnimation heroTimedAnimation;
    StartGame resultGame;
    AssetPtr<Sprite> balloonSprite;
    AssetPtr<Kvo::SFX> onDeliveredSFX;  // as the heroine begins
};

class Treatment : public HeroService {};

/// The luggage belt takes the passenger's luggage.
class TreatmentWithLuggage : public Treatment {};

/// The heroine must bring the product on her tray.
class ProductRequest : public HeroService {
public:
    static void Describe(Schema<ProductRequest>& schema);

    /// The product that a service asks for; none if it is not a request for one.
    static AssetPtr<Product> ProductOf(const AssetPtr<Service>& service);

    AssetPtr<Sprite> GetBalloonSprite() const override { return product ? product->sprite : nullptr; }
    void SetBalloonSprite(AssetPtr<Sprite>) override {}

    AssetPtr<Product> product;
};

/// Passengers do it by themselves.
class SelfTreatment : public Service {
public:
    static void Describe(Schema<SelfTreatment>& schema);

    AssetPtr<Sprite> GetBalloonSprite() const override { return balloonSprite; }
    int GetMaxMoodGain() const override;
    void SetBalloonSprite(AssetPtr<Sprite> sprite) override { balloonSprite = std::move(sprite); }

    AssetPtr<Sprite> balloonSprite;
};
