#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Interface/Canvas.h"
#include "Engine/Scene/RectTransform.h"
#include "Framework/Core/Singleton.h"
#include "Framework/EventSystem/GameEvent.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/Pooling/AutoDespawnPool.h"
#include "Scripts/Events/EventTypes.h"

class DecayClock_UI;
class GenericTextFeedbackUI;
class InWorldHeartVFX;
class MoodDrop_UI;
class ObjectiveGauge;
class ParticleVFX;
class ScoreBar_UI;
class SpinningHeart_UI;
class TextWithScoreFeedbackUI;
class VFXMessageFeedbackUI;
class VFXSimpleText;
class WorkClock_UI;

/// A piece of decor with writing or fine detail of its own, such as a departures board, over which a
/// floating text would be hard to read: the texts rise clear of it.
class BusyDecor : public Component {
public:
    static void Describe(Schema<BusyDecor>& schema);

    Rect area;  // the busy part, from the object's position in its own units: a board, without its cables
};

/// A piece of the interface drawn over the floor, such as the tray or the clock. It would cut a floating
/// text that went under it, so the texts keep wholly clear of its rectangle.
class OverTheFloor : public Component {
public:
    static void Describe(Schema<OverTheFloor>& schema);
};

/// Turns the game's events into what the player sees and hears as a reward or a warning during a shift:
/// floating texts, messages in the middle of the screen, hearts that fly to the score bar or to a
/// customer, clocks over work, and particles. It decides nothing, but the hearts that reach the score bar
/// raise the events on which the score waits.
class VFXManager : public Kvo::Singleton<VFXManager> {
public:
    using Target = std::function<Vector2()>;

    static void Describe(Schema<VFXManager>& schema);

    /// Between points of the heart canvas. The event is raised on arrival, then the function called.
    void PopHeart(bool isGolden, Vector2 from, Vector2 to, float upFactor, bool showTrail,
                  Kvo::GameEvent<>* eventToSend = nullptr, std::function<void()> functionToCall = {});
    void PopHeart(bool isGolden, Vector2 from, Target to, float upFactor, bool showTrail,
                  Kvo::GameEvent<>* eventToSend = nullptr, std::function<void()> functionToCall = {});
    void PopHeartFromPositionToScore(bool isGolden, Vector2 position, bool upsideDown,
                                     Kvo::GameEvent<>* eventToSend = nullptr);
    void PopHeartFromCustomerToScore(Ref<Customer> customer, bool upsideDown,
                                     Kvo::GameEvent<>* eventToSend = nullptr);

    Ref<TextWithScoreFeedbackUI> CreateScoreTextVFX(const std::string& text, int score, Vector3 worldPosition,
                                                    const TextWithScoreFeedbackUI& textTemplate);
    Ref<GenericTextFeedbackUI> CreateGenericTextVFX(const std::string& text, Vector3 worldPosition);
    Ref<GenericTextFeedbackUI> CreateTextVFX(const std::string& text, Vector3 worldPosition,
                                             const GenericTextFeedbackUI& textTemplate);
    Ref<VFXMessageFeedbackUI> CreateMessageFeedbackTextVFX(const std::string& text,
                                                           int delayBeforeDisappearAnimation,
                                                           Vector3 worldPosition,
                                                           Ref<VFXMessageFeedbackUI> textTemplate = {});

    /// Where a point of the world shows on the heart canvas.
    Vector2 ToHeartCanvas(Vector3 world) const;

    bool VFXEnabled = true;  // the optional effects, which the lowest quality leaves out

private:
    // VFXManager.cpp: the wiring of the events and pools, and the points that effects start from or go to
    void OnEnable() override;
    void OnDisable() override;
    void OnQualitySet(Quality quality);
    Ref<ScoreBar_UI> ScoreBar();
    ObjectiveGauge* Gauge();  // the running objective's, if any
    Vector2 ScoreTarget();
    Vector3 BalloonAnchor(const Customer& customer) const;
    Vector3 HeroAnchor() const;

    // VFXManagerHearts.cpp: the hearts that fly to the score or to a customer
    void PopCheckoutHeartToScore(Ref<Customer> customer);
    void OnMoodIncreased(Ref<Customer> customer);
    void OnMinigameStarted();
    Routine ReturnHeartsSoon();
    /// One after another, from a point of the world to the score.
    void PopHeartsFromPos(Vector3 worldPosition, int heartCount);
    Routine ShowHeartsAtPos(Vector3 startPosition, int heartCount, float delay);

    // VFXManagerTexts.cpp: floating texts and the messages in the middle of the screen
    /// Places the words of a floating text close to its spot, clear of those still rising, wholly on the
    /// screen and under the score bar, clear of the interface over the floor and, where it can, of busy
    /// decor. One that is already fading gives up its place to the new one.
    void PlaceReadably(Canvas& canvas, RectTransform& text, Vector3 spot);
    /// Where on the screen the interface covers the floor, in pixels: the objective's description while it
    /// lies over the floor, and each `OverTheFloor`.
    std::vector<Rect> CoveredOnScreen();
    /// Where on the screen a floating text would be hard to read, in pixels: the busy decor.
    std::vector<Rect> BusyOnScreen();
    /// How far a text whose top is there may still go up before, risen, it reaches the score bar: less than
    /// nothing where it must start lower. In world units.
    float RoomUnderTheBar(float top, Vector3 spot);
    void ShowSimpleText(const FeedbackSimpleText& message);
    void OnEndOfService();
    void OnStartOfService(const LevelComposition& level);
    void OnStartOfShop();

