/*
 * Parses the sentences that say when a transition opens, and tests single conditions against a
 * value. Parse pulls words from a Words cursor and hands everything but the timing words to
 * ReadCondition, which looks parameters up by name and keeps their index. "and" binds tighter than
 * "or": each side of an "or" becomes a transition of its own, so a transition needs no more than a
 * flat list of conditions.
 */
#include "Engine/Animation/AnimatorTransition.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/Codec.h"

namespace Engine {
namespace {

using Condition = AnimatorTransition::Condition;

/// The words of a sentence, taken one by one.
class Words {
public:
    // Words are parted by spaces alone, so "index == 2" is three words but "index==2" is one.
    // Repeated spaces leave empty words, which are dropped. The node is held by reference and must
    // outlive this object.
    explicit Words(const DataNode& sentence) : sentence(sentence), words(Split(sentence.Text(), ' ')) {
        std::erase(words, "");
    }

    // Moves on only if the word matches, so a caller can try one word after another.
    bool Accept(std::string_view word) {
        if (next == words.size() || words[next] != word) return false;
        ++next;
        return true;
    }

    DataNode Take() {
        if (next == words.size()) sentence.Fail("the condition '" + sentence.Text() + "' is unfinished");
        return sentence.Piece(words[next++]);
    }

    void ExpectEnd() {
        if (next < words.size()) sentence.Fail("expected 'and', 'or' or 'fade', not '" + Take().Text() + "'");
    }

private:
    const DataNode& sentence;
    std::vector<std::string_view> words;
    std::size_t next = 0;
};

Condition ReadCondition(Words& words, std::span<const AnimatorParameter> parameters) {
    // The index is cast to Test below, so both lists must change together. Whole words are
    // compared, hence "<" can't swallow the start of "<=".
    constexpr std::array signs{"==", "!=", "<", "<=", ">", ">="};  // in the order of Test
    const bool negated = words.Accept("not");
    const std::size_t parameter = RequireParameter(words.Take(), parameters);
    // "not busy" means busy == 0 and takes no sign: in "not index == 2", the "==" is left over and
    // ExpectEnd fails on it.
    if (negated) return {parameter, Condition::Test::Equal};
    for (std::size_t i = 0; i < signs.size(); ++i) {
        if (words.Accept(signs[i]))
            return {parameter, static_cast<Condition::Test>(i), ReadAs<float>(words.Take())};
    }
    // A bare name keeps the default test, value != 0. Only this form marks a condition as a
    // trigger.
    return {.parameter = parameter,
            .trigger = parameters[parameter].type == AnimatorParameter::Type::Trigger};
}

}  // namespace

std::size_t RequireParameter(const DataNode& name, std::span<const AnimatorParameter> parameters) {
    std::vector<std::string> known;
    for (const AnimatorParameter& parameter : parameters) {
        // The names passed over so far number the same as the index; they are kept for the error
        // message.
        if (parameter.name == name.Text()) return known.size();
        known.push_back(parameter.name);
    }
    name.Fail(UnknownName("parameter", name.Text(), known));
}

bool Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::LessOrEqual: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::GreaterOrEqual: return value >= operand;
    }
    return false;
}

// For example, "open and index > 2 or end fade 0.2" gives two transitions: one with two
// conditions, one with no condition and exitTime 1, both with a fade of 0.2.
std::vector<AnimatorTransition> AnimatorTransition::Parse(const DataNode& sentence, AnimatorTransition plain,
                                                          std::span<const AnimatorParameter> parameters) {
    Words words(sentence);
    std::vector<AnimatorTransition> alternatives;
    do {
        // The reference stays good through the inner loop, since the vector grows only when the
        // next alternative begins.
        AnimatorTransition& transition = alternatives.emplace_back(plain);
        do {
            if (words.Accept("end")) {
                transition.exitTime = 1;
            } else if (words.Accept("at")) {
                transition.exitTime = ReadAs<float>(words.Take());
            } else {
                transition.conditions.push_back(ReadCondition(words, parameters));
            }
        } while (words.Accept("and"));
    } while (words.Accept("or"));

    // Comes once, after the last alternative, and replaces the fade of them all.
    if (words.Accept("fade")) {
        const auto fade = ReadAs<float>(words.Take());
        for (AnimatorTransition& transition : alternatives) transition.fade = fade;
    }
    words.ExpectEnd();
    return alternatives;
}

bool AnimatorTransition::HasTrigger() const {
    return std::ranges::any_of(conditions, &Condition::trigger);
}

}  // namespace Engine
