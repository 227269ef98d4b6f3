/*
 * Drives one objective and its gauge by hand on a bare floor and checks what they fire, score,
 * show and leave behind. Open starts a shift from YAML fields and returns the goal. The tests then
 * call SetProgress and End, or raise the shift's events, step the clock so that fades and delayed
 * popups can run, and read the state. Later tests cover the description panel over the floor, the
 * gauge's place among popups and pause shades, and the separate work gauge that floats over a
 * point of the world.
 */
#include "Scripts/Objectives/ObjectiveTest.h"

#include <array>
#include <optional>

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Objectives/WorkGauge.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"
#include "Scripts/VFX/VFXManager.h"
#include "Scripts/VFX/VFXUI.h"

namespace {

// A tracker that stays still unless products are prepared, so the progress in these tests is what
// they set themselves. Its four steps also decide how many marks the gauge draws.
constexpr std::string_view counting = "tracker: { type: PrepareAProductTracker, maxCount: 4 }";

TEST_F(ObjectiveTest, RatioEventsFireWhereTheProgressCrossesThemEitherWayFromTheLastToTheFirst) {
    const Ref<DataObjective> goal =
        Open(fmt::format("{}, progressEvents: [{{ percentage: 0.25 }}, "
                         "{{ percentage: 0.5 }}, {{ percentage: 1 }}]",
                         counting));
    std::vector<int> fired;
    // The index is captured by value, because the listener runs long after the loop has moved on;
    // the list is shared by reference.
    for (int i = 0; i < 3; ++i)
        goal->progressEvents[i].OnReachedPercentage.AddListener(goal, [&fired, i] { fired.push_back(i); });

    // Landing on a share from 0 does not count; landing on it later does, every time.
    const std::vector<std::pair<float, std::vector<int>>> steps = {{0.5f, {0}},    {1, {2}},   {1, {2}},
                                                                   {0.1f, {1, 0}}, {0.1f, {}}, {0.3f, {0}}};
    for (const auto& [progress, expected] : steps) {
        // Each row is judged by its own step alone, while the progress carries over from the row
        // before. Falling from 1 to 0.1 passes 0.5 and then 0.25, hence {1, 0}; staying at 0.1
        // crosses nothing.
        fired.clear();
        goal->SetProgress(progress);
        EXPECT_EQ(fired, expected) << progress;
    }
}

TEST_F(ObjectiveTest, SequentialEventsFireInTurnWhateverTheProgress) {
    const Ref<DataObjective> goal =
        Open(fmt::format("{}, progressType: Sequential, progressEvents: [{{}}, {{}}, {{}}]", counting));
    std::vector<int> fired;
    for (int i = 0; i < 3; ++i)
        goal->progressEvents[i].OnReachedPercentage.AddListener(goal, [&fired, i] { fired.push_back(i); });
    // Five calls on three events wrap round to 0, 1, 2, 0, 1. The repeated 0 and the falling
    // values show that the calls are counted and not the progress.
    for (const float progress : {0.f, 0.f, 1.f, 0.5f, 0.f}) goal->SetProgress(progress);
    EXPECT_EQ(fired, (std::vector{0, 1, 2, 0, 1}));
}

TEST_F(ObjectiveTest, EndsOnceAndScoresItsPointsAndItsProgress) {
    const Ref<DataObjective> goal =
        Open(fmt::format("{}, scoreForProgress: 5, scoreForObjective: 30, "
                         "progressMessage: GUI_Global_StarsReached, "
                         "successMessage: GUI_Global_StarsReached",
                         counting),
             fmt::format("- {{ name: Free, DataObjective: {{ {}, scoreForObjective: 0, "
                         "successMessage: GUI_Global_StarsReached }} }}",
                         counting));
    Follow(goal);
    goal->SetProgress(0.25f);
    goal->SetProgress(0);
    goal->End(true);
    // The second End is refused with an error and must change nothing: the goal stays successful,
    // "ended" is announced once and no points are added.
    goal->End(false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  "Objective Goal is already finished. Don't call End multiple times!")));
    EXPECT_TRUE(goal->IsFinished && goal->IsSuccessfull);
    EXPECT_EQ(told, (std::vector<std::string>{"progress", "progress", "ended"}));
    // Every progress pays, a falling one too.
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), 40);
    EXPECT_TRUE(ScoreSystem::Instance()->HasCompletedObjective());

    // The success texts come a moment later, the progress texts at once; no points, no number.
    Get<DataObjective>("Free").End(true);
    const auto points = [] {
        std::vector<std::string> shown;
        for (const Ref<TextWithScoreFeedbackUI>& text : FindObjectsOfType<TextWithScoreFeedbackUI>())
            shown.push_back(text->scoreText->text);
        // Objects are found in no promised order, so the texts are sorted. As strings, "" comes
        // first and "+30" before "+5".
        std::ranges::sort(shown);
        return shown;
    };
    EXPECT_EQ(points(), (std::vector<std::string>{"+5", "+5"}));
    StepSeconds(1);
    // The empty entry is Free's success text: its objective is worth 0, so the message appears
    // without "+0".
    EXPECT_EQ(points(), (std::vector<std::string>{"", "+30", "+5", "+5"}));
}

