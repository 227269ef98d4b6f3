/*
 * Lets data choose events by name and emit them with a parameter set in data. The emitter's Init
 * resolves each source's name to an entry of the event table, and Emit then uses that entry to
 * convert the parameter and reach the event. A source holds one parameter of each kind, of which
 * the event's payload kind picks one. Sources must have been through Init before they can emit.
 */
#include "Framework/EventSystem/EventEmitter.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {

ENGINE_REGISTER(EventEmitter);

void Read(const DataNode& node, ObjectOrAsset& value, const ReadContext& context) {
    // A scalar is an object if it starts with '.', '/' or '^', or if a template can be loaded by
    // that text. So "./Door" is an object without a template being looked for, and the rest is
    // read as an asset.
    const bool isObject =
        node.IsScalar() && (node.Text().find_first_of("./^") == 0 || Resources::LoadTemplate(node.Text()));
    // Clears both halves, so that a value read before doesn't linger in the one not read now.
    value = {};
    if (isObject) {
        Read(node, value.object, context);
    } else {
        Read(node, value.asset, context);
    }
}

void CopyValue(ObjectOrAsset& to, const ObjectOrAsset& from, const Remap& remap) {
    // The object goes through remap, while the asset is shared with the original.
    to = {remap(from.object), from.asset};
}

void EventSource::Describe(Schema<EventSource>& schema) {
    schema.Field("eventName", &EventSource::eventName)
        .Field("Int32Parameter", &EventSource::Int32Parameter)
        .Field("StringParameter", &EventSource::StringParameter)
        .Field("FloatParameter", &EventSource::FloatParameter)
        .Field("BooleanParameter", &EventSource::BooleanParameter)
        .Field("ObjectParameter", &EventSource::ObjectParameter);
}

void EventSource::Init() {
    evt = EventHolderHelper::GetEventFieldInfo(eventName.name);
    if (!evt) {
        Log::Error("No event named {} found in EventHolder", eventName.name);
    } else if (!evt->emit) {
        Log::Error("Event {} is not a IEmitable", eventName.name);
        // Cleared so that Emit, which tests only evt, does nothing instead of calling an empty
        // function.
        evt = nullptr;
    }
}

void EventSource::Emit() const {
    // The holder is asked for at each emit, not kept from Init.
    if (evt) evt->emit(evt->of(GameEventSystem::Events()), ParameterFor(evt->payload.kind));
}

AnyPayload EventSource::ParameterFor(PayloadKind kind) const {
    switch (kind) {
        case PayloadKind::Int: return Int32Parameter;
        case PayloadKind::String: return StringParameter;
        case PayloadKind::Float: return FloatParameter;
        case PayloadKind::Bool: return BooleanParameter;
        case PayloadKind::Object: return ObjectParameter.object;
        case PayloadKind::Asset: return ObjectParameter.asset;
        // Other kinds give an empty payload, from which Passing makes the default value.
        default: return {};
    }
}

void EventEmitter::Describe(Schema<EventEmitter>& schema) {
    schema.Field("eventsSource", &EventEmitter::eventsSource)
        .Method("EmitAll", &EventEmitter::EmitAll)
        .Method("Emit", &EventEmitter::Emit);
}

void EventEmitter::EmitAll() {
    for (const EventSource& source : eventsSource) source.Emit();
}

void EventEmitter::Emit(std::string_view eventName) {
    // If several sources share a name, only the first emits; EmitAll reaches them all.
    const auto source = std::ranges::find(eventsSource, eventName, &EventSource::EventName);
    if (source == eventsSource.end()) return Log::Error("No event named {} exists", InBold(eventName));
    source->Emit();
}

Routine EventEmitter::Init() {
    // Names are looked up once here, so a wrong one is logged at this point and not at each emit.
    for (EventSource& source : eventsSource) source.Init();
    co_return;
}

}  // namespace Kvo
