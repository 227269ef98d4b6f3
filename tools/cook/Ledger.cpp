/*
 * Keeps the ledger as text, one line for each source, such as "Art/Ui.svg" 123 "Art/Ui.png". The
 * quotes keep names with spaces whole when Load splits the line again.
 */
#include "Ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Cook {

Ledger Ledger::Load(const Path& folder) {
    Ledger ledger;
    // A file that can't be opened yields no lines and so an empty ledger.
    std::ifstream file(folder / fileName);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string source;
        words >> std::quoted(source);
        Entry& entry = ledger.entries[source];
        words >> entry.fingerprint;
        for (std::string output; words >> std::quoted(output);) entry.outputs.push_back(output);
    }
    return ledger;
}

void Ledger::Save(const Path& folder) const {
    std::ostringstream text;
    for (const auto& [source, entry] : entries) {
        text << std::quoted(source) << ' ' << entry.fingerprint;
        for (const std::string& output : entry.outputs) text << ' ' << std::quoted(output);
        text << '\n';
    }
    // The draft lies in the same folder, so the rename can replace the old ledger without copying.
    const Path draft = (folder / fileName).concat(".new");
    WriteFile(draft, text.str());
    std::filesystem::rename(draft, folder / fileName);
}

}  // namespace Cook
