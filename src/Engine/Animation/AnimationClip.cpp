/*
 * Turns a clip as it is written into the tracks and events that an animator plays. OnLoaded
 * settles the length first, because reading events and shifting the twins of tracks depend on it.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(AnimationClip);

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("relative", &AnimationClip::relative)
        .Field("mirror", &AnimationClip::mirror)
        .Field("otherSide", &AnimationClip::otherSide)
        .Field("tracks", &AnimationClip::writtenTracks)
        .Field("events", &AnimationClip::writtenEvents);
}

float AnimationClip::TimeAfter(double played) const {
    // A length of 0 is caught here because the line below would divide by it.
    if (!loop || Length() == 0) return std::clamp(static_cast<float>(played), 0.f, Length());
    // Rounding down also brings negative times round: with a length of 2, -0.5 becomes -0.5 + 2 =
    // 1.5. The sum is done in double, so a long-running loop keeps its precision.
    return static_cast<float>(played - Length() * std::floor(played / Length()));
}

void AnimationClip::OnLoaded(const DataNode& source) {
    if (length.value_or(0) < 0) source.Fail("a length can't be negative");
    style = {length.value_or(0), loop, ease, relative};
    if (!length) MeasureLength();
    // Events are fired lap by lap, which a shorter loop would never finish counting.
    if (loop && style.length > 0 && style.length < 1e-3f)
        source.Fail("a loop must last at least a millisecond");

    for (const DataNode& entry : writtenTracks.Entries()) {
        if (entry.IsNull()) continue;  // taken out of the clip that this one extends
        SkipOnError([&] {
            const ClipTrack track(entry, style);
            tracks.push_back(mirror ? track.Mirrored(0) : track);
        });
    }
    if (otherSide) AddOtherSide();

    if (writtenEvents.Entries().empty()) return;
    for (const WrittenKey& key : ReadKeys(writtenEvents, Length(), ease)) {
        if (key.time < 0 || key.time > Length()) key.value->Fail("this event lies outside the clip");
        // A list under one key gives several events at the same time, kept in the order of the
        // list.
        for (const DataNode& call : key.value->IsList() ? key.value->Items() : std::vector{*key.value})
            events.push_back({key.time, call});
    }
}

void AnimationClip::MeasureLength() {
    const auto reach = [this](const DataNode& keys) {
        // Only a map states its own times. Keys written as a list are spread over the length, so
        // they can't help to find it.
        if (!keys.IsMap() || keys.Entries().empty()) return;
        style.length = std::max(style.length, ReadKeys(keys, 0, ease).back().time);
    };
    for (const DataNode& entry : writtenTracks.Entries()) reach(entry);
    reach(writtenEvents);
}

/// Gives each track of a left or a right limb a twin, unless the other limb has a track of its own.
void AnimationClip::AddOtherSide() {
    // The loop runs over a copy, since push_back may move the tracks and the twins must not get
    // twins themselves. With otherSide 0.5 and a length of 2, a twin is shifted by 1 second.
    for (const ClipTrack& track : std::vector(tracks)) {
        const ClipTrack twin = track.Mirrored(*otherSide * Length());
        if (std::ranges::none_of(tracks, [&](const ClipTrack& other) { return other.Overlaps(twin); }))
            tracks.push_back(twin);
    }
}

}  // namespace Engine
