/*
 * Reads an SVG file and ties its faults to lines. Variables are expanded in the raw text before it
 * is parsed, so the offsets that pugixml keeps belong to the same text in which FailAt counts
 * newlines. The caller owns the variables and ids and hands them from file to file, so each file
 * adds to what later ones may use.
 */
#include "SvgFile.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include <fmt/format.h>

namespace Cook {

SvgFile::SvgFile(Path path, Variables& variables) : file(std::move(path)), text(ReadFile(file)) {
    ExpandVariables(variables);
    // load_buffer parses a copy, which leaves text whole for FailAt.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) FailAt(parsed.offset, parsed.description());
    if (Root().name() != std::string_view("svg")) Fail(Root(), "expected <svg>");
}

void SvgFile::ExpandVariables(Variables& variables) {
    static const std::regex declaration(R"(--(\w[\w-]*): *([^;}\n]+))");
    // All declarations are read before anything is replaced, so a use may stand above its
    // declaration. The last of several with one name wins.
    for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
        variables[match->str(1)] = match->str(2);

    constexpr std::string_view opening = "var(--";
    for (std::size_t at = 0; (at = text.find(opening, at)) != std::string::npos; ++at) {
        const std::size_t nameStart = at + opening.size();
        const std::string name = text.substr(nameStart, text.find_first_of(")\n", at) - nameStart);
        if (!variables.contains(name)) FailAt(at, "unknown variable --" + name);
        // A value ends with its line at the latest, so putting it in adds no newline that would
        // shift FailAt's count.
        text.replace(at, opening.size() + name.size() + 1, variables[name]);
    }
}

std::vector<double> SvgFile::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const {
    if (!element.attribute(attribute)) return {};
    std::string value = element.attribute(attribute).value();
    std::ranges::replace(value, ',', ' ');
    std::istringstream words(value);
    std::vector<double> numbers;
    for (double number; words >> number;) numbers.push_back(number);
    if (numbers.size() == 1) numbers.resize(count, numbers.front());
    // Stopping before the end means that something was no number, so "3 px" fails even where one
    // is wanted. An attribute that is present but empty fails as well.
    if (!words.eof() || numbers.size() != count)
        Fail(element, fmt::format("{} takes {} number{}", attribute, count, count == 1 ? "" : "s"));
    return numbers;
}

void SvgFile::CheckIds(std::vector<std::string>& ids) const {
    for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (std::ranges::count(ids, id)) Fail(found.node(), fmt::format("the id '{}' is taken", id));
        ids.push_back(id);
    }
    // References wait until all the file's ids are known, so they may point forward.
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        const std::string_view value = found.attribute().value();
        const bool isLink = std::string_view(found.attribute().name()).ends_with("href");
        if (!isLink && !value.starts_with("url(#")) continue;
        // Both "url(#glow)" and "#glow" give "glow". A link without '#' is looked up whole, since
        // npos + 1 is 0.
        const std::string_view id = value.substr(0, value.find(')')).substr(value.find('#') + 1);
        if (!std::ranges::count(ids, id)) Fail(found.parent(), fmt::format("nothing has the id '{}'", id));
    }
}

void SvgFile::Fail(pugi::xml_node element, std::string_view message) const {
    FailAt(element.offset_debug(), message);
}

void SvgFile::FailAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto before = std::string_view(text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    throw SourceError(file, 1 + static_cast<int>(std::ranges::count(before, '\n')), message);
}

}  // namespace Cook
