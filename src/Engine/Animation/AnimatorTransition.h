#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/DataNode.h"

namespace Engine {

/// Declared in data by its first value: `trigger`, `false`, `0` or `0.0`.
struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int, Float };

    std::string name;
    int nameHash = 0;
    Type type = Type::Trigger;
    float initial = 0;
};

/// The index of the parameter that the text names; a ContentError if there is none.
std::size_t RequireParameter(const DataNode& name, std::span<const AnimatorParameter> parameters);

/// A way into a state, open when all its conditions hold.
struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        bool Holds(float value) const;

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
        bool trigger = false;
    };

    /// Reads a sentence such as "open and not busy or index == 2 or end fade 0.2" into one copy of
    /// `plain` for each alternative. "end" waits for the clip to finish, "at 0.9" for that share of it.
    static std::vector<AnimatorTransition> Parse(const DataNode& sentence, AnimatorTransition plain,
                                                 std::span<const AnimatorParameter> parameters);

    bool HasTrigger() const;

    std::size_t target = 0;
    float fade = 0;                 // seconds
    std::optional<float> exitTime;  // normalized
    std::vector<Condition> conditions;
};

}  // namespace Engine
