#pragma once

#include <string>
#include <vector>

#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Stations/GameButton.h"

class ObjectiveGauge;

/// The base of a level's objectives and of its challenges: a task beside serving passengers, placed on
/// the floor by the designer. It owns the progress, announced only through SetProgress, the designer's
/// calls at given shares of it, and the single End, with success or failure. The concrete objectives
/// decide when either happens; the score, the effects and the gauge hear of both on the bus.
class BaseObjective : public GameButton {
public:
    enum class AtLevelEnd { DoNothing, Succeed, Fail };
    enum class ProgressType { Ratio, Sequential };

    /// Calls made in data when the progress reaches a share.
    struct ProgressEvent {
        static void Describe(Schema<ProgressEvent>& schema);

        std::string name = "Progress Event";  // for the designer only
        float percentage = 0;                 // 0 to 1
        Callbacks<> OnReachedPercentage;
    };

    static void Describe(Schema<BaseObjective>& schema);

    /// What the heroine does here, for as long as she plays the work animation. The base one ends at once.
    virtual Routine Work(Ref<CharacterBehaviour> worker);

    /// Where its texts and hearts appear.
    virtual Vector3 MessagePosition() const;

    /// The steps it counts, for the gauge's marks.
    virtual int MaxCount() const = 0;

    /// Starts it, when the shift starts or after its own delay. Nothing happens once the level is left.
    virtual void Initialize();

    /// A share, passed on as it is even beyond 0 to 1.
    virtual void SetProgress(float progress);
    virtual void SetGaugeProgess(float progress);
    virtual void PlaySFXProgress(float progress);
    virtual void InvokeProgressEvents(float progress);

    /// Only the first call counts; another is refused with an error.
    virtual void End(bool success);

    void ExecuteAtLevelEnd();
    bool UsingCustomMessagePosition() const { return useCustomMessagePosition; }
    void RatioProgressEvents(float progress);
    void SequencialProgressEvents();

    Ref<ObjectiveGauge> gauge;  // a template, and the popped window once it has started
    AssetPtr<Sprite> descriptionSprite;
    int scoreForObjective = 50;
    Kvo::TextKey successMessage;
    Kvo::TextKey progressMessage;
    int scoreForProgress = 0;
    int heartForProgress = 0;
    int showEndMessageDelay = 850;  // level ms
    bool showProgress = true;       // a mark on the gauge between each two steps
    bool playSoundOnProgress = true;
    bool useCustomMessagePosition = false;
    bool reverseGauge = false;  // it starts full and empties
    AtLevelEnd atLevelEnd = AtLevelEnd::DoNothing;
    TimedAnimation workAnimation;  // its duration is also the time of some works
    AnchorReference customMessagePosition;
    ProgressType progressType = ProgressType::Ratio;
    std::vector<ProgressEvent> progressEvents;
    float previousProgress = 0;
    bool IsSuccessfull = false;
    bool IsFinished = false;
    int curSequencialEvent = 0;

protected:
    /// The running level has been stopped, and is being left.
    static bool LevelWasLeft();

    void OnDisable() override;
};
