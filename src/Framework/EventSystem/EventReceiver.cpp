/*
 * Turns wiring stored as data into listeners on the bus. Enabling a receiver registers each of its
 * targets, and disabling it unregisters them again. Types and methods are kept as names and looked
 * up at each registration.
 */
#include "Framework/EventSystem/EventReceiver.h"

#include "Framework/EventSystem/GameEventSystem.h"

namespace Kvo {

ENGINE_REGISTER(EventReceiver);
ENGINE_REGISTER(EventTester);

const MethodInfo* SerializableMethodInfo::Info() const {
    const TypeInfo* type = TypeInfo::Find(declaringTypeName);
    return type ? type->FindMethod(methodName) : nullptr;
}

void Read(const DataNode& node, SerializableMethodInfo& value, const ReadContext&) {
    const auto [type, method] = TypeInfo::RequireTypeAndMethod(node);
    // The braces follow the order of the fields, method first; both are strings, so swapping the
    // fields would still compile.
    value = {method.name, type.fullName};
}

void EventTarget::Describe(Schema<EventTarget>& schema) {
    schema.Field("eventName", &EventTarget::eventName)
        .Field("target", &EventTarget::target)
        .Field("method", &EventTarget::method);
}

void EventTarget::Register() const {
    const TypeInfo* type = TypeInfo::Find(method.declaringTypeName);
    Ref<Object> callee = target;
    // A component's method needs the component itself, so the object is replaced by its component
    // of that type.
    if (target && type && type->isComponent) callee = target->GetComponent(*type);
    // The owner is this element, not the receiver, so Unregister has to be called on the same
    // EventTarget. The scope closes on return, before the next target opens its own.
    const auto scope = GameEventSystem::Context(this);
    GameEventSystem::Register(eventName.name, callee, method.Info());
}

void EventTarget::Unregister() const {
    GameEventSystem::UnregisterFromAllEvents(this);
}

std::string EventTarget::ToString() const {
    return fmt::format("Event Target:\n<b>eventName</b> {}\n<b>target</b> {}\n<b>method</b> {}.{}",
                       eventName.name, target ? target->Name() : "null", method.declaringTypeName,
                       method.methodName);
}

void EventReceiver::Describe(Schema<EventReceiver>& schema) {
    schema.Field("targets", &EventReceiver::targets);
}

void EventReceiver::OnEnable() {
    for (const EventTarget& target : targets) target.Register();
}

void EventReceiver::OnDisable() {
    for (const EventTarget& target : targets) target.Unregister();
}

void EventTester::Describe(Schema<EventTester>& schema) {
    schema.Method("IntFunction", &EventTester::IntFunction);
}

void EventTester::IntFunction(int intParam) {
    Log::Info("Received int {}", intParam);
}

}  // namespace Kvo
