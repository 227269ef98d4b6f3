/*
 * Sets up the font map and context that text is measured with, and numbers the faces Pango picks
 * from them. FaceOf gives out the numbers while a text is laid out; Select later turns one back
 * into a Cairo face, with the same options as in measuring, so that drawn glyphs fit their places.
 */
#include "Engine/Text/Typefaces.h"

#include <algorithm>
#include <mutex>

#include <fontconfig/fontconfig.h>

namespace Engine {
namespace {

// Accepting goes before rejecting in Fontconfig, so the catch-all pattern refuses just what the
// two globs leave.
constexpr char fontSettings[] = R"(<fontconfig>
    <dir>/usr/share/fonts</dir>
    <dir>/usr/local/share/fonts</dir>
    <dir prefix="xdg">fonts</dir>
    <cachedir>/var/cache/fontconfig</cachedir>
    <cachedir prefix="xdg">fontconfig</cachedir>
    <selectfont>
        <acceptfont><glob>*/Quicksand*</glob><glob>*/NotoSans*</glob></acceptfont>
        <rejectfont><glob>*.*</glob></rejectfont>
    </selectfont>
</fontconfig>)";

/// Done before Pango first looks for fonts, it also saves reading the machine's own settings.
void ReplaceFontSettings() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(fontSettings), FcTrue);
    FcConfigSetCurrent(config.get());
}

}  // namespace

Typefaces::Typefaces() {
    // Fontconfig's current settings belong to the whole process, so further Typefaces must not
    // replace them again.
    static std::once_flag once;
    std::call_once(once, ReplaceFontSettings);

    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    fontMap.reset(pango_cairo_font_map_new());
    context.reset(pango_font_map_create_context(fontMap.get()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Rounding would move glyphs to whole pixels at the setting size, an error that scaling would
    // carry along.
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
}

int Typefaces::FaceOf(PangoFont* font) {
    cairo_font_face_t* face =
        cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const auto index =
        std::ranges::find(faces, face, [](auto& known) { return known.get(); }) - faces.begin();
    // Cairo lends the face, so a reference is taken. It keeps the address from being reused for
    // another face, and as nothing is removed, the numbers stay good.
    if (index == std::ssize(faces)) faces.emplace_back(cairo_font_face_reference(face));
    return static_cast<int>(index);
}

void Typefaces::Select(cairo_t* cairo, int face, double size) const {
    cairo_set_font_options(cairo, options.get());
    cairo_set_font_face(cairo, faces[face].get());
    cairo_set_font_size(cairo, size);
}

}  // namespace Engine
