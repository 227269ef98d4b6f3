/*
 * Draws an SVG sheet into sprites, one for each top-level group with an id. DrawSheet collects the
 * shared files and the sheet under one set of variables and ids, puts the shared elements into the
 * sheet, and wraps it in a frame. Sheet parses that text twice: one copy is rendered, the other
 * has its filters off and serves for measuring. Draw then settles a group's density and area,
 * renders it, crops it to its ink if it has no box, and converts pivot and border to the sprite's
 * own units.
 */
#include "Sheet.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "SvgFile.h"

namespace Cook {
namespace {

constexpr double defaultDensity = 2;
constexpr double blurAllowance = 64;  // SVG pixels that a filter may paint beyond the shapes

// unique_ptr never calls its deleter on null, so a GError that was never set needs no test of its
// own.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(owned); })>;

// Cairo stores colours multiplied by alpha, in 32-bit words with alpha on top. Adding half of
// alpha before the division rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
// Texels of alpha 0 are left as Image made them, which also avoids dividing by zero. ARGB32 rows
// have no padding, so one running pointer covers them all.
Image Unpremultiplied(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Texel& texel : image.texels) {
        const std::uint32_t argb = *pixel++, alpha = argb >> 24;
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        if (alpha > 0) texel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return image;
}

/// A sheet, with the shared definitions put into it, ready to be drawn group by group.
class Sheet {
public:
    Sheet(const SvgFile& file, const std::string& wholeText)
        : file(file), handle(Load(wholeText)), unfiltered(Load(wholeText)) {
        Restyle(unfiltered, "* { filter: none !important; }");
    }

    Sprite Draw(pugi::xml_node group) const {
        const std::string name = group.attribute("id").value();
        // The whole id has to match, so an empty one or one with a space is refused too.
        if (!std::regex_match(name, std::regex(R"([\w-]+)")))
            file.Fail(group, "a sprite's id is made of letters, digits, '_' and '-'");

        const double density = Density(group);
        // Box and pivot are written in the group's own coordinates, and this offset takes them to
        // the sheet's. Only a translate at the start of the transform is read; "translate(10)"
        // leaves y at 0, as SVG does.
        double originX = 0, originY = 0;
        std::sscanf(group.attribute("transform").value(), " translate(%lf%*[ ,]%lf", &originX, &originY);

        // A given box fixes the sprite's size, empty margins included. Without one the area is a
        // generous guess, cropped after rendering.
        const auto box = file.Numbers(group, "data-box", 4);
        RsvgRectangle area = box.empty() ? Surroundings(group)
                                         : RsvgRectangle{originX + box[0], originY + box[1], box[2], box[3]};
        Sprite sprite{name, Render(group, area, density), density};
        sprite.alone = group.attribute("data-alone").as_bool();
        if (box.empty()) {
            // Ink is counted in texels and area in SVG pixels: at density 2, ink.x 10 in an area
            // from -64 moves its left edge to -59. The pivot below is relative to this cropped
            // area.
            const Region ink = sprite.image.Ink();
            if (ink.width == 0) file.Fail(group, fmt::format("'{}' draws nothing", name));
            sprite.image = sprite.image.Cut(ink);
            area = {area.x + ink.x / density, area.y + ink.y / density, ink.width / density,
                    ink.height / density};
        }

        // SVG's y runs down and the sprite's runs up. In a box at 0, 0 of 40 by 20, the pivot 10,
        // 5 becomes 0.25, 0.75. It may lie outside the image.
        if (const auto pivot = file.Numbers(group, "data-pivot", 2); !pivot.empty()) {
            sprite.pivot = {(originX + pivot[0] - area.x) / area.width,
                            1 - (originY + pivot[1] - area.y) / area.height};
        }
        // Written in SVG pixels but kept in whole texels: 3.3 at density 2 becomes 7. Borders that
        // just meet in the middle are allowed.
        const auto border = file.Numbers(group, "data-border", 4);
        for (std::size_t i = 0; i < border.size(); ++i) sprite.border[i] = std::round(border[i] * density);
        const auto [left, bottom, right, top] = sprite.border;
        if (left + right > sprite.image.width || bottom + top > sprite.image.height)
            file.Fail(group, "the border is wider than the sprite");
        return sprite;
    }

private:
    using Handle = Owned<RsvgHandle, g_object_unref>;

    static const guint8* Bytes(std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); }

    static void Restyle(const Handle& drawing, std::string_view style) {
        rsvg_handle_set_stylesheet(drawing.get(), Bytes(style), style.size(), nullptr);
    }

    // Errors are put at the root's line, since places in the framed text are not places in the
    // file.
    Handle Load(std::string_view text) const {
        GError* error = nullptr;
        Handle loaded(rsvg_handle_new_from_data(Bytes(text), text.size(), &error));
        Check(file.Root(), error);
        return loaded;
    }

    static std::string Selector(pugi::xml_node group) {
        return fmt::format("#{}", group.attribute("id").value());
    }

    // Takes over the error and frees it on either path, the throw included.
    void Check(pugi::xml_node element, GError* error) const {
        const Owned<GError, g_error_free> owned(error);
        if (error) file.Fail(element, error->message);
    }

