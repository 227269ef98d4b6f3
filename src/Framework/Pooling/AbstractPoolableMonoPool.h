#pragma once

#include <stdexcept>

#include "Framework/Pooling/AbstractPool.h"
#include "Framework/Pooling/PoolableMono.h"

/// A pool of copies of a template, each of which hears when it is handed out and taken back.
template <std::derived_from<PoolableMono> T>
class AbstractPoolableMonoPool : public AbstractPool<T> {
public:
    /// Without a parent, the copies lie at the root of the active scene.
    virtual void InitWithSize(int size, Ref<T> original, Ref<Transform> parent) {
        poolable = original;
        AbstractPool<T>::InitWithSize(size, parent);
    }

    void InitWithSize(int /*size*/, Ref<Transform> /*parent*/) override {
        throw std::invalid_argument(
            "This type of AbstractPool requires a PoolableMono object to be initialized.");
    }

protected:
    Ref<T> CreateObject() override { return Instantiate(*poolable, this->parentTransform); }
    void OnObjectSpawned(Ref<T> object) override { object->OnSpawn(); }

    void OnObjectDespawned(Ref<T> object) override {
        if (object) object->OnDespawn();
    }

private:
    Ref<T> poolable;
};

using MonoPool = AbstractPoolableMonoPool<PoolableMono>;
