#pragma once

#include <string_view>

#include "Framework/EventSystem/EventInfo.h"

namespace Kvo {

/// Wires a described method to an event that is known by name: the workings of GameEventSystem::Register.
class GameEventDescriptor {
public:
    explicit GameEventDescriptor(std::string_view gameEventName);

    /// Throws if the event or the method does not exist. If the method does not fit, or no scope is
    /// open, it logs that with the methods of the target.
    void AddListener(Object& target, const MethodInfo* targetMethod, EventHolder& destination) const;

private:
    AnyDelegate GetDelegate(Object& target, const MethodInfo& method) const;
    static void LogException(const TypeInfo& type, const std::exception& exception,
                             std::string_view searchedName);

    const EventInfo* fieldInfo;
};

}  // namespace Kvo
