#pragma once

#include <set>
#include <string>

namespace Playtest {

/// Notes every localization key that content gives while it lives, so make it before loading any.
class TextCheck {
public:
    TextCheck();
    TextCheck(const TextCheck&) = delete;
    TextCheck& operator=(const TextCheck&) = delete;
    ~TextCheck();

    /// Logs an error for each of those keys that no table has, each key that is in the tables twice, and
    /// each missing translation.
    void Report() const;

private:
    struct Use {
        auto operator<=>(const Use&) const = default;

        std::string where;
        std::string key;
    };

    std::set<Use> uses;
};

}  // namespace Playtest
