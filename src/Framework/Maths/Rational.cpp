/*
 * Does exact arithmetic on fractions with 32-bit parts. The operators multiply crosswise, wrap the
 * products and hand both parts to the constructor, where Set brings them to lowest terms.
 * Comparing crosswise works because Set also moves the sign to the numerator.
 */
#include "Framework/Maths/Rational.h"

#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace Kvo::Core {
namespace {

/// A wrapped product, widened again so that two of them can be added.
std::int64_t Times(int a, int b) {
    return Wrap(std::int64_t{a} * b);
}

}  // namespace

int Rational::Gcd(int a, int b) {
    return a == 0 || b == 0 ? 0 : Wrap(std::gcd(std::int64_t{a}, std::int64_t{b}));
}

void Rational::Set(int newNumerator, int newDenominator) {
    if (newDenominator == 0) throw std::domain_error("Denominator must not be 0.");
    // This needs std::gcd, not Gcd: 0/5 has to be divided by 5 to become 0/1, where Gcd would give
    // 0. A negative denominator makes the divisor negative: 6/-4 is divided by -2 and becomes
    // -3/2.
    const std::int64_t divisor =
        std::gcd(std::int64_t{newNumerator}, std::int64_t{newDenominator}) * (newDenominator < 0 ? -1 : 1);
    numerator = Wrap(newNumerator / divisor);
    denominator = Wrap(newDenominator / divisor);
}

std::string Rational::ToString() const {
    if (denominator == 1) return std::to_string(numerator);
    return fmt::format("{}/{} ({})", numerator, denominator, static_cast<float>(*this));
}

int Rational::Scaled(int factor) const {
    // Multiplies before it divides, so as not to lose the fraction: 5/3 in tenths is 50 / 3 = 16.
    return Wrap(Times(numerator, factor) / denominator);
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return Times(a.numerator, b.denominator) <=> Times(b.numerator, a.denominator);
}

Rational operator+(const Rational& a, const Rational& b) {
    // 1/2 + 1/6 gives 8/12, which Set reduces to 2/3.
    return {Wrap(Times(a.numerator, b.denominator) + Times(b.numerator, a.denominator)),
            Wrap(Times(a.denominator, b.denominator))};
}

Rational operator-(const Rational& a, const Rational& b) {
    return {Wrap(Times(a.numerator, b.denominator) - Times(b.numerator, a.denominator)),
            Wrap(Times(a.denominator, b.denominator))};
}

Rational operator*(const Rational& a, const Rational& b) {
    return {Wrap(Times(a.numerator, b.numerator)), Wrap(Times(a.denominator, b.denominator))};
}

Rational operator/(const Rational& a, const Rational& b) {
    // Checked here so that the error names the division, not the denominator of 0 that Set would
    // meet.
    if (b.IsZero()) throw std::domain_error("division by zero");
    return {Wrap(Times(a.numerator, b.denominator)), Wrap(Times(a.denominator, b.numerator))};
}

}  // namespace Kvo::Core
