/*
 * Evaluates the condition attached to a field, taken either from a bool field of the owner or from
 * a function. A condition that is absent counts as true.
 */
#include "Framework/Utils/InspectorAttributes.h"

namespace Kvo {

bool ConditionalHideAttribute::GetConditionalHideAttributeResult(const Described& owner) const {
    const FieldInfo* field = TypeInfo::Of(owner).FindField(ConditionalSourceField);
    return !field || !field->get || Channels<bool>::Unpack(field->get(WholeObject(owner)));
}

bool ConditionalHideFunctionAttribute::GetConditionalHideAttributeResult(const Described* instance) const {
    if (!ConditionalMethod || !instance) return true;
    // An exception stops here and counts as true, so one failing condition doesn't reach the
    // caller.
    try {
        return ConditionalMethod(*instance);
    } catch (const std::exception& exception) {
        Log::Error("A field's condition failed on a {}: {}", ShortTypeName(typeid(*instance)),
                   exception.what());
        return true;
    }
}

}  // namespace Kvo
