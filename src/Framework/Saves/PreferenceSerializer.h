#pragma once

#include <optional>
#include <string_view>

#include "Framework/Saves/SavedRecord.h"

/// Stores objects in the preferences as text: one MS-NRBF class record of primitive fields, in Base64.
namespace Kvo::PreferenceSerializer {

/// Does not flush.
void Save(std::string_view key, const SavedRecord& object);

/// None if nothing is stored. Throws a DamagedSave if the text is anything but such a record.
std::optional<SavedRecord> Load(std::string_view key);

}  // namespace Kvo::PreferenceSerializer
