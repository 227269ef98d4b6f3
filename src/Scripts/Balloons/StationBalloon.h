#pragma once

#include "Engine/Interface/Image.h"
#include "Scripts/Balloons/Balloon.h"

class Customer;
class StationParameters;

/// The kind of station that a passenger wants to be sent to. A tap raises stationBalloonClicked.
class StationBalloon : public Balloon {
public:
    static void Describe(Schema<StationBalloon>& schema);

    void InitWithStationParameters(const AssetPtr<StationParameters>& kind);
    void ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) override;

    void OnClicked();
    void OnPointerEnter();
    void OnPointerExit();

    Ref<Image> stationImage;
    Ref<Customer> customer;

private:
    /// Hover goes to the passenger while it waits somewhere to be sent on, and else to its station.
    void ForwardHover(bool enter);
};
