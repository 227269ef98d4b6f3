/*
 * Splits a script line into words up front, then hands them out through a cursor that moves only
 * when a word is accepted.
 */
#include "Words.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

namespace Playtest {

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    // The "#" is looked for only where a word starts, so a#b stays one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw std::runtime_error("a quote is left open");
    }
}

bool Words::AtNumber() const {
    return Number().has_value();
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw std::runtime_error(fmt::format("expected {}", what));
    return words[next++];
}

float Words::TakeNumber() {
    const std::optional<float> number = Number();
    if (!number) throw std::runtime_error("expected a number");
    ++next;
    return *number;
}

bool Words::Skip(std::string_view word) {
    if (AtEnd() || words[next] != word) return false;
    ++next;
    return true;
}

void Words::RequireEnd() const {
    if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected '{}'", words[next]));
}

std::optional<float> Words::Number() const {
    if (AtEnd()) return std::nullopt;
    const std::string& word = words[next];
    // NAN stands for failure: from_chars leaves it untouched for an empty or out-of-range word,
    // and the finite test below then rejects it, along with "inf". "1280x720" fails because
    // parsing stops at the x.
    float number = NAN;
    const char* stop = std::from_chars(word.data(), word.data() + word.size(), number).ptr;
    return stop == word.data() + word.size() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace Playtest
