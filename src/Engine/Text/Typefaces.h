#pragma once

#include <memory>
#include <vector>

#include <pango/pangocairo.h>

namespace Engine {

/// Holds an object of one of the C libraries.
template <class T, auto release>
struct Releaser {
    void operator()(T* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

/// The fonts that text is set in; private to this folder. They are Quicksand and Noto Sans alone, unhinted
/// and deaf to the machine's font settings, so that a text measures the same everywhere and at every scale.
class Typefaces {
public:
    Typefaces();

    PangoContext* Context() const { return context.get(); }

    /// A number that stands for the font's outlines, at whatever size, for as long as the engine runs.
    int FaceOf(PangoFont* font);

    /// Makes that face the one that `cairo` draws with.
    void Select(cairo_t* cairo, int face, double size) const;

private:
    Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    Owned<PangoFontMap, g_object_unref> fontMap;
    Owned<PangoContext, g_object_unref> context;
    std::vector<Owned<cairo_font_face_t, cairo_font_face_destroy>> faces;
};

}  // namespace Engine
