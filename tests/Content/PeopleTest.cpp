/*
 * Checks the people in the built data folder: how many triangles they take as a camera sees them,
 * and which clip their animator controllers choose. The animation tests set parameters by hand,
 * step time and read the current clip's name.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Figures/Figure.h"
#include "Engine/Figures/FigureMesh.h"
#include "Engine/Rendering/Camera.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

class People : public EngineTest {
protected:
    People() : EngineTest({Built("data")}) {}

    /// Only the model, so that no actor has a say in the parameters.
    static Animator& AnimatorOf(std::string_view person) {
        return *Instantiate(*Resources::LoadTemplate(person)->GetComponentInChildren<Animator>());
    }

    std::string ClipAfter(Animator& animator, float seconds) {
        StepSeconds(seconds);
        return animator.CurrentClip()->Name();
    }
};

TEST_F(People, KeepNearTheirShareOfTriangles) {
    Scenes::Load("People/Sheets/Kinds");
    FigureMesh mesh;
    int people = 0;
    std::size_t total = 0;
    for (const Ref<Figure>& figure : FindObjectsOfType<Figure>()) {
        if (!figure->IsSeenBy(Get<Camera>("Camera"))) continue;
        mesh.Build(*figure, Get<Camera>("Camera"));
        EXPECT_LT(mesh.indices.size() / 3, 1500) << figure->Name();
        total += mesh.indices.size() / 3;
        ++people;
    }
    // Ends the test when no figure was in view, before the division by their number.
    ASSERT_GT(people, 0);
    EXPECT_LT(total / people, 1350);
}

TEST_F(People, APassengerShowsWhatMattersMost) {
    Animator& animator = AnimatorOf("People/Kinds/Granny");
    // The changes add up, as no parameter is reset between rows. Setting run back to 0 gives
    // HandUp because handUp is still 1, and clearing that gives Furious because angriness is still
    // 2.
    const std::tuple<const char*, float, const char*> changes[] = {
        {"idleIndex", 2, "IdleRocking"},
        {"angriness", 1, "Impatient"},
        {"sit", 1, "SitImpatient"},
        {"angriness", 2, "SitFurious"},
        {"handUp", 1, "SitHandUp"},
        {"sit", 0, "HandUp"},
        {"run", 1, "Run"},
        {"luggage", 1, "RunWithLuggage"},
        {"run", 0, "HandUp"},
        {"handUp", 0, "Furious"},
    };
    for (const auto& [parameter, value, clip] : changes) {
        animator.SetFloat(parameter, value);
        EXPECT_EQ(ClipAfter(animator, 0.05f), clip);
        // One more frame must keep the clip; two states whose conditions both hold would swap
        // here.
        EXPECT_EQ(ClipAfter(animator, frameTime), clip) << "two states take turns";
    }
}

TEST_F(People, TheHeroineChecksOutErrsAndCheers) {
    Animator& animator = AnimatorOf("People/Tilda");
    animator.SetFloat("leftRight", -1);
    animator.SetBool("checkout", true);
    EXPECT_EQ(ClipAfter(animator, 0.1f), "CheckoutLeft");
    animator.SetBool("checkout", false);
    animator.SetTrigger("mistake");
    EXPECT_EQ(ClipAfter(animator, 0.5f), "Mistake");
    // The trigger is used up, so Mistake goes back to Idle by itself once it has played.
    EXPECT_EQ(ClipAfter(animator, 1), "Idle");

    animator.SetController(Resources::Load<AnimatorController>("People/Controllers/Result"));
    animator.SetBool("victory", true);
    animator.SetTrigger("levelFinished");
    EXPECT_EQ(ClipAfter(animator, 0.1f), "Counting");
    animator.SetTrigger("resultFinished");
    EXPECT_EQ(ClipAfter(animator, 0.1f), "Victory");
}

}  // namespace
}  // namespace Engine
