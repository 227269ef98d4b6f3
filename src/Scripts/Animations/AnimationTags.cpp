/*
 * Registers the two tag assets and names their fields for the data schema. The groups and the
 * tagged clips are described separately, as the assets hold them as lists of their own types.
 */
#include "Scripts/Animations/AnimationTags.h"

ENGINE_REGISTER(AnimationTagList);
ENGINE_REGISTER(AnimationsManifest);

void AnimationTagList::AnimationTagGroup::Describe(Schema<AnimationTagGroup>& schema) {
    schema.Field("groupName", &AnimationTagGroup::groupName).Field("tags", &AnimationTagGroup::tags);
}

void AnimationTagList::Describe(Schema<AnimationTagList>& schema) {
    schema.Field("tagGroups", &AnimationTagList::tagGroups);
}

void AnimationsManifest::TaggedAnimation::Describe(Schema<TaggedAnimation>& schema) {
    schema.Field("clip", &TaggedAnimation::clip).Field("tags", &TaggedAnimation::tags);
}

AnimationsManifest::TaggedAnimation::TaggedAnimation(AssetPtr<AnimationClip> clip, std::string tag)
    : clip(std::move(clip)) {
    // An empty tag is left out, so the clip has no tags rather than one without text.
    if (!tag.empty()) tags.push_back(std::move(tag));
}

void AnimationsManifest::Describe(Schema<AnimationsManifest>& schema) {
    schema.Field("animations", &AnimationsManifest::animations);
}
