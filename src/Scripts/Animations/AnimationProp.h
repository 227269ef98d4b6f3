#pragma once

#include <vector>

#include "Framework/Prelude.h"

class Character;

/// How an animation gets hold of a hand prop and lets go of it. In data, the template's path will do.
struct AnimationPropsSettings {
    static void Describe(Schema<AnimationPropsSettings>& schema);

    bool HasTimings() const { return propShowTime > 0 || propReleaseTime > 0; }

    Ref<GameObject> propTemplate;        // props are told apart by this
    bool pickupExistingOne = false;      // takes one from the ground or from someone else
    bool lockOnCharacter = false;        // nobody else can pick it up
    bool characterShouldHaveIt = false;  // uses the one that the person holds already, or none
    bool keepInSceneAfterRelease = false;
    bool releasePropAtEnd = true;
    int propShowTime = 0;  // level ms from the start of the animation, like the next
    int propReleaseTime = 0;
    bool rightHand = true;
};

void Read(const DataNode& node, AnimationPropsSettings& settings, const ReadContext& context);

/// Marks an object as a hand prop. The manager adds it.
class AnimationProp : public Component {
public:
    /// Leaves it where it is, in nobody's hand.
    void Drop();

    Ref<GameObject> propTemplate;
    Ref<Character> carrier;
    bool locked = false;
};

/// Knows every prop of the level, and keeps those that were released for the next use. Clearing the level
/// destroys them all.
namespace AnimationsPropsManager {

AnimationProp& CreateProp(Ref<GameObject> propTemplate);

/// If there is none to pick up, logs an error and makes one.
AnimationProp& GetProp(Ref<GameObject> propTemplate, bool pickupExistingOne);
void ReleaseProp(Ref<AnimationProp> prop);
void DestroyList(std::vector<Ref<AnimationProp>>& props);
void DestroyAll();

}  // namespace AnimationsPropsManager

// TODO(cinematics): CineCharacterPropsTrack, bound to a CharacterBehaviour, with its clip, behaviour
// (leftHandProp, rightHandProp) and mixer. Each frame the mixer shows, under the rig's leftHand and
// rightHand, the props of the last input at weight 1, keeping those already shown; with no such input it
// destroys them at once, and also on cinematicSkipped.
