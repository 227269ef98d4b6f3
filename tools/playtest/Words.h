#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// A line of a script, to be read from left to right. Double quotes hold a word together, and a word
/// that begins with "#" begins a comment. Asking for what is not there throws.
class Words {
public:
    explicit Words(const std::string& line);

    bool AtEnd() const { return next == words.size(); }
    bool AtNumber() const;

    /// `what` names the expected thing in the error.
    std::string Take(std::string_view what);
    float TakeNumber();

    /// Passes over the next word if it is this one.
    bool Skip(std::string_view word);

    void RequireEnd() const;

private:
    std::optional<float> Number() const;

    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace Playtest
