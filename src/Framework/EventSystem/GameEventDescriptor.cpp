/*
 * Connects a method known by its description to an event known by name. The constructor looks the
 * event up, and AddListener checks both, builds a delegate and adds it within the open scope. When
 * the event fires, the delegate converts the raw payload to the argument the method takes and
 * invokes it.
 */
#include "Framework/EventSystem/GameEventDescriptor.h"

#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {
namespace {

/// The payload as the type that a compatible method takes.
std::any Argument(const MethodInfo& method, const PayloadType& type, const void* payload) {
    if (!method.parameter) return {};
    if (*method.parameter == *type.parameter) return type.asArgument(payload);
    // What is left are methods taking Ref<Object> or AssetPtr<Asset>, which IsCompatible admits by
    // kind. Visiting unwraps the variant, so the std::any holds the Ref or AssetPtr itself rather
    // than an AnyPayload.
    return std::visit([](const auto& value) { return std::any(value); }, type.view(payload));
}

}  // namespace

GameEventDescriptor::GameEventDescriptor(std::string_view gameEventName)
    : fieldInfo(EventHolderHelper::GetEventFieldInfo(gameEventName)) {}

void GameEventDescriptor::AddListener(Object& target, const MethodInfo* targetMethod,
                                      EventHolder& destination) const {
    // These two throws lie outside the try block, so they reach the caller; failures inside it end
    // in the log.
    if (!fieldInfo) throw std::invalid_argument("there is no such event");
    if (!targetMethod) throw std::invalid_argument("there is no such method");
    try {
        // A missing scope is reported before a method that does not fit.
        GameEventSystem::Instance().RequireContext();
        fieldInfo->of(destination).AddCall(GetDelegate(target, *targetMethod));
    } catch (const std::exception& failure) {
        LogException(TypeInfo::Of(target), failure, targetMethod->name);
    }
}

AnyDelegate GameEventDescriptor::GetDelegate(Object& target, const MethodInfo& method) const {
    // The target's own entry: the one given may be a base class's.
    const MethodInfo* own = TypeInfo::Of(target).FindMethod(method.name);
    const PayloadType& type = fieldInfo->payload;
    if (!own || !EventHolderHelper::IsCompatible(*own, type)) {
        throw std::invalid_argument(
            fmt::format("{} does not fit {}, which carries {}", method.name, fieldInfo->name, type.name));
    }
    // The closure holds the target, the method and the payload type by address and keeps none of
    // them alive.
    return AnyDelegate::Named(target, *own, [&target, own, &type](const void* payload) {
        own->invoke(WholeObject(target), Argument(*own, type, payload));
    });
}

void GameEventDescriptor::LogException(const TypeInfo& type, const std::exception& exception,
                                       std::string_view searchedName) {
    Log::Write(LogType::Error, exception.what());
    std::string text =
        fmt::format("While looking for <b>{}</b>.\nAvaiable methods in {}:", searchedName, type.fullName);
    // Lists every method of the type, with the one searched for in bold, so that a misfit can be
    // compared with its signature.
    for (const MethodInfo& method : type.methods) {
        text += fmt::format("\n{}({});", method.name == searchedName ? InBold(method.name) : method.name,
                            method.parameter ? ShortTypeName(*method.parameter) + " value" : "");
    }
    Log::Write(LogType::Error, text);
}

}  // namespace Kvo
