#include "Engine/Core/Global.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void OnGlobalsReset(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void ResetGlobals() {
    // A destructor may bring an already destroyed global back; it is then destroyed again.
    while (!Destroyers().empty()) {
        auto* destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Engine::Detail
