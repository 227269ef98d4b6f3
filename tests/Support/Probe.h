#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Scene/GameObject.h"

namespace Engine {

/// Writes each call that it gets from the engine into a journal, as "Name.Call", and runs whatever the
/// test has hooked to that call.
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema);

    static void Note(std::string entry);

    /// The entries since the last call, separated by blanks.
    static std::string TakeJournal();

    /// A probe on a new object.
    static Probe& Make(std::string name, Ref<Transform> parent = {});

    void Say(std::string_view word) { Hear(std::string(word)); }

    using Component::Sleep;
    using Component::Wake;

    std::map<std::string, std::function<void()>> hooks;
    Ref<Probe> other;
    bool notesUpdates = false;

private:
    void Awake() override { Hear("Awake"); }
    void OnEnable() override { Hear("Enable"); }
    void Start() override { Hear("Start"); }
    void FixedUpdate() override { Hear("Fixed", notesUpdates); }
    void Update() override { Hear("Update", notesUpdates); }
    void LateUpdate() override { Hear("Late", notesUpdates); }
    void OnDisable() override { Hear("Disable"); }
    void OnDestroy() override { Hear("Destroy"); }

    void Hear(const std::string& call, bool noted = true);
};

}  // namespace Engine
