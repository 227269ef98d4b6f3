#pragma once

#include <functional>
#include <string>

#include "Words.h"

namespace Playtest {

struct Finding {
    bool holds;
    std::string seen;  // for the message when that is not what was wanted
};

/// A question about the running game, which can be asked frame after frame.
using Condition = std::function<Finding()>;

/// See docs/playtest.md for the forms.
Condition ReadCondition(Words& words);

}  // namespace Playtest
