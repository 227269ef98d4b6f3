/*
 * Repairs, upper-cases and divides UTF-8 text with the help of GLib and Pango.
 */
#include "Engine/Text/Unicode.h"

#include <pango/pango.h>

namespace Engine::Unicode {
namespace {

// Takes over a string that GLib allocated, which must go back through g_free.
std::string Take(char* allocated) {
    std::string text = allocated;
    g_free(allocated);
    return text;
}

}  // namespace

std::string MakeValid(std::string_view text) {
    // An empty view may hold a null pointer, so it is answered without GLib.
    return text.empty() ? "" : Take(g_utf8_make_valid(text.data(), std::ssize(text)));
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    const std::string valid = MakeValid(text);
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        char bytes[6];
        // Nothing ends the bytes with a zero, so the length returned is what bounds the append.
        upper.append(bytes, g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(at)), bytes));
    }
    return upper;
}

std::vector<int> CharacterBoundaries(std::string_view text) {
    if (text.empty()) return {0};
    const int length = static_cast<int>(text.size());
    // Pango wants an entry for each code point and one for the end: three for "ab".
    std::vector<PangoLogAttr> attributes(g_utf8_strlen(text.data(), length) + 1);
    pango_get_log_attrs(text.data(), length, -1, pango_language_from_string("en"), attributes.data(),
                        static_cast<int>(attributes.size()));

    std::vector<int> boundaries;
    const PangoLogAttr* attribute = attributes.data();
    for (int at = 0; at < length; at += g_utf8_skip[static_cast<unsigned char>(text[at])]) {
        // An e followed by a combining accent, one byte and two, gives the boundaries 0 and 3.
        if (attribute++->is_cursor_position) boundaries.push_back(at);
    }
    boundaries.push_back(length);
    return boundaries;
}

}  // namespace Engine::Unicode
