/*
 * Finds events by name and decides which methods can hear them. One linear search over the event
 * table serves the payload lookup and the reading of references, so an unknown name comes out as
 * null in both. Listeners added here reach the event's untyped payload through its view.
 */
#include "Framework/EventSystem/EventHolderHelper.h"

#include "Framework/EventSystem/GameEventSystem.h"

namespace Kvo {
namespace EventHolderHelper {

const EventInfo* GetEventFieldInfo(std::string_view eventName) {
    const auto events = EventInfos();
    const auto found = std::ranges::find(events, eventName, &EventInfo::name);
    return found == events.end() ? nullptr : &*found;
}

const PayloadType* GetEventPayloadType(std::string_view eventName) {
    const EventInfo* event = GetEventFieldInfo(eventName);
    return event ? &event->payload : nullptr;
}

bool IsCompatible(const MethodInfo& method, const PayloadType& payload) {
    if (!method.parameter) return payload.kind == PayloadKind::None;
    if (*method.parameter == typeid(Ref<Object>)) return payload.kind == PayloadKind::Object;
    if (*method.parameter == typeid(AssetPtr<Asset>)) return payload.kind == PayloadKind::Asset;
    // Types must match exactly, with no conversion: a method taking float does not fit a payload
    // whose parameter type is int.
    return payload.parameter && *method.parameter == *payload.parameter;
}

void AddListener(const EventInfo& event, std::function<void(const AnyPayload&)> listener) {
    // The closure refers to event, so the EventInfo must outlive the listener.
    event.of(GameEventSystem::Events())
        .AddCall(AnyDelegate::Untyped([&event, listener = std::move(listener)](const void* payload) {
            listener(event.payload.view(payload));
        }));
}

}  // namespace EventHolderHelper

void Read(const DataNode& node, EventReference& value, const ReadContext&) {
    value.name = node.Text();
    if (EventHolderHelper::GetEventFieldInfo(value.name)) return;
    // The name is already stored, so value keeps it even when it is reported.
    SkipOnError(
        [&] { node.Fail(UnknownName("event", value.name, EventReferenceAttribute<>::EventNames())); });
}

}  // namespace Kvo
