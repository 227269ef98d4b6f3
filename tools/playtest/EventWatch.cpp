/*
 * Registers one untyped listener per event of the event system, and each raise passes through it
 * twice: first to Hear, which updates the counts and the loading state, then, if there is a log,
 * to WriteLine, which turns the payload into text by its type. The counts start afresh with each
 * loaded level, while the loading state carries on across levels.
 */
#include "EventWatch.h"

#include <fmt/ostream.h>

#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace Playtest {
namespace {

/// A payload's name or value; nothing for one that has neither.
struct PayloadText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(Color color) const { return fmt::format("{} {} {}", color.r, color.g, color.b); }
    std::string operator()(const AssetPtr<Asset>& asset) const { return asset ? asset->Name() : ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }

    std::string operator()(const Ref<Object>& target) const {
        if (const auto component = target.As<Component>()) return component->Name();
        const auto object = target.As<GameObject>();
        return object ? object->Name() : "";
    }
};

// The two types tested first are written in their own way. The static casts are valid only behind
// their DerivesFrom tests, so a new special case needs its own test ahead of the general view.
std::string TextOf(const Kvo::PayloadType& type, const void* payload) {
    if (type.DerivesFrom<LevelComposition>()) return static_cast<const LevelComposition*>(payload)->Name();
    if (type.DerivesFrom<CustomerParameters>())
        return static_cast<const CustomerParameters*>(payload)->ToString();
    return std::visit(PayloadText(), type.view(payload));
}

void WriteLine(std::ostream& log, const Kvo::EventInfo& event, const void* payload) {
    const std::string text = TextOf(event.payload, payload);
    fmt::print(log, "{} {} {}{}{}\n", Time::FrameCount(), LevelScheduler::levelTime(), event.name,
               text.empty() ? "" : " ", text);
}

}  // namespace

EventWatch::EventWatch(std::ostream* log) {
    const auto scope = Kvo::GameEventSystem::Context(this);
    for (const Kvo::EventInfo& event : Kvo::EventHolderHelper::EventInfos()) {
        // An entry for each event, even one never raised, lets Count() answer 0; its at() throws
        // only for a name that is no event.
        counts[event.name] = 0;
        const auto listener = [this, log, &event](const void* payload) {
            Hear(event.name);
            if (log) WriteLine(*log, event, payload);
        };
        event.of(Kvo::GameEventSystem::Events()).AddCall(Kvo::AnyDelegate::Untyped(listener));
    }
}

void EventWatch::Hear(const std::string& event) {
    // The reset comes before the increment, so levelLoaded itself stands at 1 afterwards.
    if (event == "levelLoaded") {
        for (auto& [name, count] : counts) count = 0;
    }
    ++counts[event];
    // Clearing `closing` matters when requests overlap: after open, close, open, the closed event
    // of the first screen finds it false and loading goes on until a second close request is
    // followed by its own closed event.
    if (event.starts_with("requestOpenLoadingScreen")) {
        loading = true;
        closing = false;
    }
    if (event == "requestCloseLoadingScreen") closing = true;
    if (event == "loadingScreenClosed" && closing) loading = false;
}

}  // namespace Playtest
