/*
 * Reads written keys into rising order and gives smooth lines their tangents. ReadKeys settles
 * times and eases but only points at the value nodes, so the caller must read the values while
 * those nodes still exist. SmoothKeys works on finished keys, which must already be sorted by
 * time.
 */
#include "Engine/Animation/Keys.h"

#include "Engine/Assets/Codec.h"

namespace Engine {
namespace {

/// The harmonic mean of two slopes, and level where they disagree.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 6 / 4 = 1.5. Opposite or zero slopes give 0, which also keeps the
    // divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vector4 SlopeBetween(Vector4 before, Vector4 after) {
    for (int i = 0; i < 4; ++i) before[i] = SlopeBetween(before[i], after[i]);
    return before;
}

WrittenKey ReadKey(const DataNode& entry, float length, Ease ease) {
    std::string_view time = entry.Key();
    if (const auto blank = time.find(' '); blank != std::string_view::npos) {
        ease = ReadAs<Ease>(entry.Piece(time.substr(blank + 1)));
        time = time.substr(0, blank);
    }
    // With a length of 2, "50%" becomes 50 / 100 * 2 = 1.
    if (!time.ends_with('%')) return {ReadAs<float>(entry.Piece(time)), ease, &entry};
    time.remove_suffix(1);
    return {ReadAs<float>(entry.Piece(time)) / 100 * length, ease, &entry};
}

}  // namespace

template <class Value>
void SmoothKeys(std::vector<TimedValue<Value>>& keys, KeyEnds ends) {
    if (keys.size() < 2) return;
    const auto slopeAfter = [&](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Keys at the same time have no span to divide by, so the jump between them counts as
        // level.
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : Value(0);
    };
    const auto tilt = [](TimedValue<Value>& key, Value slope) { key.inTangent = key.outTangent = slope; };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        tilt(keys[i], SlopeBetween(slopeAfter(i - 1), slopeAfter(i)));

    Value first = ends == KeyEnds::Still ? Value(0) : slopeAfter(0);
    Value last = ends == KeyEnds::Still ? Value(0) : slopeAfter(keys.size() - 2);
    // The end runs on into the start, so both take one slope, as if they were a single inner key.
    if (ends == KeyEnds::Joined) first = last = SlopeBetween(last, first);
    tilt(keys.front(), first);
    tilt(keys.back(), last);
}

// The template's body is visible only here, so each value type needs its own line.
template void SmoothKeys(std::vector<TimedValue<float>>&, KeyEnds);
template void SmoothKeys(std::vector<TimedValue<Vector4>>&, KeyEnds);

std::vector<WrittenKey> ReadKeys(const DataNode& node, float length, Ease ease) {
    std::vector<WrittenKey> keys;
    if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) keys.push_back(ReadKey(entry, length, ease));
        // Stable, so keys that share a time keep their order and the last of them is where the
        // next stretch starts.
        std::ranges::stable_sort(keys, {}, &WrittenKey::time);
    } else if (node.IsList()) {
        // Five items over a length of 2 make 4 stretches, with times 0, 0.5, 1, 1.5 and 2. The
        // minimum of 1 puts a lone item at 0 instead of dividing by zero.
        const float stretches = std::max(static_cast<float>(node.Items().size()) - 1, 1.f);
        for (const DataNode& item : node.Items())
            keys.push_back({static_cast<float>(keys.size()) / stretches * length, ease, &item});
    } else {
        keys.push_back({0, ease, &node});
    }
    if (keys.empty()) node.Fail("expected at least one key");
    return keys;
}

}  // namespace Engine
