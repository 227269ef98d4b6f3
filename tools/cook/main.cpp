/*
 * Cooks one folder into another and tells the outcome by exit status: 0 without errors, 1 for
 * failed sources or an exception, 2 for wrong usage. Cooked files are counted even if others
 * failed.
 */
#include <fmt/format.h>

#include "Kitchen.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr,
                   "usage: cook SOURCE DEST\nCooks a folder of content into the data that the game reads.\n");
        return 2;
    }
    const Cook::Report report = Cook::CookFolder(argv[1], argv[2]);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.cooked > 0) fmt::print("Cooked {} of the files in {}\n", report.cooked, argv[1]);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "cook: {}\n", error.what());
    return 1;
}
