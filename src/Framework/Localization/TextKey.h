#pragma once

#include <functional>
#include <string>

#include "Framework/Prelude.h"

namespace Kvo {

/// The type for a field that holds a localization key. It is a string in every way, but the content
/// check looks up each one that data gives. Empty means no text.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) {}

    /// From now on, shows the observer each key that is read from data.
    static void ObserveReads(std::function<void(const DataNode&)> observer);
};

void Read(const DataNode& node, TextKey& key, const ReadContext&);

}  // namespace Kvo
