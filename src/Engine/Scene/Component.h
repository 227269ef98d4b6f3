#pragma once

#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace Engine {

class GameObject;
class Transform;

/// One piece of an object's behaviour. Its fields are loaded first; Awake and OnEnable run inside the
/// call that first makes it active, Start before its first update, and OnDisable before OnDestroy.
/// A component whose object is never active hears none of these. Include Scene/GameObject.h to use one.
class Component : public Object {
public:
    static void Describe(Schema<Component>& schema);

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const { return *transform; }

    /// The name of its object.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    template <class T>
    Ref<T> GetComponent() const;

    /// Runs the routine to its first wait. It goes on while this component is disabled, and ends when
    /// the object is deactivated or the component destroyed. On an inactive object it logs an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    /// The window lost or regained the player's attention.
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Leaves it out of the updates, enabled or not, until Wake: for a component that has nothing to
    /// do until something is done to it. It keeps its turn among the others.
    void Sleep();
    void Wake();

private:
    friend class GameObject;
    friend class Scheduler;
    friend class Task;
    friend class Transform;
    friend class World;

    // Private, so that no override calls them: each takes its component off the list that called it.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Lower numbers update first; equals go in the order they were enabled. It must never change.
    virtual int UpdateOrder() const { return 0; }

    /// Makes whichever life-cycle calls are due. Safe to call again from inside any of them.
    void CatchUp();
    void TearDown();
    void Own(RoutineHandle routine);

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;  // its object's, kept here to spare a load from the object
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool asleep = false;
};

/// Logs what a callback of `component` threw, with the object's path.
void LogException(const Component& component, const std::exception& exception);

/// Makes a call into game code on behalf of a component. If that throws, logs it and returns false.
template <class Call>
bool Guarded(const Component& component, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        LogException(component, exception);
        return false;
    }
}

}  // namespace Engine
