/*
 * Copies an object's fields into named, typed values and writes such values back through the field
 * pointers.
 */
#include "Framework/Saves/SavedRecord.h"

#include <algorithm>

#include <fmt/format.h>

namespace Kvo {

std::vector<SavedRecord::Member> SavedRecord::Values(const std::vector<SavedField>& fields) {
    std::vector<Member> values;
    for (const SavedField& field : fields) {
        std::visit([&](const auto* value) { values.push_back({std::string(field.name), *value}); },
                   field.value);
    }
    return values;
}

// Fields are written one by one, so a throw leaves the earlier ones changed.
void SavedRecord::Fill(std::string_view expectedClass, const std::vector<SavedField>& fields) const {
    if (className != expectedClass) throw DamagedSave(fmt::format("it is no {}", expectedClass));
    for (const SavedField& field : fields) {
        const auto member = std::ranges::find(members, field.name, &Member::name);
        // Both variants list bool, int and float in that order, so equal indices mean equal types:
        // an int stored for a float field is refused.
        if (member == members.end() || member->value.index() != field.value.index()) {
            throw DamagedSave(fmt::format("it has no proper {}", field.name));
        }
        std::visit([&]<class T>(T* value) { *value = std::get<T>(member->value); }, field.value);
    }
}

}  // namespace Kvo
