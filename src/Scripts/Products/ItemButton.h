#pragma once

#include <algorithm>

#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Stations/GameButton.h"
#include "Scripts/Stations/ServiceResult.h"

class RestockButton;

/// Something that the heroine fetches from. If it keeps a stock, it counts that twice: what is really
/// there, and what will be left once she has caught up with the player's taps.
class ItemButton : public ServiceButton {
public:
    static void Describe(Schema<ItemButton>& schema);

    int CurrentQuantity() const { return currentQuantity; }

    /// A rise also foresees the stock anew, keeping back what the taps that wait for the heroine will take;
    /// a restock still on its way is then forgotten until it lands.
    void SetCurrentQuantity(int quantity);

    /// May be negative.
    int PredictedQuantity() const { return predictedQuantity; }
    void SetPredictedQuantity(int quantity) { predictedQuantity = std::min(maxQuantity, quantity); }
    /// Foresees just what is there, forgetting the taps that wait, as a product button does after its work.
    void ForeseeOnlyWhatIsThere();

    virtual bool IsAvailable() const { return !hasStock || currentQuantity > 0; }
    virtual void ConsumeItem();
    virtual bool WillBeAvailable() const { return !hasStock || predictedQuantity > 0; }
    /// A tap that the heroine will take one for.
    virtual void PreConsumeItem();
    /// A tap whose work has been called off.
    void GiveBackPreConsumed();

    /// Greys it while it is sold out.
    void CheckMaterialForQuantity();

    std::vector<StateParam> CreateStateParams() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerPressed() override { ShowPressed(true); }
    void OnPointerReleased() override { ShowPressed(false); }
    void OnClickedSFX() override;
    void SanityCheck() override;

    bool hasStock = false;
    int initialQuantity = 0;
    int maxQuantity = 0;
    TimedAnimation workAnimation;

protected:
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Hears of the work on every button.
    virtual void OnWorkFinished(Ref<GameButton> /*button*/) {}
    virtual void OnRestock(const Restock& restock);

    /// Flies a picture here from another button, along an arc. `duration` is in ms.
    Ref<SpriteRenderer> FlyHere(AssetPtr<Sprite> picture, Ref<ItemButton> from, int duration, float arch,
                                std::function<void()> onArrived);

private:
    /// A crate that fills it is on its way: one more is foreseen.
    void OnRestockClicked(Ref<RestockButton> crate);
    void AddStock(int quantity);
    void ShowPressed(bool pressed);

    int currentQuantity = 0;
    int predictedQuantity = 0;
    int waitingTaps = 0;  // taken off the predicted stock, and not yet off the real one
    Ref<SpriteRenderer> stockRenderer;
};

/// An item button whose work yields something by itself.
class ItemButtonWithResult : public ItemButton {
public:
    /// None while it has nothing to give.
    virtual const ServiceResult* result() const = 0;
};
