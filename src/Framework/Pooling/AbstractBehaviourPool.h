/*
 * Fills a pool by adding components to one object, so it insists on a parent where the base pool
 * does not.
 */
#pragma once

#include <stdexcept>

#include "Framework/Pooling/AbstractPool.h"

/// A pool of components, all on the parent's own object.
template <class T>
class AbstractBehaviourPool : public AbstractPool<T> {
public:
    void InitWithSize(int size, Ref<Transform> parent) override {
        if (!parent) {
            throw std::invalid_argument(
                "This type of AbstractPool requires a Transform 'theParentTransform' to be initialized.");
        }
        // Comes after the check, because it creates the first components at once, and CreateObject
        // dereferences the parent.
        AbstractPool<T>::InitWithSize(size, parent);
    }

protected:
    Ref<T> CreateObject() override {
        return this->parentTransform->GetGameObject().template AddComponent<T>();
    }
};
