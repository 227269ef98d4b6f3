#pragma once

#include <map>

#include <pugixml.hpp>

#include "Job.h"

namespace Cook {

/// Values by name, declared in a style sheet as `--name: value;`.
using Variables = std::map<std::string, std::string>;

/// The elements of an SVG file, and the lines they stand on.
class SvgFile {
public:
    /// Adds the file's variables to those given and replaces each `var(--name)`, which librsvg lacks.
    SvgFile(Path file, Variables& variables);

    pugi::xml_node Root() const { return document.document_element(); }

    /// The numbers of an attribute: none if it is absent, and otherwise exactly `count`, which may be
    /// written as one for all.
    std::vector<double> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

    /// Adds the file's ids to those given. Refuses an id given twice, and a reference to none of them.
    void CheckIds(std::vector<std::string>& ids) const;

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view message) const;
    void ExpandVariables(Variables& variables);

    Path file;
    std::string text;
    pugi::xml_document document;
};

}  // namespace Cook