TEST_F(ObjectiveTest, WhatAnUnfinishedObjectiveDoesWhenTheLevelFinishes) {
    const std::string tracker = "tracker: { type: PrepareAProductTracker, maxCount: 4 }";
    Open(fmt::format("{}, atLevelEnd: Succeed", counting), fmt::format(R"(
            - {{ name: Fails, DataObjective: {{ {0}, atLevelEnd: Fail }} }}
            - {{ name: Failed, DataObjective: {{ {0}, atLevelEnd: Succeed }} }}
            - {{ name: Unfinished, DataObjective: {{ {0} }} }})",
                                                                       tracker));
    // It is finished before the level is, so its atLevelEnd of Succeed must not turn the failure
    // into a success.
    Get<DataObjective>("Failed").End(false);
    Events().levelFinished.Invoke();
    // Goal and Fails end as their atLevelEnd tells them, Failed keeps its earlier result, and
    // Unfinished, which names no atLevelEnd, is left open.
    for (const auto& [name, finished, success] : {std::tuple{"Goal", true, true},
                                                  {"Fails", true, false},
                                                  {"Failed", true, false},
                                                  {"Unfinished", false, false}}) {
        const DataObjective& goal = Get<DataObjective>(name);
        EXPECT_EQ(goal.IsFinished, finished) << name;
        EXPECT_EQ(goal.IsSuccessfull, success) << name;
    }
}

TEST_F(ObjectiveTest, TheGaugeShowsTheProgressWithinItsArcAndAMarkBetweenEachTwoSteps) {
    const Ref<DataObjective> goal = Open(fmt::format("{}, reverseGauge: true", counting));
    ObjectiveGauge& gauge = *goal->gauge;
    EXPECT_TRUE(gauge.IsVisible());
    // Reversed, no progress is a full gauge, and 0.25 leaves 0.75 of it. Shown takes out the part
    // of the circle that the gauge cannot use.
    EXPECT_FLOAT_EQ(Shown(*goal), 1);
    goal->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(Shown(*goal), 0.75f);
    // Called on the gauge itself, the value is not reversed, only held to 0 and 1. These map to
    // the ends of the arc, 0.845 and 1 - 0.845 = 0.155 of the circle.
    gauge.SetProgress(1.5f);
    EXPECT_FLOAT_EQ(gauge.progressImage->FillAmount(), 0.845f);
    gauge.SetProgress(-1);
    EXPECT_NEAR(gauge.progressImage->FillAmount(), 0.155f, 1e-6);
    EXPECT_EQ(gauge.progressAdditiveImage->FillAmount(), gauge.progressImage->FillAmount());

    std::vector<float> marks;
    for (const Transform* mark : gauge.bracket->Parent()->Children()) {
        if (mark->Name() == "Bracket")
            marks.push_back(glm::degrees(glm::eulerAngles(mark->LocalRotation()).z));
    }
    ASSERT_EQ(marks.size(), 3);
    // The arc starts at 0.155 of a turn, 55.8 degrees, and spans 0.69 of it, 248.4 degrees, so
    // each of the four steps takes 62.1. The marks turn the negative way: the first is at -117.9.
    // The remainder drops whole turns, since an angle of -242.1 may be read back as 117.9.
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(std::remainder(marks[k - 1] + 55.8f + 62.1f * k, 360.f), 0, 0.01f);

    // A single step has nothing to divide, so even the bracket that serves as the model is hidden.
    gauge.GenerateBrackets(1);
    EXPECT_FALSE(gauge.bracket->GetGameObject().IsActiveSelf());
}