    // VFXManagerRewards.cpp: what the player earns, in words and score
    void OnQuickAction(Ref<Customer> customer);
    void OnQuickService(Ref<Customer> customer);
    void ShowQuickHeart(const Customer& customer, const std::string& text);
    void OnQuickAssign(Ref<Customer> customer);
    void OnCheckoutCombo(int combo);
    /// Rises with the length of a run of checkouts or of services, from two on.
    static void PlayComboChime(int combo);
    void OnProductServed(const IntAndCustomer& served);
    Routine ShowServiceChainCombo(int combo);
    void OnCustomerSwap(Ref<Customer> customer);
    void OnCustomerGolden(Ref<Customer> customer);
    void OnMouseFound(Ref<FindTheMouseGame> mouse);
    void OnMoleFound(Ref<Transform> mole);
    void OnObjectiveProgress(Ref<BaseObjective> objective);
    void OnObjectiveEnded(Ref<BaseObjective> objective);
    Routine ShowObjectiveSuccess(Ref<BaseObjective> objective);
    /// Its score is left out if it has none.
    void ShowObjectiveText(const BaseObjective& objective, const Kvo::TextKey& message, int score);
    void OnScoreChanged(int score);
    void StarReached(int star);

    // VFXManagerParticles.cpp: particles, puffs and clocks
    void OnGameButtonClicked() { CreateParticlesOnClick(clickParticlesPool); }
    void OnMinigameProgress() { CreateParticlesOnClick(minigameClickParticlesPool); }
    void CreateParticlesOnClick(const std::unique_ptr<Kvo::AutoDespawnPool>& pool);
    void CreateParticlesOnTransform(const VFXPosition& position);
    void OnMoodDrop(Ref<Customer> customer);
    void OnCustomerWorkStarted(const CustomerAndAnimation& work);
    void OnSelfCookingStarted(Ref<SelfCookingItemButton> item);

    Ref<GenericTextFeedbackUI> genericTextVFXTemplate;
    std::vector<Ref<TextWithScoreFeedbackUI>> checkoutComboVFXTemplate;  // for combos 2, 3, 4 and 5 on
    Ref<TextWithScoreFeedbackUI> scoreTextVFXTemplate;
    Ref<TextWithScoreFeedbackUI> heartTextVFXTemplate;
    Ref<GenericTextFeedbackUI> goldenTextVFXTemplate;
    Ref<TextWithScoreFeedbackUI> serviceChainComboVFXTemplate;
    Ref<TextWithScoreFeedbackUI> objectiveAdvanceVFXTemplate;
    Ref<VFXMessageFeedbackUI> messageFeedbackVFXTemplate;
    std::vector<Ref<VFXMessageFeedbackUI>> starsReachedFeedbackVFXTemplate;
    std::vector<Ref<VFXMessageFeedbackUI>> diamondsReachedFeedbackVFXTemplate;
    Ref<VFXSimpleText> simpleTextVFXTemplate;
    Ref<TextWithScoreFeedbackUI> swapCustomerVFXTemplate;
    Ref<SpinningHeart_UI> spinningHeartFeedback;
    Ref<InWorldHeartVFX> inWorldHeartVFX;
    Ref<RectTransform> heartVFXCanvas;
    Ref<MoodDrop_UI> moodDropVFX;
    Ref<InWorldHeartVFX> moodDropParticles;
    Ref<ParticleVFX> clickVFX;
    Ref<ParticleVFX> minigameClickVFX;
    Ref<WorkClock_UI> workClock;
    Ref<DecayClock_UI> decayClock;
    int minimumTimeForClock = 500;  // level ms
    std::vector<int> particlesCountForStars;
    Ref<Transform> messageFeedbackVFXAnchor;
    float textRise = 70;  // as far as the floating texts' clips lift them, in their own units

    std::unique_ptr<Kvo::AutoDespawnPool> clickParticlesPool;
    std::unique_ptr<Kvo::AutoDespawnPool> minigameClickParticlesPool;
    std::unique_ptr<Kvo::AutoDespawnPool> moodDropPool;
    std::unique_ptr<Kvo::AutoDespawnPool> moodDropParticlesPool;
    std::unique_ptr<Kvo::AutoDespawnPool> inWorldHeartVFXPool;
    std::unique_ptr<Kvo::AutoDespawnPool> spinningHeartsPool;

    Ref<ScoreBar_UI> scoreBar;
    Ref<ObjectiveGauge> gauge;
    int previousScore = 0;

    struct RisingText {
        Ref<Canvas> canvas;       // empty once the text has gone
        Ref<RectTransform> text;  // what its clip lifts
        Vector2 middle;           // of its words, where it was placed
        Vector2 size;             // of its words, in world units
        float placedAt = 0;       // the height of the text then

        /// How far its clip has lifted it since it was placed.
        float Lift() const { return text ? text->Position().y - placedAt : 0; }
        /// On its way out: past the middle of its clip, and no longer wholly opaque.
        bool Fading() const;
        /// Lets its clip run out within a moment.
        void Hurry() const;
    };
    std::vector<RisingText> risingTexts;
};
