/*
 * Holds the messages and the exception of the singleton templates, outside the header so that they
 * are compiled once and not for each type.
 */
#include "Framework/Core/Singleton.h"

#include "Engine/Scene/Scene.h"

namespace Kvo::Internal {
namespace {

std::string Whereabouts(const Component& component) {
    // An object at path "Root/Game" in scene "Main" gives "Main:Root/Game".
    const GameObject& object = component.GetGameObject();
    return object.GetScene().Name() + ":" + object.Path();
}

}  // namespace

void LogSeveralSingletons() {
    // Search calls this when it finds two or more, and then returns null instead of choosing one.
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

void LogSingletonReplaced(const Component& existing, const Component& newcomer) {
    // Awake must call this before it stores the newcomer, or both places would be the same.
    Log::Error("Instance of {} already existing at {} ... overriding it with {}",
               FullTypeName(typeid(newcomer)), Whereabouts(existing), Whereabouts(newcomer));
}

void LogSingletonCreated(const Component& created) {
    Log::Info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created with KeepAcrossScenes.",
        FullTypeName(typeid(created)), created.Name());
}

void ThrowAccessWhileQuitting(const std::type_info& type) {
    throw std::logic_error("Accessing instance of " + ShortTypeName(type) +
                           " while application is quiting is forbidden");
}

}  // namespace Kvo::Internal
