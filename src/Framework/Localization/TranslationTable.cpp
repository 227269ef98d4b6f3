/*
 * Turns localization XML into entries: one for each element with a key, holding the texts of the
 * columns that name a language. Loading reads the asset's own file and hands it to Parse, which
 * walks the elements in document order. That order matters, because the line counter that names
 * each entry's place only moves forward.
 */
#include "Framework/Localization/TranslationTable.h"

#include <algorithm>

#include <pugixml.hpp>

#include "Engine/Assets/Content.h"

namespace Kvo {
namespace {

/// All the text inside an element, without the tags of the elements within it.
std::string InnerText(pugi::xml_node element) {
    std::string text;
    // Returning false keeps the search going, so it visits each node below the element. Elements
    // have an empty value, so just the text nodes add to the result.
    element.find_node([&](pugi::xml_node inner) {
        text += inner.value();
        return false;
    });
    return text;
}

/// Names places in a file, given in the order in which they lie.
class Places {
public:
    Places(std::string_view text, std::string_view fileName) : text(text), fileName(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        // Counting resumes where the last call stopped, so a whole parse scans the text once. An
        // offset before that point gives the line already reached.
        const std::ptrdiff_t end = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + std::exchange(counted, end), text.begin() + end, '\n');
        return fmt::format("{}:{}", fileName, line);
    }

private:
    std::string_view text;
    std::string_view fileName;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

}  // namespace

ENGINE_REGISTER(TranslationTable);

void TranslationTable::Describe(Schema<TranslationTable>& schema) {
    schema.FileExtension(std::string(extension));
}

std::string_view TranslationTable::Entry::TextIn(SystemLanguage language) const {
    const auto found = texts.find(language);
    // The view points into this entry's map, so it must not outlive the entry or a change to that
    // text.
    return found == texts.end() ? std::string_view() : found->second;
}

std::vector<TranslationTable::Entry> TranslationTable::Parse(std::string_view xml,
                                                             std::string_view fileName) {
    Places places(xml, fileName);
    pugi::xml_document document;
    // Text made of whitespace alone is kept, so a space between two inner tags survives.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw ContentError(fmt::format("{}: {}", places.At(result.offset), result.description()));

    std::vector<Entry> parsed;
    for (const pugi::xml_node element : document.child("localizationData").children("localization")) {
        Entry entry{.id = InnerText(element.child("id")), .where = places.At(element.offset_debug())};
        for (const pugi::xml_node column : element.children()) {
            // Columns that name no language, such as the key's own, are passed over. If a language
            // comes twice, emplace keeps the first.
            if (const auto language = ParseEnum<SystemLanguage>(column.name()))
                entry.texts.emplace(*language, InnerText(column));
        }
        if (!entry.id.empty()) parsed.push_back(std::move(entry));
    }
    return parsed;
}

void TranslationTable::OnLoaded(const DataNode& /*source*/) {
    // Parse throws before the assignment, so a malformed file leaves the former entries in place.
    entries = Parse(Global<Content>().ReadText(Path(), extension), fmt::format("{}{}", Path(), extension));
}

}  // namespace Kvo
