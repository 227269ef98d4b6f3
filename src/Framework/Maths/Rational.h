/*
 * Holds a fraction as two ints, with arithmetic, ordering and readings as whole or floating-point
 * numbers. Set gives each value a single form, and equality and the hash depend on that.
 */
#pragma once

#include <compare>
#include <string>

#include "Framework/Maths/CoreMath.h"

namespace Kvo::Core {

/// An exact fraction, always in lowest terms over a positive denominator. A denominator of zero throws.
/// Products that don't fit 32 bits wrap round.
class Rational {
public:
    // Implicit, so that an int can stand on either side of the friend operators, as in 1 + r.
    Rational(int value = 0) : numerator(value) {}
    Rational(int numerator, int denominator) { Set(numerator, denominator); }

    static Rational zero() { return 0; }
    static Rational one() { return 1; }

    /// 0 if either is 0.
    static int Gcd(int a, int b);

    void Set(int newNumerator, int newDenominator);

    // All five cut toward zero.
    static int Floor(const Rational& r) { return r.Floor(); }
    // -3/2 gives -1, not -2.
    int Floor() const { return Scaled(1); }
    int ToDeci() const { return Scaled(10); }
    int ToCenti() const { return Scaled(100); }
    int ToMilli() const { return Scaled(1000); }

    bool IsZero() const { return numerator == 0; }
    bool IsOne() const { return numerator == denominator; }
    explicit operator double() const { return static_cast<double>(numerator) / denominator; }
    explicit operator float() const {
        return static_cast<float>(numerator) / static_cast<float>(denominator);
    }

    /// "-3/2 (-1.5)", or just "4".
    std::string ToString() const;
    // Equal fractions have equal parts and so equal hashes. Different ones can share a hash: with
    // a numerator of -1 it is -1 whatever the denominator.
    int GetHashCode() const { return numerator | denominator << 16; }

    // Compares the parts themselves, without the products that the ordering needs, so nothing can
    // wrap here.
    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

    Rational operator+() const { return *this; }
    // Widened first, because the lowest int has no positive counterpart.
    Rational operator-() const { return {Wrap(-std::int64_t{numerator}), denominator}; }
    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);

private:
    int Scaled(int factor) const;

    int numerator = 0;
    int denominator = 1;
};

}  // namespace Kvo::Core
