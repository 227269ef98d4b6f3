#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Described.h"
#include "Engine/Core/Prefetch.h"

namespace Engine {

class Object;

/// Finds an object for as long as it is not destroyed. Identities are never reused, not even by a
/// later engine in the same process.
struct ObjectHandle {
    Object* Get() const { return slot < slots.size() && slots[slot].id == id ? slots[slot].object : nullptr; }

    /// As Get() != nullptr, for a handle taken from an object, whose slot stays in the table for good:
    /// one load and compare, for checks that run on every call.
    bool IsLive() const { return slots.data()[slot].id == id; }

    /// Starts loading what Get() will read.
    void Prefetch() const {
        if (slot < slots.size()) Engine::Prefetch(slots.data() + slot);
    }

    std::uint64_t id = 0;
    std::uint32_t slot = 0;

private:
    friend class Object;
    struct Slot {
        Object* object;
        std::uint64_t id;
    };
    static inline constinit std::vector<Slot> slots;
};

/// Something that can be destroyed while others remember it, through a Ref. Its memory outlasts its
/// destruction until the frame is over, so `this` stays valid in any call that does not suspend.
class Object : public Described {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    bool IsAlive() const { return handle.Get() != nullptr; }
    ObjectHandle Handle() const { return handle; }

    /// Unique, and rising in the order of creation.
    std::uint64_t Id() const { return handle.id; }

protected:
    /// Empties every Ref to this object.
    void Expire();

private:
    ObjectHandle handle;
};

}  // namespace Engine
