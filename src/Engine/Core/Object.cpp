#include "Engine/Core/Object.h"

namespace Engine {
namespace {

// Not Globals: a Ref that outlives its engine must not come back to life in the next one.
constinit std::vector<std::uint32_t> freeSlots;
constinit std::uint64_t lastId = 0;

}  // namespace

Object::Object() {
    handle.id = ++lastId;
    if (freeSlots.empty()) {
        handle.slot = static_cast<std::uint32_t>(ObjectHandle::slots.size());
        ObjectHandle::slots.emplace_back();
    } else {
        handle.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    ObjectHandle::slots[handle.slot] = {this, handle.id};
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive()) return;
    ObjectHandle::slots[handle.slot] = {};
    freeSlots.push_back(handle.slot);
}

}  // namespace Engine
