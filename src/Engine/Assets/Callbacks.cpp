/*
 * Binds a method named in data to a target and an optional argument, checking both up front so
 * that Invoke needs only to see whether the target still exists.
 */
#include "Engine/Assets/Callbacks.h"

namespace Engine {

BoundCall BoundCall::Bind(const DataNode& node, const ReadContext& context, const std::type_info* passed) {
    if (node.IsMap()) node.AllowOnly({"call", "target", "with"});
    const DataNode& name = node.IsScalar() ? node : node.Require("call");
    const auto [type, method] = TypeInfo::RequireTypeAndMethod(name);

    BoundCall call;
    const DataNode* target = node.Find("target");
    call.target = ResolveReference(target ? target->Text() : "^", target ? *target : name, context,
                                   type.isInstance, *type.id);
    // Looked up again in the target's actual type, which may derive from the one named.
    call.method = &TypeInfo::Of(*call.target).RequireMethod(method.name, name);

    const std::type_info* parameter = call.method->parameter;
    if (const DataNode* with = node.Find("with")) {
        if (!call.method->readArgument) with->Fail(name.Text() + " takes no value that can be written here");
        call.argument = call.method->readArgument(*with, context);
    } else if (parameter && (!passed || *passed != *parameter)) {
        name.Fail(name.Text() + " needs a value: give it one under 'with'");
    }
    return call;
}

void BoundCall::Invoke(const std::any& passed) const {
    // A written argument takes precedence over the value passed.
    if (target) method->invoke(WholeObject(*target), argument.has_value() ? argument : passed);
}

BoundCall BoundCall::Remapped(const Remap& remap) const {
    // The argument goes through the remap too, since it can hold references of its own.
    return {remap(target), method, argument.has_value() ? method->copyArgument(argument, remap) : std::any()};
}

}  // namespace Engine
