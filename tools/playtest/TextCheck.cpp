/*
 * Collects the localization keys that content reads, then checks them against the text tables. An
 * observer fills a set of places and keys for as long as the object lives, and the destructor
 * clears it because it captures this. Reporting checks the tables themselves first, then looks up
 * each collected key.
 */
#include "TextCheck.h"

#include <algorithm>
#include <map>

#include "Framework/Localization/Localization.h"

namespace Playtest {
using Kvo::Localization;
namespace {

/// Gives the keys that the tables have, sorted.
std::vector<std::string> CheckTables() {
    if (!Localization::HasAsset()) return {};
    std::map<std::string, std::string> places;
    for (const auto& entry : Localization::Entries()) {
        // emplace keeps the earlier place, so of three equal keys the second and third are each
        // reported against the first.
        if (const auto [first, isNew] = places.emplace(entry.id, entry.where); !isNew)
            Log::Error("{}: '{}' is already at {}", entry.where, entry.id, first->second);
        for (const SystemLanguage language : Localization::SupportedLanguages()) {
            if (entry.TextIn(language).empty())
                Log::Error("{}: '{}' has no {} text", entry.where, entry.id, EnumName(language));
        }
    }
    return Localization::LocalizationKeys();
}

}  // namespace

TextCheck::TextCheck() {
    Kvo::TextKey::ObserveReads([this](const DataNode& node) { uses.insert({node.Where(), node.Text()}); });
}

TextCheck::~TextCheck() {
    Kvo::TextKey::ObserveReads({});
}

void TextCheck::Report() const {
    const std::vector<std::string> keys = CheckTables();
    for (const Use& use : uses) {
        if (!std::ranges::binary_search(keys, use.key))
            Log::Error("{}: {}", use.where, UnknownName("text key", use.key, keys));
    }
}

}  // namespace Playtest
