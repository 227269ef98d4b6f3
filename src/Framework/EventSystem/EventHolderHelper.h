#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/EventSystem/EventInfo.h"

namespace Kvo {

/// The events by name.
namespace EventHolderHelper {

/// In the order of the holder's fields.
std::span<const EventInfo> EventInfos();

/// Both give null for a name that is not exactly an event's.
const EventInfo* GetEventFieldInfo(std::string_view eventName);
const PayloadType* GetEventPayloadType(std::string_view eventName);

/// The events whose payload is a `T` or derives from it; for `void`, those without one.
template <class T>
std::vector<const EventInfo*> FindEventsOfType() {
    std::vector<const EventInfo*> found;
    for (const EventInfo& event : EventInfos()) {
        if (event.payload.DerivesFrom<T>()) found.push_back(&event);
    }
    return found;
}

template <class T>
const std::vector<const EventInfo*>& GetEventsWithPayloadType() {
    static const std::vector<const EventInfo*> events = FindEventsOfType<T>();
    return events;
}

/// Whether the method takes just what the event carries. Ref<Object> takes any component, and
/// AssetPtr<Asset> any asset.
bool IsCompatible(const MethodInfo& method, const PayloadType& payload);

/// Adds a listener that hears an event whatever it carries, under the open scope's owner.
void AddListener(const EventInfo& event, std::function<void(const AnyPayload&)> listener);

}  // namespace EventHolderHelper

/// A field that holds the name of an event. A name that is none is reported where it was written.
struct EventReference {
    std::string name;
};

void Read(const DataNode& node, EventReference& value, const ReadContext&);

/// The events that a designer may choose from for a field: those with one of these payloads, or all.
template <class... AvailableTypes>
struct EventReferenceAttribute {
    /// Sorted; an event that fits two of the types is listed twice.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const EventInfo& event : EventHolderHelper::EventInfos()) {
            const int fits = sizeof...(AvailableTypes) == 0
                                 ? 1
                                 : (0 + ... + int{event.payload.DerivesFrom<AvailableTypes>()});
            names.insert(names.end(), fits, event.name);
        }
        std::ranges::sort(names);
        return names;
    }
};

}  // namespace Kvo
