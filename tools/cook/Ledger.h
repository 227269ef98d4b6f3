#pragma once

#include <map>

#include "Job.h"

namespace Cook {

/// The record, kept in a cooked folder, of the sources that were cooked to the end.
struct Ledger {
    static constexpr std::string_view fileName = ".cooked";

    struct Entry {
        std::size_t fingerprint = 0;  // of all that went into the outputs, the tool included
        std::vector<std::string> outputs;
    };

    static Ledger Load(const Path& folder);

    /// Replaces the file in one step.
    void Save(const Path& folder) const;

    std::map<std::string, Entry> entries;  // by the source's name
};

}  // namespace Cook
