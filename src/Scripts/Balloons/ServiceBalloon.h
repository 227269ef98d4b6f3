#pragma once

#include <functional>
#include <vector>

#include "Engine/Interface/Image.h"
#include "Scripts/Balloons/Balloon.h"

class Customer;
class Service;

/// What a passenger asks for at its station, with a ring that empties over the service's quick time, in
/// level ms. A tap raises serviceBalloonClicked; a wrong delivery blinks its error mark.
class ServiceBalloon : public Balloon {
public:
    static void Describe(Schema<ServiceBalloon>& schema);

    void InitWithService(AssetPtr<Service> asked);

    /// Starts the ring again from now, to run for that many level ms.
    ServiceBalloon& OverrideEndTime(int duration);

    /// The picture, or with none the service's own, stands in for the service, if it is one of the list;
    /// no list stands for all of them.
    void ReplaceWithFakeService(const AssetPtr<Sprite>& sprite,
                                const std::vector<AssetPtr<Service>>* services);

    void DisplayMistake();
    void ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) override;

    void OnClicked();
    void OnPointerEnter();
    void OnPointerExit();

    const AssetPtr<Service>& GetService() const { return service; }
    bool FillIsEmpty() const { return fillIsEmpty; }

    Ref<Image> serviceImage;
    Ref<Image> quickServiceFiller;
    Ref<Image> errorImage;
    std::vector<std::function<void()>> onFillEmpty;  // run once, when the ring is empty
    Ref<Customer> customer;                          // none over the delivery man

private:
    void Update() override;
    Routine ErrorBlink();

    AssetPtr<Service> service;
    int serviceStartTime = 0;  // level ms
    int serviceEndTime = 0;
    bool fillIsEmpty = false;
    RoutineHandle coErrorBlink;
    float fillDuration = 0;  // level ms
};
