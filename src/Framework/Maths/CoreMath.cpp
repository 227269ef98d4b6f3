/*
 * Works out integer roots and blends in 64 bits, then narrows the results to 32.
 */
#include "Framework/Maths/CoreMath.h"

#include "Framework/Maths/Rational.h"

namespace Kvo::Core {
inline namespace CoreMath {

int IntSqrt(int num) {
    return Wrap(LongSqrt(num));
}

std::int64_t LongSqrt(std::int64_t num) {
    if (num <= 0) return 0;
    // Newton's method, which comes down on the root from above.
    for (std::int64_t root = num / 2 + 1;;) {
        // For 10 the root goes 6, 3, then 3 again, which ends the loop.
        const std::int64_t better = (root + num / root) / 2;
        if (better >= root) return root;
        root = better;
    }
}

int IntLerp(int a, int b, int t) {
    const std::int64_t share = Clamp(t, 0, 1000);
    // The sum wraps before the division: 10 to 20 at 250 is 12500, giving 12.
    return Wrap(b * share + (1000 - share) * a) / 1000;
}

Rational IntInverseLerp(int min, int max, int val) {
    return {Wrap(std::int64_t{Clamp(val, min, max)} - min), Wrap(std::int64_t{max} - min)};
}

}  // namespace CoreMath
}  // namespace Kvo::Core
