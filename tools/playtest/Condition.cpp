/*
 * Turns words into a condition that can be asked again and again. ReadCondition takes an optional
 * "not" and an object's path, and ReadTest chooses the question. What was read is captured by
 * value, while the object is looked up at each asking, so it may come and go between frames. Bad
 * wording throws during reading, but an unknown field only when it is asked for.
 */
#include "Condition.h"

#include <cmath>

#include "Engine/Scene/Search.h"
#include "Objects.h"

namespace Playtest {
using namespace Engine;
namespace {

using Test = std::function<Finding(GameObject&)>;

constexpr float defaultTolerance = 0.001f;

/// "Transform.position.x".
float FieldValue(const GameObject& object, const std::string& path) {
    const std::vector<std::string_view> names = Split(path, '.');
    const TypeInfo* type = TypeInfo::Find(names[0]);
    const Ref<Component> component = type ? object.GetComponent(*type) : nullptr;
    if (!component) throw std::runtime_error(fmt::format("{} has no {}", object.Path(), names[0]));

    const FieldInfo* field = names.size() > 1 ? TypeInfo::Of(*component).FindField(names[1]) : nullptr;
    // The letter's place gives the channel, and % 4 below lets colours share it: g is found at 5
    // and becomes 1, like y.
    const std::size_t channel = names.size() > 2 ? std::string_view("xyzwrgba").find(names[2]) : 0;
    // A field of one channel takes two names and one of several takes three, so
    // "Transform.position" without a channel is refused.
    const bool oneNumber = field && field->get && names.size() == (field->channels == 1 ? 2 : 3) &&
                           channel != std::string_view::npos;
    if (!oneNumber) throw std::runtime_error(fmt::format("'{}' is no described number or switch", path));
    return field->get(WholeObject(*component))[static_cast<int>(channel % 4)];
}

Test ReadComparison(const std::string& field, Words& words) {
    const std::string relation = words.Take("=, < or >");
    if (relation != "=" && relation != "<" && relation != ">") throw std::runtime_error("expected =, < or >");
    // Switches are compared as numbers, true as 1 and false as 0.
    const float wanted = words.Skip("true") ? 1 : words.Skip("false") ? 0 : words.TakeNumber();
    // The tolerance counts only for "=": by default 0.9995 passes for 1.
    const float tolerance = words.Skip("+-") ? words.TakeNumber() : defaultTolerance;
    return [=](GameObject& object) -> Finding {
        const float value = FieldValue(object, field);
        const bool holds = relation == "="   ? std::abs(value - wanted) <= tolerance
                           : relation == "<" ? value < wanted
                                             : value > wanted;
        return {holds, fmt::format("it is {}", value)};
    };
}

Test ReadTest(Words& words) {
    // A missing object never reaches a test, so there is nothing left to check.
    if (words.Skip("exists")) return [](GameObject&) -> Finding { return {true, "it exists"}; };
    if (words.Skip("active")) {
        return [](GameObject& object) -> Finding {
            return {object.IsActiveInHierarchy(),
                    object.IsActiveInHierarchy() ? "it is active" : "it is inactive"};
        };
    }
    if (words.Skip("says")) {
        return [wanted = words.Take("a text")](GameObject& object) -> Finding {
            const std::string text = TextOf(object);
            return {text.find(wanted) != std::string::npos, fmt::format("it says \"{}\"", text)};
        };
    }
    // Any other word is taken for a field's path, so the fixed words have to be tried first.
    return ReadComparison(words.Take("exists, active, says or a field"), words);
}

}  // namespace

Condition ReadCondition(Words& words) {
    const bool negated = words.Skip("not");
    const std::string path = words.Take("an object");
    // ReadTest runs now, as the closure is made, and takes the words that follow the path.
    return [negated, path, test = ReadTest(words)] {
        Ref<GameObject> object = FindNamed(path);
        // Inactive objects are included only in this second search, so what the first one finds is
        // preferred.
        if (!object) object = FindNamed(path, Inactive::Include);
        Finding finding = object ? test(*object) : Finding{false, "there is no such object"};
        // Unequal means that "not" flips the answer. A missing object therefore satisfies "not
        // exists", and "not active" too.
        finding.holds = finding.holds != negated;
        return finding;
    };
}

}  // namespace Playtest
