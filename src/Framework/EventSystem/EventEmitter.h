#pragma once

#include <string>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/EventHolderHelper.h"

namespace Kvo {

/// An object, a template or an asset: whichever its path names.
struct ObjectOrAsset {
    Ref<Object> object;
    AssetPtr<Asset> asset;
};

void Read(const DataNode& node, ObjectOrAsset& value, const ReadContext& context);
void CopyValue(ObjectOrAsset& to, const ObjectOrAsset& from, const Remap& remap);

/// An event with a constant payload, taken from the parameter of the matching kind.
class EventSource {
public:
    static void Describe(Schema<EventSource>& schema);

    const std::string& EventName() const { return eventName.name; }
    void Init();

    /// Does nothing unless Init has found the event.
    void Emit() const;

private:
    AnyPayload ParameterFor(PayloadKind kind) const;

    EventReference eventName;
    int Int32Parameter = 0;
    std::string StringParameter;
    float FloatParameter = 0;
    bool BooleanParameter = false;
    ObjectOrAsset ObjectParameter;
    const EventInfo* evt = nullptr;
};

/// Raises the events that its data names, when a button or a clip tells it to.
class EventEmitter : public KvoMono {
public:
    static void Describe(Schema<EventEmitter>& schema);

    void EmitAll();
    void Emit(std::string_view eventName);

private:
    Routine Init() override;

    std::vector<EventSource> eventsSource;
};

}  // namespace Kvo
