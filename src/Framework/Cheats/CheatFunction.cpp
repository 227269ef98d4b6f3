/*
 * Holds the declared cheats in a function-local static, built on the first call.
 */
#include "Framework/Cheats/CheatFunction.h"

namespace Kvo {

std::vector<CheatMethod>& DeclaredCheats() {
    static std::vector<CheatMethod> cheats;
    return cheats;
}

}  // namespace Kvo
