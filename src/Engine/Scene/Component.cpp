/*
 * Moves a component through waking, enabling, disabling and destruction, and keeps the routines it
 * owns. SetEnabled and TearDown change a flag and leave it to CatchUp to call whichever callbacks
 * are due and to tell the scheduler. Task::Start hands each new routine's handle back through Own.
 */
#include "Engine/Scene/Component.h"

#include <utility>

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return gameObject->Name();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (gameObject->IsActiveInHierarchy() && !dying) return Task::Start(*this, std::move(routine));
    Log::Error("{}: a routine can't start on an inactive or destroyed object", gameObject->Path());
    // The empty handle can be used like any other: it isn't running, and stopping it does nothing.
    return {};
}

void Component::StopAllRoutines() {
    // The list is emptied first, so destructors run by Stop may start or stop routines without
    // disturbing this loop.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Sleep() {
    if (std::exchange(asleep, true) || !running) return;
    Global<Scheduler>().Suspend(*this);
}

void Component::Wake() {
    if (!std::exchange(asleep, false) || !running) return;
    Global<Scheduler>().Resume(*this);
}

void Component::FixedUpdate() {
    // Reached when a class doesn't override the method; the component is then excused from this
    // pass.
    Global<Scheduler>().Excuse(*this, Scheduler::Pass::FixedUpdate);
}

void Component::Update() {
    Global<Scheduler>().Excuse(*this, Scheduler::Pass::Update);
}

void Component::LateUpdate() {
    Global<Scheduler>().Excuse(*this, Scheduler::Pass::LateUpdate);
}

void Component::CatchUp() {
    const auto active = [this] { return gameObject->IsActiveInHierarchy() && !dying; };
    // `awake` is set before the call, so Awake runs once even if it leads back here. It needs an
    // active object, but not an enabled component.
    if (active() && !std::exchange(awake, true)) Guarded(*this, [this] { Awake(); });

    // Activity is asked again because Awake may have changed it.
    if (running == (active() && enabled)) return;
    running = !running;
    if (running) {
        Global<Scheduler>().Add(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        Global<Scheduler>().Remove(*this);
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (std::exchange(dying, true)) return;
    // With `dying` set this can only disable, so OnDisable comes first, then the routines stop,
    // then OnDestroy.
    CatchUp();
    StopAllRoutines();
    if (awake) Guarded(*this, [this] { OnDestroy(); });
}

void Component::Own(RoutineHandle routine) {
    // Ended routines are dropped only when the vector is full, just before it would have to grow.
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    }
    routines.push_back(std::move(routine));
}

void LogException(const Component& component, const std::exception& exception) {
    Log::Error("{} ({}): {}", component.GetGameObject().Path(), ShortTypeName(typeid(component)),
               exception.what());
}

}  // namespace Engine
