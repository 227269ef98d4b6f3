#pragma once

#include "Framework/Core/Singleton.h"
#include "Scripts/Balloons/BalloonParameters.h"

class BaseObjective;
class CompoundAssembler;
class GameButton;
class Service;
class StationParameters;
struct CompoundRecipeStep;

/// Makes every balloon of the scene, each in a canvas of its own below this object, and shows the recipe
/// that the heroine is tapping.
class BalloonManager : public Kvo::Singleton<BalloonManager> {
public:
    /// None while the asset is missing.
    const AssetPtr<BalloonParameters>& Parameters();

    /// The template's copy in a new canvas at that world position, named after the balloon's type.
    template <class T>
    Ref<T> CreateBalloonInNewCanvas(Vector3 position, const T& balloonTemplate, bool hideInStories);

    /// These are hidden while a story plays.
    Ref<ServiceBalloon> CreateServiceBalloon(Vector3 position, AssetPtr<Service> service);
    Ref<StationBalloon> CreateStationBalloon(Vector3 position, const AssetPtr<StationParameters>& kind);
    Ref<ObjectiveBallon> CreateObjectiveBalloon(Vector3 position, Ref<BaseObjective> objective);
    // TODO(dialogs): CreateDialogBalloon, and CloseAllChildrenDialogBalloons when an intro, an outro or a
    // story ends.

    /// Every canvas below the manager goes at once, without closing: balloons, texts and gauges.
    static void ClearAllBalloons();

    /// The origin while there is none.
    Vector3 CompoundBalloonPosition() const;
    void CloseCompoundBalloon();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCompoundStarting(Ref<CompoundAssembler> assembler);
    void OnCompoundFirstStep(const CompoundRecipeStep& step);
    void OnCompoundStep(const CompoundRecipeStep& step);
    void OnCompoundStepFinished(const CompoundRecipeStep& step);
    void OnCompoundCancelled(Ref<CompoundAssembler> assembler);
    void OnWorkFinished(Ref<GameButton> button);
    void PlayMergeSound() const;

    AssetPtr<BalloonParameters> parameters;
    Ref<CompoundBalloon> compoundBalloon;  // the one open
    Ref<CompoundAssembler> currentCompoundAssembler;
};
