#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/ClipTrack.h"
#include "Engine/Assets/Asset.h"

namespace Engine {

/// A stretch of movement for an object and those below it: tracks that drive fields, and events that
/// call methods. It names its targets, so it serves any hierarchy that has them. Times are seconds.
class AnimationClip : public Asset {
public:
    struct Event {
        float time;
        DataNode call;
    };

    static void Describe(Schema<AnimationClip>& schema);

    float Length() const { return style.length; }
    bool IsLooping() const { return style.loop; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }
    const std::vector<Event>& Events() const { return events; }

    /// Where the clip stands after playing for that long: it comes round, or stops at either end.
    float TimeAfter(double played) const;

private:
    void OnLoaded(const DataNode& source) override;
    void MeasureLength();
    void AddOtherSide();

    std::optional<float> length;  // by default, up to the last key or event
    bool loop = false;
    Ease ease = Ease::Smooth;
    bool relative = false;
    bool mirror = false;
    std::optional<float> otherSide;  // the share of the length by which it follows the side that is written
    DataNode writtenTracks;
    DataNode writtenEvents;

    ClipTrack::Style style;
    std::vector<ClipTrack> tracks;
    std::vector<Event> events;
};

}  // namespace Engine
