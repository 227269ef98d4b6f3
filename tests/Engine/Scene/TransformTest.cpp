/*
 * Checks how world and local placement follow from one another when parents move or change, for
 * plain transforms and for rectangles. Each test loads a small hierarchy, changes a parent and
 * reads the child without stepping a frame, so the values must be worked out on demand.
 */
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Scene/RectTransform.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

class Transforms : public EngineTest {};

TEST_F(Transforms, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    LoadScene(R"(
- { name: Parent, position: [10, 0], rotation: 90, scale: 2 }
- { name: Child, position: [10, 4] }
)");
    auto& parent = Get<Transform>("Parent");
    auto& child = Get<Transform>("Child");
    // The child stands (0, 4) from the parent. Turning that back by 90 degrees gives (4, 0), and
    // dividing by the scale of 2 gives (2, 0). Its local scale is halved likewise, so its world
    // scale stays 1.
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(2, 0, 0)), 1e-5);
    EXPECT_EQ(child.LossyScale(), Vector3(1));

    parent.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vector3(0, 4, 0)), 1e-5);
    // A transform cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    // Keeping the local placement turns the local (2, 0, 0) into the world position.
    child.SetParent(nullptr, Keep::Local);
    EXPECT_LT(glm::distance(child.Position(), Vector3(2, 0, 0)), 1e-5);
}

TEST_F(Transforms, ChildrenFollowAMoveAfterTheirParentWasSetToWhereItStood) {
    LoadScene(R"(
- { name: Parent, position: [10, 0], children: [{ name: Child, position: [1, 2] }] }
)");
    auto& parent = Get<Transform>("Parent");
    const auto& child = Get<Transform>("Child");
    // The moves build on one another, so their order matters. Each change comes right after a
    // write of the value already there. With the parent at (0, 5), the child's (1, 2) doubles to
    // (2, 4) and lands at (2, 9); turned by 90 degrees it is (-4, 2), which lands at (-4, 7).
    const std::vector<std::pair<std::function<void()>, Vector3>> moves = {
        {[&] { parent.SetLocalPosition({10, 0, 0}); }, {11, 2, 0}},
        {[&] { parent.SetLocalPosition({0, 5, 0}); }, {1, 7, 0}},
        {[&] { parent.SetLocalScale({1, 1, 1}); }, {1, 7, 0}},
        {[&] { parent.SetLocalScale({2, 2, 2}); }, {2, 9, 0}},
        {[&] { parent.SetLocalEulerAngles({}); }, {2, 9, 0}},
        {[&] { parent.SetLocalEulerAngles({0, 0, 90}); }, {-4, 7, 0}},
        {[&] { parent.SetPosition({0, 5, 0}); }, {-4, 7, 0}},
    };
    // Each reading works the child's matrix out, so that a move left unnoticed would show in the next.
    EXPECT_EQ(child.Position(), Vector3(11, 2, 0));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        moves[i].first();
        EXPECT_LT(glm::distance(child.Position(), moves[i].second), 1e-5) << "move " << i;
    }
}

TEST_F(Transforms, RectanglesFollowTheirParentsAtOnce) {
    Write("Badge.template.yaml",
          "rect: { anchor: [1, 1], pivot: [1, 1], position: [-5, -5], size: [20, 10] }");
    LoadScene(R"(
- name: Screen
  rect: { size: [200, 100] }
  children: [{ name: Panel, rect: { inset: 10 } }]
)");
    const auto badge = Instantiate(*Resources::LoadTemplate("Badge"), Get<Transform>("Panel"));
    const auto& rect = *badge->GetComponent<RectTransform>();
    // Screen is centred on the origin, so Panel's top right corner is at (100 - 10, 50 - 10) =
    // (90, 40). The badge's is 5 further in at (85, 35), and its size of 20 by 10 puts the lower
    // left at (65, 25).
    EXPECT_EQ(rect.WorldCorners()[0], Vector3(65, 25, 0));
    Get<RectTransform>("Screen").SetSize({400, 300});
    // With the larger screen the same sum gives (200 - 15, 150 - 15) for the top right corner.
    EXPECT_EQ(rect.WorldCorners()[2], Vector3(185, 135, 0));
}

}  // namespace
}  // namespace Engine
