/*
 * Declares two singleton assets: one lists the known tags in named groups, the other gives clips
 * their tags. They are linked only by the text of a tag, and nothing here checks that a clip's tag
 * occurs in a group.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Framework/Core/AssetSingleton.h"

/// The tags that designers sort clips by. The game itself never reads them.
class AnimationTagList : public Kvo::AssetSingleton<AnimationTagList> {
public:
    struct AnimationTagGroup {
        static void Describe(Schema<AnimationTagGroup>& schema);

        std::string groupName;
        std::vector<std::string> tags;
    };

    static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"AnimationParameters"};
    static void Describe(Schema<AnimationTagList>& schema);

    std::vector<AnimationTagGroup> tagGroups;
};

/// Which clips have which tags.
class AnimationsManifest : public Kvo::AssetSingleton<AnimationsManifest> {
public:
    struct TaggedAnimation {
        static void Describe(Schema<TaggedAnimation>& schema);

        // Has to be asked for, since the constructor below would otherwise suppress it, and an
        // entry could not be made without a clip.
        TaggedAnimation() = default;
        TaggedAnimation(AssetPtr<AnimationClip> clip, std::string tag);

        AssetPtr<AnimationClip> clip;
        std::vector<std::string> tags;
    };

    static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"AnimationParameters"};
    static void Describe(Schema<AnimationsManifest>& schema);

    // A plain list, so nothing here keeps a clip from having two entries.
    std::vector<TaggedAnimation> animations;
};
