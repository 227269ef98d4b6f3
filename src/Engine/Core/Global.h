#pragma once

namespace Engine {
namespace Detail {

template <class T>
inline T* global = nullptr;

void OnGlobalsReset(void (*destroy)());

/// Destroys every global, the newest first.
void ResetGlobals();

}  // namespace Detail

/// The one `T` of the running engine, made on first use and destroyed with the engine, after every
/// scene. This is the home of all mutable static state, so that each engine starts afresh: give the
/// state a struct of its own and reach it through here.
template <class T>
T& Global() {
    if (!Detail::global<T>) [[unlikely]] {
        Detail::global<T> = new T();
        Detail::OnGlobalsReset([] {
            delete Detail::global<T>;
            Detail::global<T> = nullptr;
        });
    }
    return *Detail::global<T>;
}

}  // namespace Engine
