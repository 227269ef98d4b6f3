#pragma once

#include "Engine/Scene/Search.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {
namespace Internal {

void LogSeveralSingletons();
void LogSingletonReplaced(const Component& existing, const Component& newcomer);
void LogSingletonCreated(const Component& created);
[[noreturn]] void ThrowAccessWhileQuitting(const std::type_info& type);

}  // namespace Internal

/// The one `T` of the loaded scenes: found on first use, never created. The newest to wake takes over.
template <class T>
class Singleton : public KvoMono {
public:
    static Ref<T> Instance() {
        if (!instance()) instance() = Search();
        return instance();
    }

    static Ref<T> Search() {
        const auto found = FindObjectsOfType<T>();
        if (found.size() > 1) Internal::LogSeveralSingletons();
        return found.size() == 1 ? found.front() : nullptr;
    }

protected:
    void Awake() override {
        if (instance() && instance() != static_cast<T*>(this))
            Internal::LogSingletonReplaced(*instance(), *this);
        instance() = static_cast<T*>(this);
    }

    static Ref<T>& instance() {
        struct Holder {
            Ref<T> instance;
        };
        return Global<Holder>().instance;
    }
};

/// A Singleton that is made on demand, on an object kept for the whole run; but not once one of its kind
/// has heard that the game is quitting.
template <class T>
class AutoSingleton : public Singleton<T> {
public:
    static Ref<T> Instance() { return instance() ? instance() : Create(); }
    static bool HasBeenInstantiated() { return static_cast<bool>(instance()); }

    static Ref<T> Create() {
        instance() = Singleton<T>::Search();
        if (instance() || preventAutoCreationOnQuit()) return instance();
        GameObject& object = GameObject::Create(ShortTypeName(typeid(T)));
        instance() = object.AddComponent<T>();
        KeepAcrossLoads(object);
        Internal::LogSingletonCreated(*instance());
        return instance();
    }

    static void CheckInstanceAccessConditions() {
        if (preventAutoCreationOnQuit()) Internal::ThrowAccessWhileQuitting(typeid(T));
    }

protected:
    using Singleton<T>::instance;

    void OnApplicationQuit() override {
        preventAutoCreationOnQuit() = true;
        instance() = nullptr;
    }

private:
    static bool& preventAutoCreationOnQuit() {
        struct Holder {
            bool prevent = false;
        };
        return Global<Holder>().prevent;
    }
};

/// The one `T` of the whole run, made on demand. The first to wake stays; later ones destroy their objects.
template <class T>
class PersistentSingleton : public KvoMono {
public:
    static Ref<T> Instance() {
        if (!instance()) instance() = FindObjectOfType<T>();
        if (!instance()) instance() = GameObject::Create(FullTypeName(typeid(T))).AddComponent<T>();
        return instance();
    }

protected:
    void Awake() override {
        if (!instance()) instance() = static_cast<T*>(this);
        if (instance() == static_cast<T*>(this)) {
            KeepAcrossLoads(GetGameObject());
        } else {
            Destroy(GetGameObject());
        }
    }

private:
    static Ref<T>& instance() {
        struct Holder {
            Ref<T> instance;
        };
        return Global<Holder>().instance;
    }
};

}  // namespace Kvo
