/*
 * Reads one animated field from data into timed keys, and evaluates them. The constructor takes
 * the entry's key apart to find the object, field, channel and mode, then reads the values, closes
 * the loop if there is one, and smooths the keys last. Every value travels as a Vector4, with
 * `channels` telling which components the track drives; a value that can't be put into numbers is
 * stored in `wholes` and keyed by its index. Evaluate gives the track's own value, and Apply
 * combines it with the one below.
 */
#include "Engine/Animation/ClipTrack.h"

#include <cctype>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine {
namespace {

using Motion = FieldInfo::Motion;

bool CutSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// Whose field is meant when a track names no type.
const TypeInfo& ImpliedType(std::string_view field) {
    if (TypeOf<Transform>().FindField(field)) return TypeOf<Transform>();
    return TypeOf<GameObject>().FindField(field) ? TypeOf<GameObject>() : TypeOf<RectTransform>();
}

bool IsPlacement(const TypeInfo& type) {
    return &type == &TypeOf<Transform>() || &type == &TypeOf<RectTransform>();
}

// Tells a single value such as [0, 1, 0] from a list of keys, judging by the first item alone.
bool IsListOfNumbers(const DataNode& node) {
    if (!node.IsList() || node.Items().empty() || !node.Items()[0].IsScalar()) return false;
    const auto first = static_cast<unsigned char>(node.Items()[0].Text()[0]);
    return first != '#' && !std::isalpha(first);
}

// Swaps in one pass, so that a "Left" just turned into "Right" isn't turned back:
// "LeftArm/RightHand" becomes "RightArm/LeftHand". Case matters, and all else is copied as it is.
std::string SwapSides(std::string_view path) {
    std::string swapped;
    while (!path.empty()) {
        const bool left = path.starts_with("Left");
        const bool right = path.starts_with("Right");
        swapped += left ? "Right" : right ? "Left" : path.substr(0, 1);
        path.remove_prefix(left ? 4 : right ? 5 : 1);
    }
    return swapped;
}

}  // namespace

ClipTrack::ClipTrack(const DataNode& entry, const Style& style) : source(entry.Piece(entry.Key())) {
    std::string_view target = entry.Key();
    // Suffixes come off from the end inward: "Arm:rotation.x+ optional" first loses " optional",
    // then "+", and leaves "Arm:rotation.x" for ReadTarget.
    optional = CutSuffix(target, " optional");
    if (CutSuffix(target, "+")) mode = Mode::Add;
    if (CutSuffix(target, "*")) mode = Mode::Multiply;
    const int channel = ReadTarget(target);
    if (IsStepped() && mode != Mode::Set) entry.Fail("'" + field->name + "' can't be added to or multiplied");
    // An explicit "+" or "*" has already changed the mode and wins over the clip's relative style.
    if (style.relative && mode == Mode::Set && IsPlacement(*type))
        mode = field->name == "scale" ? Mode::Multiply : Mode::Add;

    // The whole entry as one key at time 0. It stands for a list of numbers given to a field of
    // several channels: `position: [0, 1, 0]` is one constant, while `position.y: [0, 1, 0]` goes
    // to ReadKeys.
    std::vector<WrittenKey> written{{0, style.ease, &entry}};
    if (channel >= 0 || field->channels <= 1 || !IsListOfNumbers(entry)) {
        // In a list of things to show in turn, the last needs its share of the time too.
        const float share =
            IsStepped() && entry.IsList() ? 1 - 1.f / std::max<float>(entry.Items().size(), 1) : 1;
        written = ReadKeys(entry, style.length * share, style.ease);
    }
    if (written.size() > 1 && style.length == 0) entry.Fail("the clip needs a length to spread these over");
    // One at a time and in order, since ReadValue fills gaps from the key before.
    for (const WrittenKey& key : written) {
        keys.push_back({.time = key.time,
                        .value = ReadValue(*key.value, channel),
                        .ease = IsStepped() ? Ease::Step : key.ease});
    }

    // Repeats the first key one period later, so that the end runs into the start: keys at 0 and
    // 0.5 in a loop of 1 second get a third at 1. A last key that already reaches that time makes
    // it needless.
    if (style.loop && keys.size() > 1) {
        period = style.length;
        if (keys.back().time < keys.front().time + period)
            keys.emplace_back(TimedValue(keys.front())).time += period;
    }
    // Must follow the closing key, which takes part in the smoothing.
    SmoothKeys(keys, style.loop ? KeyEnds::Joined : KeyEnds::Still);
}