    double Density(pugi::xml_node group) const {
        for (const pugi::xml_node element : {group, file.Root()}) {
            if (const auto density = file.Numbers(element, "data-density", 1); !density.empty())
                return density[0];
        }
        return defaultDensity;
    }

    /// Whole pixels that hold all that the group may paint.
    RsvgRectangle Surroundings(pugi::xml_node group) const {
        // Framed makes the viewport's size irrelevant here. Ink 10.4 wide from x 3.7 gives x = 3 -
        // 64 = -61 and width 11 + 128 = 139. The allowance also makes up for the fraction that
        // floor takes off the left.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(unfiltered.get(), Selector(group).c_str(), &viewport, &ink,
                                           nullptr, &error);
        Check(group, error);
        return {std::floor(ink.x) - blurAllowance, std::floor(ink.y) - blurAllowance,
                std::ceil(ink.width) + 2 * blurAllowance, std::ceil(ink.height) + 2 * blurAllowance};
    }

    Image Render(pugi::xml_node group, RsvgRectangle area, double density) const {
        const double width = std::round(area.width * density), height = std::round(area.height * density);
        // Put as a negation so that NaN fails as well. It has to precede the casts to int, which
        // are undefined for values out of range.
        if (!(width >= 1 && height >= 1 && width <= maxTextureSize && height <= maxTextureSize))
            file.Fail(group, fmt::format("{} by {} texels is no size for a sprite", width, height));

        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // Scaled by the rounded size and not by the density, so that the area fills the image
        // exactly: 10.3 pixels at density 1.5 become 15 texels, at a scale of 15 / 10.3.
        cairo_scale(cairo.get(), width / area.width, height / area.height);

        // Filters, masks and translucent groups are lost outside the viewport, so the area is moved into it.
        const RsvgRectangle viewport{0, 0, area.width, area.height};
        // This changes the one handle that all groups share, although Render is const, so the
        // drawing must follow before the next group sets its own transform.
        Restyle(handle, fmt::format("#cook-frame {{ transform: translate({}px, {}px); }}", -area.x, -area.y));
        GError* error = nullptr;
        rsvg_handle_render_layer(handle.get(), cairo.get(), Selector(group).c_str(), &viewport, &error);
        Check(group, error);
        return Unpremultiplied(surface.get());
    }

    // Load reports errors through this, and members are initialised in the order of declaration,
    // so it has to stay above both handles. The SvgFile must outlive the sheet.
    const SvgFile& file;
    Handle handle;
    Handle unfiltered;  // for measuring, which librsvg gets wrong for a filter outside the viewport
};

/// The sheet inside an outer element of no size of its own, so that a unit of the drawing is a pixel in
/// any viewport and nothing is clipped, while percentages still refer to the sheet's viewBox.
std::string Framed(const SvgFile& file) {
    pugi::xml_document document;
    pugi::xml_node frame = document.append_child("svg");
    frame.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    pugi::xml_node mover = frame.append_child("g");
    mover.append_attribute("id") = "cook-frame";
    pugi::xml_node sheet = mover.append_copy(file.Root());
    // pugixml would add a second attribute of the same name beside the old one, so the old one
    // goes first.
    sheet.remove_attribute("overflow");
    sheet.append_attribute("overflow") = "visible";

    const auto box = file.Numbers(file.Root(), "viewBox", 4);
    const char* const names[] = {"x", "y", "width", "height"};
    // A sheet as large as its viewBox is drawn at scale 1: "-10 -10 100 50" becomes x -10, y -10,
    // width 100 and height 50.
    for (std::size_t i = 0; i < box.size(); ++i) {
        sheet.remove_attribute(names[i]);
        sheet.append_attribute(names[i]) = box[i];
    }

    std::ostringstream text;
    frame.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace

std::vector<Sprite> DrawSheet(const Job& job) {
    Variables variables;
    std::vector<std::string> ids;
    pugi::xml_document shared;
    pugi::xml_node definitions = shared.append_child("defs");
    // Each file sees the variables and ids of those before it, so the shared files come ahead of
    // the sheet that uses them.
    for (const Path& path : job.shared) {
        const SvgFile file(path, variables);
        file.CheckIds(ids);
        for (const pugi::xml_node element : file.Root()) definitions.append_copy(element);
    }

    const SvgFile file(job.source, variables);
    file.CheckIds(ids);
    // Root() is a handle into the document, so this changes file itself. It follows CheckIds,
    // which would otherwise find the shared ids a second time.
    file.Root().prepend_copy(definitions);

    const Sheet sheet(file, Framed(file));
    std::vector<Sprite> sprites;
    // Shared groups lie inside the defs and not directly under the root, so they become no
    // sprites.
    for (const pugi::xml_node group : file.Root().children("g")) {
        if (group.attribute("id")) sprites.push_back(sheet.Draw(group));
    }
    if (sprites.empty()) file.Fail(file.Root(), "the sheet has no top-level <g> with an id");
    return sprites;
}

}  // namespace Cook
