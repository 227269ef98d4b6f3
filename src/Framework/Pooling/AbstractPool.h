#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Framework/Prelude.h"

/// Lends out objects that are needed often and briefly, and grows by half when all are out. It never
/// destroys or deactivates one: that is for its hooks.
template <class T>
class AbstractPool {
public:
    virtual ~AbstractPool() = default;

    /// Call it once, before anything else, with a size of at least 1.
    virtual void InitWithSize(int size, Ref<Transform> parent) {
        parentTransform = parent;
        stack.reserve(size);
        Refill(size);
    }

    /// Hands out the object that came back last. A pool set up with no objects grows by none, and throws.
    virtual Ref<T> Spawn() {
        if (stack.empty()) {
            Refill((ActiveObjects() + 1) / 2);
            Log::Warning("Refilled stack. New size = {}", CurrentPoolSize());
            if (stack.empty()) throw std::logic_error("A pool set up with no objects has none to hand out");
        }
        const Ref<T> object = activeObjects.emplace_back(stack.back());
        stack.pop_back();
        OnObjectSpawned(object);
        return object;
    }

    /// Ignores an object that is not out.
    virtual void Despawn(Ref<T> object) {
        const auto found = std::ranges::find(activeObjects, object);
        if (found == activeObjects.end()) return;
        activeObjects.erase(found);
        stack.push_back(object);
        OnObjectDespawned(object);
    }

    virtual void DespawnAll() {
        for (const Ref<T>& object : std::exchange(activeObjects, {})) {
            OnObjectDespawned(object);
            stack.push_back(object);
        }
    }

    int CurrentPoolSize() const { return AvailablesObjectsInPool() + ActiveObjects(); }
    int AvailablesObjectsInPool() const { return static_cast<int>(stack.size()); }
    int ActiveObjects() const { return static_cast<int>(activeObjects.size()); }

protected:
    virtual void Refill(int extraSize) {
        for (int i = 0; i < extraSize; ++i) stack.push_back(CreateObject());
    }

    virtual Ref<T> CreateObject() = 0;
    virtual void OnObjectSpawned(Ref<T> /*object*/) {}
    virtual void OnObjectDespawned(Ref<T> /*object*/) {}

    Ref<Transform> parentTransform;

private:
    std::vector<Ref<T>> stack;          // the free objects
    std::vector<Ref<T>> activeObjects;  // in the order they were spawned
};

/// The base for a pool that makes its objects in a way of its own.
template <class T>
using AbstractObjectPool = AbstractPool<T>;
