/*
 * Evaluates a condition given by the name of a bool field or of a method, and answers true when no
 * such member is found.
 */
#include "Framework/Core/InspectorAttributes.h"

namespace Kvo {

bool ConditionalHideAttribute::GetConditionalHideAttributeResult(const Described& owner) const {
    const FieldInfo* field = TypeInfo::Of(owner).FindField(ConditionalSourceField);
    // A field without a getter counts as true too, so only a value that was read can give false.
    return !field || !field->get || Channels<bool>::Unpack(field->get(WholeObject(owner)));
}

const MethodInfo* ConditionalHideFunctionAttribute::GetInstanceMethod(const TypeInfo& declaringType) const {
    return declaringType.FindMethod(ConditionalMethod);
}

bool ConditionalHideFunctionAttribute::GetConditionalHideAttributeResult(
    const TypeInfo& declaringType, const std::function<Described*()>& instanceProvider) const {
    if (ConditionalMethod.empty()) return true;
    const MethodInfo* method = GetInstanceMethod(declaringType);
    if (!method) return true;
    Described* instance = instanceProvider ? instanceProvider() : nullptr;
    // The method belongs to declaringType, so an object of another type is never passed to it.
    if (!instance || !declaringType.isInstance(*instance)) return true;
    try {
        // Throws if the method takes an argument or gives something else than a bool.
        return std::any_cast<bool>(method->invoke(WholeObject(*instance), {}));
    } catch (const std::exception& exception) {
        Log::Error("{} of a {} failed: {}", ConditionalMethod, ShortTypeName(typeid(*instance)),
                   exception.what());
        // A failed call gives the same answer as a missing method, and the exception ends here.
        return true;
    }
}

}  // namespace Kvo
