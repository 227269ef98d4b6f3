/*
 * Keeps one shared journal that the probes write into, so entries from several objects stand in
 * the order of their calls; taking the journal empties it for the next check.
 */
#include "Support/Probe.h"

#include "Engine/Core/Global.h"

namespace Engine {
namespace {

struct Journal {
    std::string text;
};

}  // namespace

ENGINE_REGISTER(Probe);

void Probe::Describe(Schema<Probe>& schema) {
    schema.Field("other", &Probe::other)
        .Field("notesUpdates", &Probe::notesUpdates)
        .Method("Say", &Probe::Say);
}

void Probe::Note(std::string entry) {
    std::string& text = Global<Journal>().text;
    text += text.empty() ? std::move(entry) : " " + entry;
}

std::string Probe::TakeJournal() {
    return std::exchange(Global<Journal>().text, {});
}

Probe& Probe::Make(std::string name, Ref<Transform> parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<Probe>();
}

void Probe::Hear(const std::string& call, bool noted) {
    // The entry goes in before the hook runs, so whatever the hook notes comes after its cause.
    if (noted) Note(Name() + "." + call);
    if (hooks.contains(call)) hooks[call]();
}

}  // namespace Engine