int ClipTrack::ReadTarget(std::string_view target) {
    if (const auto colon = target.rfind(':'); colon != std::string_view::npos) {
        path = target.substr(0, colon);
        target.remove_prefix(colon + 1);
    }
    int channel = -1;
    for (int i = 0; i < 8 && channel < 0; ++i) {
        // Both spellings share an index: ".y" and ".g" are channel 1, ".w" and ".a" channel 3. The
        // loop stops at the first match, so one suffix at most is cut.
        if (CutSuffix(target, std::string{'.', "xyzwrgba"[i]})) channel = i % 4;
    }
    // With the channel gone, the last dot parts the type from the field, as in
    // "Transform.rotation".
    const auto dot = target.rfind('.');
    const bool typed = dot != std::string_view::npos;
    type = typed ? &TypeInfo::Require(target.substr(0, dot), source) : &ImpliedType(target);
    field = &type->RequireField(typed ? target.substr(dot + 1) : target, source);

    if (field->motion == Motion::None) source.Fail("no clip can drive '" + field->name + "'");
    // A rotation is keyed by three angles, whatever number of channels its field has.
    if (channel >= (field->motion == Motion::Rotation ? 3 : field->channels))
        source.Fail("'" + field->name + "' has no such channel");
    if (path.empty() && type == &TypeOf<GameObject>() && field->name == "active")
        source.Fail("a clip can't switch the object that plays it: call GameObject.SetActive from an event");
    return channel;
}

/// Also notes which channels the value speaks of.
Vector4 ClipTrack::ReadValue(const DataNode& node, int channel) {
    // What a key leaves out comes from the key before. The first key starts from 1 where values
    // are factors, and otherwise from 0.
    Vector4 value =
        keys.empty() ? Vector4(mode == Mode::Multiply || field->name == "scale") : keys.back().value;
    const bool rotation = field->motion == Motion::Rotation;
    // A single number for a rotation turns about z.
    if (rotation && channel < 0 && node.IsScalar()) channel = 2;
    if (channel >= 0) {
        channels[channel] = true;
        value[channel] = ReadAs<float>(node);
        return value;
    }

    // A list of two marks x and y, a scalar all four. Marks add up over the keys, so one longer
    // list widens the whole track.
    for (std::size_t i = 0; i < 4; ++i) channels[i] |= !node.IsList() || i < node.Items().size();
    if (rotation) return {ReadAs<Vector3>(node), 0};
    if (field->motion != Motion::Swap) return field->readChannels(node, value);
    wholes.push_back(field->readWhole(node));
    // IsStepped gives such keys Ease::Step, as a blend of two indices would mean nothing.
    return Vector4(static_cast<float>(wholes.size() - 1));
}

ClipTrack ClipTrack::Mirrored(float delay) const {
    // Mirrors across the plane x = 0: positions change sign in x, rotations in y and z. Factors
    // have no side and stay as they are.
    Vector4 flip(1);
    if (IsPlacement(*type) && mode != Mode::Multiply) {
        if (field->name == "position" || field->name == "anchoredPosition") flip.x = -1;
        if (field->name == "rotation") flip.y = flip.z = -1;
    }
    ClipTrack mirrored = *this;
    mirrored.path = SwapSides(path);
    // Tangents flip along with the values, or the curve would bend the wrong way between keys.
    for (TimedValue<Vector4>& key : mirrored.keys)
        key = {key.time + delay, key.value * flip, key.inTangent * flip, key.outTangent * flip, key.ease};
    return mirrored;
}

bool ClipTrack::IsStepped() const {
    return field->motion == Motion::Step || field->motion == Motion::Swap;
}

bool ClipTrack::Overlaps(const ClipTrack& other) const {
    // Tracks for x and y of the same field don't overlap; one for the whole field overlaps with
    // both.
    return path == other.path && field == other.field && glm::any(channels && other.channels);
}

Vector4 ClipTrack::Evaluate(float time) const {
    // Wraps into the period that begins at the first key, not at 0, since a mirrored track may
    // start later. With a first key at 0.5 and a period of 1, time 0.2 becomes 1.2.
    if (period > 0) time -= period * std::floor((time - keys.front().time) / period);
    return EvaluateKeys(keys, time);
}

Vector4 ClipTrack::Apply(Vector4 value, float time) const {
    const Vector4 own = Evaluate(time);
    // Picks by channel: undriven ones keep `value`. Where 2 lies below and the track says 3, Set
    // gives 3, Add 5 and Multiply 6.
    return glm::mix(value, mode == Mode::Set ? own : mode == Mode::Add ? value + own : value * own, channels);
}

}  // namespace Engine
