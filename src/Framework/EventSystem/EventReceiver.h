#pragma once

#include <string>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/EventHolderHelper.h"

namespace Kvo {

/// A described method as data stores it: "Type.Method".
struct SerializableMethodInfo {
    /// Null if there is no such type or method.
    const MethodInfo* Info() const;

    std::string methodName;
    std::string declaringTypeName;
};

void Read(const DataNode& node, SerializableMethodInfo& value, const ReadContext&);

/// One method to call when an event fires. It is the owner of its own listener.
struct EventTarget {
    static void Describe(Schema<EventTarget>& schema);

    void Register() const;
    void Unregister() const;
    std::string ToString() const;

    EventReference eventName;
    Ref<GameObject> target;  // the object itself, or its component of the method's type
    SerializableMethodInfo method;
};

/// Calls the methods that its data names when their events fire, for as long as it is enabled.
class EventReceiver : public KvoMono {
public:
    static void Describe(Schema<EventReceiver>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<EventTarget> targets;
};

/// Something for a designer to wire an event to, to see that it arrives.
class EventTester : public Component {
public:
    static void Describe(Schema<EventTester>& schema);
    void IntFunction(int intParam);
};

}  // namespace Kvo
