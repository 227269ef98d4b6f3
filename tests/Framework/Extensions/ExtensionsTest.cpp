/*
 * Checks the framework's small helpers for angles, hierarchies, text, colours, rectangles,
 * reflection and resource paths. They are mostly free functions called with fixed values, so the
 * expected results show their rounding, their order and what they do with input that does not fit.
 * Only the tests of reflection and resource loading need a probe or a file.
 */
#include <numbers>

#include "Framework/Core/ResourceReference.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Extensions/ColorExtensions.h"
#include "Framework/Extensions/RectExtensions.h"
#include "Framework/Extensions/ReflectionExtensions.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/Extensions/TransformExtensions.h"
#include "Framework/Extensions/VectorExtensions.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Kvo {
namespace {

using testing::ElementsAre;

class Extensions : public EngineTest {};

TEST_F(Extensions, AnAngleIsSignedByWhichWayItTurns) {
    // The angle is in radians, and the order of the arguments decides its sign.
    EXPECT_FLOAT_EQ(RealAngle(Axis::right, Axis::forward), -std::numbers::pi_v<float> / 2);
}

TEST_F(Extensions, ARotationComesBackFromItsMatrixHalfTurnsToo) {
    // The scalar part comes first, so 0 means a half turn, where the axis can't be had by dividing
    // by it. The axes differ in signs, zeros and largest component; 3.1 is just short of a half
    // turn.
    const Quaternion rotations[] = {Quaternion(0, Normalized(Vector3(1, -1, 0))),
                                    Quaternion(0, Normalized(Vector3(0, 2, -3))),
                                    Quaternion(0, Normalized(Vector3(-1, 0, 1))),
                                    Quaternion(0, Normalized(Vector3(1, -2, -3))),
                                    glm::angleAxis(3.1f, Normalized(Vector3(-1, 1, 0))),
                                    glm::angleAxis(2.f, Normalized(Vector3(1, -2, 3))),
                                    glm::angleAxis(-0.1f, Axis::forward),
                                    Quaternion(1, 0, 0, 0)};
    for (const Quaternion& rotation : rotations) {
        const Quaternion found = Rotation(glm::mat4_cast(rotation));
        EXPECT_GE(found.w, 0);
        // A quaternion and its negative are the same rotation, so the product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(found, rotation)), 1, 1e-5)
            << rotation.x << " " << rotation.y << " " << rotation.z;
    }
}

TEST_F(Extensions, TheRecursiveSearchPrefersLaterChildren) {
    LoadScene("- { name: Root, children: [{ name: Hand }, { name: Arm, children: [{ name: Hand }] }] }");
    // Arm comes after the first Hand and is searched before it, so the deeper Hand is found.
    EXPECT_EQ(HierarchyPath(FindRecursive(Get<Transform>("Root"), "Hand"), false), "Root/Arm/Hand");
}

TEST_F(Extensions, SmallConversionsRoundAsPromised) {
    EXPECT_EQ(InYellow("x"), "<color=#FFEB04FF>x</color>");
    // The percentage is cut off, not rounded: 0.756 gives 75. In the colour below, 0.5 of 255 is
    // 127.5 and rounds up to 128, which is 80 in hexadecimal.
    EXPECT_EQ(InSizeRatio("x", 0.756f), "<size=75%>x</size>");
    EXPECT_EQ(ToHex(Color{1, 0.5f, 0}), "0xFF8000");
    // The weights 1 and 3 share the width of 100 as 25 and 75, and the second part starts at 10 +
    // 25.
    EXPECT_THAT(HorizontalSplit({10, 0, 100, 5}, std::array{1.f, 3.f}),
                ElementsAre(Rect{10, 0, 25, 5}, Rect{35, 0, 75, 5}));
    const std::vector list{4, 5, 6};
    // Index 5 wraps round the three elements to 2; a negative index throws instead.
    EXPECT_EQ(Core::Modulo(list, 5), 6);
    EXPECT_THROW(Core::Modulo(list, -1), std::out_of_range);
}

TEST_F(Extensions, MembersAreReachedByName) {
    Probe& probe = Probe::Make("A");
    Probe::TakeJournal();
    // The journal shows A.Disable, so the change takes effect as a real switch and not as a bare
    // write.
    SetValue(*GetMember(TypeOf<Probe>(), "enabled"), probe, false);
    ReflectionInvoke<void>(probe, "Say", std::string("hello"));
    EXPECT_EQ(ReflectionInvoke<int>(probe, "Shout"), 0);
    // A method that does not fit the requested type gives an empty delegate.
    EXPECT_FALSE(MakeDelegate<int>(*TypeOf<Probe>().FindMethod("Say"), probe));
    EXPECT_EQ(Probe::TakeJournal(), "A.Disable A.hello");
    static_assert(DerivesFrom<std::vector<int>, std::vector>() && !DerivesFrom<std::string, std::vector>());
}

TEST_F(Extensions, AResourceReferenceLoadsOnFirstUseAndTriesAgain) {
    ResourceReference<Material> reference;
    // An empty path is simply no resource: it adds no error to the one expected below.
    EXPECT_FALSE(reference);
    reference.path = "Looks/Gloss";
    EXPECT_FALSE(reference.Value());
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find resource of type Material at Looks/Gloss"));
    Write("Looks/Gloss.yaml", "type: Material");
    EXPECT_EQ(reference.Value()->Name(), reference.name());
}

TEST_F(Extensions, AResourceIsNamedByTheEndOfItsPath) {
    // The name runs from the last slash to the first dot after it, so star.png.bytes gives star.
    const std::pair<const char*, const char*> names[] = {
        {"", "null"}, {"UI/Icons/star.png.bytes", "star"}, {"Props/Cup.small", "Cup"}, {"Cup", "Cup"}};
    for (const auto& [path, name] : names) {
        ResourceReference<Material> reference;
        reference.path = path;
        EXPECT_EQ(reference.name(), name);
    }
    // The result starts after the last Resources folder and loses only its last extension:
    // Box.tar.gz becomes Box.tar. Without such a folder the whole path stays.
    const std::pair<const char*, const char*> relative[] = {
        {"Assets/Art/Resources/Popups/Dialog.asset", "Popups/Dialog"},
        {"Resources/A.b", "A"},
        {"Resources/Old/Resources/New/Box.tar.gz", "New/Box.tar"},
        {"Art/Box.svg", "Art/Box"},
        {"Art/Box", "Art/Box"},
    };
    for (const auto& [full, path] : relative)
        EXPECT_EQ(BaseResourceReference::ResourcesRelativePath(full), path);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Kvo
