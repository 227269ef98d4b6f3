#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Platform/SystemLanguage.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// An XML file of texts: for each key, its text in each language.
class TranslationTable : public Asset {
public:
    struct Entry {
        /// Empty if there is no translation.
        std::string_view TextIn(SystemLanguage language) const;

        std::string id;
        std::string where;  // "Texts/Common.xml:12"
        std::map<SystemLanguage, std::string> texts;
    };

    static constexpr std::string_view extension = ".xml";

    static void Describe(Schema<TranslationTable>& schema);

    /// The entries that have a key, in order. Throws a ContentError if the XML is malformed.
    static std::vector<Entry> Parse(std::string_view xml, std::string_view fileName);

    std::vector<Entry> entries;

private:
    void OnLoaded(const DataNode& source) override;
};

}  // namespace Kvo