TEST_F(ObjectiveTest, TheGaugeOpensItsDescriptionOnPauseAndShowsTheResult) {
    // Written before Open, which starts the shift that reads it. The service lasts 9000 s, so the
    // long waits below cannot run into the end of the level.
    Write("A1.yaml",
          "{ type: LevelBalancing, showShop: false, serviceDuration: 9000000, "
          "objectiveDescription: GUI_Global_StarsReached }");
    const Ref<DataObjective> goal = Open(counting);
    ObjectiveGauge& gauge = *goal->gauge;
    EXPECT_EQ(gauge.objectiveDescription->text, "New star!");
    EXPECT_EQ(gauge.pausedDescription->text, "New star!");
    const auto described = [&] { return Get<CanvasGroup>("Description").alpha; };
    const auto describedInPause = [&] { return Get<CanvasGroup>("PausedDescription").alpha; };
    StepSeconds(1);
    EXPECT_EQ(described(), 1);
    EXPECT_EQ(describedInPause(), 0);
    StepSeconds(10);
    EXPECT_EQ(described(), 0);
    // It unfolds after as long as the shift's opening message lasts, which shows where it lies.
    gauge.ShowDescription();
    StepSeconds(0.5f);
    EXPECT_EQ(described(), 0);
    StepSeconds(0.7f);
    EXPECT_EQ(described(), 1);
    gauge.HideDescription();
    StepSeconds(0.5f);

    // In the pause menu the description takes its other place, also when the first is still out.
    for (const float first : {0.f, 0.5f}) {
        // In the second round the pause comes half a second after ShowDescription, when the
        // description is still on its way, as the reads above at 0.5 s and 1.2 s show. The pause
        // has to stop it, or it would appear behind the menu.
        if (first > 0) gauge.ShowDescription();
        StepSeconds(first);
        Events().pauseClicked.Invoke();
        StepSeconds(0.5f);
        EXPECT_EQ(described(), 0);
        EXPECT_EQ(describedInPause(), 1);
        // One event serves for opening and closing the menu, and the paused flag tells them apart.
        // It is therefore raised before the second click and lowered again before the next round.
        PauseManager::SetIsPaused(true);
        Events().pauseClicked.Invoke();
        StepSeconds(0.5f);
        EXPECT_EQ(describedInPause(), 0);
        PauseManager::SetIsPaused(false);
    }

    // Over an open mini-game, a blocking popup may cover it, and it keeps out of sight.
    EXPECT_TRUE(gauge.UnBlocable());
    Write("Arcade.yaml", "{ type: MiniGame }");
    const auto arcade = Resources::Load<MiniGame>("Arcade");
    Events().aboutToOpenMinigame.Invoke(arcade);
    StepSeconds(0.1f);
    EXPECT_FALSE(gauge.UnBlocable());
    EXPECT_EQ(gauge.GetComponent<CanvasGroup>()->alpha, 0);
    Events().miniGameClosed.Invoke(arcade);
    StepSeconds(0.1f);
    EXPECT_TRUE(gauge.UnBlocable());
    EXPECT_EQ(gauge.GetComponent<CanvasGroup>()->alpha, 1);

    // The result replaces the icons in two stages: the failure sprite is there within half a
    // second, and the icons are gone some seconds later.
    goal->End(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(gauge.resultImage->IsEnabled());
    EXPECT_EQ(gauge.resultImage->sprite, gauge.failureSprite);
    StepSeconds(5);
    EXPECT_FALSE(gauge.iconsGroup->IsActiveSelf());

    Events().levelFinished.Invoke();
    StepSeconds(1);
    // The gauge has closed with the level, and the reference to it now tests false.
    EXPECT_FALSE(goal->gauge);
}

TEST_F(ObjectiveTest, TheDescriptionLiesOverTheFloorsAnchorAsTheCameraMovesAndWithinTheScreen) {
    const Ref<DataObjective> goal =
        Open(counting, "- { name: Wall, position: [2, 9], ObjectiveDescriptionAnchor: }");
    const RectTransform& panel = *goal->gauge->description;
    // Distance in pixels between the panel's middle and the place where the wall is seen. Both are
    // read anew on each call, as the wall and the camera move.
    const auto overWall = [&] {
        const Vector3 wall = Get<Transform>("Wall").Position();
        return distance(ScreenCenter(panel), WorldToScreenPoint(wall, PlaneProj::GetMainCamera()));
    };
    Step();
    EXPECT_LT(overWall(), 0.5f);
    // Moves the camera and not the wall. The panel catches up in the next frame, hence the step
    // before the distance is read.
    Get<Transform>("Rig").SetPosition({1, 5, 0});
    Step();
    EXPECT_LT(overWall(), 0.5f);

    // Off either side of the screen, it stands a margin inside the edge, once unfolded to its width.
    StepSeconds(1.5f);
    for (const float x : {-100.f, 100.f}) {
        Get<Transform>("Wall").SetPosition({x, 9, 0});
        Step();
        // The corners are compared with the screen size directly, so units of this canvas count as
        // pixels.
        const float left = panel.TransformPoint({panel.GetRect().Min(), 0}).x;
        const float right = panel.TransformPoint({panel.GetRect().Max(), 0}).x;
        EXPECT_GT(left, 0) << x;
        EXPECT_LT(right, static_cast<float>(Screen::Size().x)) << x;
        // Whichever edge the panel was pushed to, the nearer gap is the margin. It has to be above
        // 0 and below 30, so a panel that merely stayed in the middle would fail.
        EXPECT_LT(std::min(left, static_cast<float>(Screen::Size().x) - right), 30) << x;
    }
}

TEST_F(ObjectiveTest, FloatingTextsRiseClearOfTheDescriptionWhileItLiesOverTheFloor) {
    const Ref<DataObjective> goal =
        Open(counting, "- { name: Wall, position: [2, 9], ObjectiveDescriptionAnchor: }");
    StepSeconds(1.5f);  // unfolded
    const std::optional<Rect> panel = goal->gauge->DescriptionOnScreen();
    ASSERT_TRUE(panel);
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    // Texts under the middle of the panel rise into it; those just beyond an end that stand aside of one
    // another, towards the middle of the screen, go under it, the long ones furthest.
    const float depth = camera->WorldToViewportPoint(Get<Transform>("Wall").Position()).z;
    for (const float across : {0.5f, 1.1f, 1.2f, 1.3f}) {
        // A share of the panel's width from its left end, so 0.5 is the middle and 1.1 a tenth
        // beyond the right end, 60 pixels below the panel.
        const Vector2 screen(panel->Min().x + across * panel->width, panel->y - 60);
        const Vector3 under = camera->ViewportToWorldPoint(camera->ScreenToViewportPoint({screen, depth}));
        // Two texts at one point have to make way for each other, and the longer one reaches
        // further sideways.
        for (const char* words : {"Quick hands!", "Quick hands, quick feet!"})
            VFXManager::Instance()->CreateGenericTextVFX(words, under);
        StepSeconds(0.5f);  // risen, not yet gone
        const std::vector<Ref<GenericTextFeedbackUI>> texts = FindObjectsOfType<GenericTextFeedbackUI>();
        ASSERT_EQ(texts.size(), 2u) << across;
        for (const Ref<GenericTextFeedbackUI>& text : texts) {
            // Tested letter by letter on the screen, as the box of the whole text may be larger
            // than what is drawn.
            for (const Rect& box : text->text->CharacterBoxes()) {
                const Transform& at = text->text->GetTransform();
                const Rect letter =
                    Rect::FromCorners(WorldToScreenPoint(at.TransformPoint({box.Min(), 0}), camera),
                                      WorldToScreenPoint(at.TransformPoint({box.Max(), 0}), camera));
                EXPECT_FALSE(letter.Overlaps(*panel)) << across << " " << text->text->text;
            }
        }
        // Lets both texts fade out, or the next round would find more than its own two.
        StepSeconds(1);
    }

    // Folded away, it is no longer in the way.
    StepSeconds(static_cast<float>(goal->gauge->descriptionTime) / 1000 + 2);
    EXPECT_FALSE(goal->gauge->DescriptionOnScreen());
}

TEST_F(ObjectiveTest, ALevelThatWasLeftPopsNoGauge) {
    const Ref<DataObjective> goal = Open(counting);
    LevelScheduler::Instance()->Stop();
    const Ref<ObjectiveGauge> popped = goal->gauge;
    // Initialize would pop a gauge in a running level. After Stop it must leave the old one in
    // place and create no second.
    goal->Initialize();
    EXPECT_EQ(goal->gauge, popped);
    EXPECT_EQ(std::ssize(FindObjectsOfType<ObjectiveGauge>()), 1);
}

TEST_F(ObjectiveTest, ALevelLeftBeforeItsObjectiveStartsStartsNoTracker) {
    const Ref<DataObjective> goal =
        Open("tracker: { type: KeepCoolTracker }, delayBeforeStart: 2000, playSoundOnProgress: false");
    // Listening starts before the level is stopped. A running stamina tracker moves its gauge as
    // time passes, so an empty list shows that none was started.
    Follow(goal);
    LevelScheduler::Instance()->Stop();
    StepSeconds(1.5f);
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_FALSE(goal->RunningTracker());
    EXPECT_THAT(FindObjectsOfType<ObjectiveGauge>(), testing::IsEmpty());
}

TEST_F(ObjectiveTest, AnObjectiveWithoutATrackerOrACountOfNothingIsAnError) {
    Open("tracker: { type: GoldHeartsTracker, maxCount: 0 }");
    const std::vector<std::string> errors = TakeErrors();
    // Both errors come from one mistake: the tracker refuses a count of 0, and the objective is
    // then left with none to start.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("maxCount must be at least 1")));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Goal has no tracker to start")));
}

TEST_F(ObjectiveTest, AWorkGaugeFadesInOverItsPointOfTheWorldAndOutAgain) {
    Open(counting);
    const Ref<WorkGauge> gauge = WorkGauge::Create({1, 5, 0});
    // The gauge hangs on a canvas of its own, and it is this canvas that is placed in the world
    // and given the sorting order.
    const Transform& canvas = *gauge->GetTransform().Parent();
    EXPECT_EQ(canvas.GetComponent<Canvas>()->SortingOrder(), 550);
    EXPECT_EQ(Vector2(canvas.Position()), Vector2(1, 5));
    // A reference, so each check below reads the current value.
    const float& alpha = gauge->canvasGroup->alpha;
    EXPECT_EQ(alpha, 0);
    StepSeconds(0.5f);
    // The fade takes a second; the tolerance of 0.06 allows for a few frames.
    EXPECT_NEAR(alpha, 0.5f, 0.06f);
    StepSeconds(0.6f);
    EXPECT_EQ(alpha, 1);
    gauge->SetProgress(0.4f);
    EXPECT_FLOAT_EQ(gauge->progressImage->FillAmount(), 0.4f);

    // Shown again halfway out, it fades in from nothing and stays.
    gauge->Hide(false);
    StepSeconds(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 0.06f);
    gauge->Show();
    EXPECT_EQ(alpha, 0);
    // Longer than the rest of the interrupted fade-out and than the new fade-in. If the old fade
    // still ran, it would switch the object off at its end.
    StepSeconds(1.1f);
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(gauge->GetGameObject().IsActiveSelf());

    gauge->Hide(false);
    StepSeconds(1.1f);
    EXPECT_FALSE(gauge->GetGameObject().IsActiveSelf());
    gauge->Show();
    StepSeconds(0.2f);
    // Hiding at once skips the fade, even in the middle of fading in, and switches the object off
    // without another frame.
    gauge->Hide(true);
    EXPECT_FALSE(gauge->GetGameObject().IsActiveSelf());
}

TEST_F(ObjectiveTest, ThePauseMenuDimsTheGaugeOnlyWhileItChangesSize) {
    const Ref<DataObjective> goal = Open(counting);
    ObjectiveGauge& gauge = *goal->gauge;
    const float& alpha = gauge.GetComponent<CanvasGroup>()->alpha;
    ASSERT_EQ(alpha, 1);
    // Repeating the same size must give the same alpha. If each frame dimmed what the last one
    // left, the value would sink from frame to frame.
    for (int frame = 0; frame < 5; ++frame) {
        Events().pauseMenuChangeSize.Invoke(0.5f);
        Step();
        EXPECT_FLOAT_EQ(alpha, gauge.pauseSizeChangeCurve.Evaluate(0.5f)) << frame;
    }
    Events().pauseMenuChangeSize.Invoke(1);
    Step();
    EXPECT_EQ(alpha, 1);
}

// A blocking popup raises the gauge over those below it, such as a gesture that the pause menu covers.
TEST_F(ObjectiveTest, AWindowBelowNothingButTheGaugeClosesAsTheTopOne) {
    const Ref<DataObjective> goal = Open(counting);
    // Writes a window template under the name, pops it and waits until it has opened. The file has
    // to exist before LoadTemplate looks for it.
    const auto pop = [&](const std::string& name, std::string_view fields) {
        Write(name + ".template.yaml",
              fmt::format("template: Interface/Window\nPopupBaseWindow: {{ {} }}", fields));
        const auto popup = Kvo::PopupManager::PopWindow(
            Resources::LoadTemplate(name)->GetComponent<Kvo::PopupBaseWindow>(), true);
        StepSeconds(0.6f);
        return popup;
    };
    const auto gesture = pop("Gesture", "usesBlocker: false");
    const auto pause = pop("Pause", "");
    pause->Close();
    StepSeconds(0.6f);
    // The pause window lifted the gauge over the gesture, and closing it does not bring the gauge
    // down again. The gesture now lies second, and must still close without a warning.
    ASSERT_EQ(Kvo::PopupManager::Stack().back(), goal->gauge.Get());
    gesture->Close();
    StepSeconds(0.6f);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_EQ(Kvo::PopupManager::Stack(), std::vector<Ref<Kvo::PopupBaseWindow>>{goal->gauge});
}

// The pause menu's shade, and a question's over it, dim the gauge with the rest of the shift.
TEST_F(ObjectiveTest, ThePauseMenusShadeAndAQuestionsOverItCoverTheGauge) {
    const Ref<DataObjective> goal = Open(counting);
    const Transform& gauge = goal->gauge->GetTransform();
    // There is one shade, which moves between siblings as popups come and go, so its index is
    // asked for each time. A later sibling is drawn over an earlier one.
    const auto shade = [] { return Kvo::PopupManager::GetBlocker()->GetTransform().SiblingIndex(); };
    Events().pauseClicked.Invoke();
    StepSeconds(0.5f);
    const Ref<Kvo::PopupBaseWindow> menu = Kvo::PopupManager::Stack().back();
    ASSERT_TRUE(PauseManager::IsPaused());
    EXPECT_LT(gauge.SiblingIndex(), shade());
    EXPECT_LT(shade(), menu->GetTransform().SiblingIndex());

    Write("Question.template.yaml", "template: Interface/Window");
    const auto question = Kvo::PopupManager::PopWindow(
        Resources::LoadTemplate("Question")->GetComponent<Kvo::PopupBaseWindow>(), true);
    StepSeconds(0.5f);
    // The shade has moved up to lie under the question, and must still be above the gauge.
    EXPECT_LT(gauge.SiblingIndex(), shade());
    EXPECT_LT(shade(), question->GetTransform().SiblingIndex());
    question->Close();
    StepSeconds(0.6f);
    menu->Close();
    StepSeconds(0.6f);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
