#pragma once

#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Figures/FigureMesh.h"
#include "Engine/Rendering/Gl.h"

namespace Engine {

/// Gives figures smooth edges, and each a depth of its own. When a camera comes to its first figure,
/// as many of those that it sees as fit are drawn side by side on a sheet at twice their size; each is
/// then shrunk into the picture when its turn comes. One that found no room has the sheet drawn again
/// for it and those still to come. Private to the engine.
class FigureStudio {
public:
    FigureStudio();

    void Draw(const Figure& figure, Painter& painter);

private:
    /// Rectangles are (x, y, width, height) in pixels from the lower left.
    struct Tile {
        const Figure* figure = nullptr;  // none once it has been pasted
        FigureMesh mesh;
        glm::ivec4 inView;
        std::tuple<int, float, std::uint64_t> place;  // in the order of drawing
        Vector2Int enlarged;                          // its size on the sheet
        glm::ivec4 onSheet;                           // empty while the sheet holds others
        bool cut = false;                             // partly out of view
    };

    /// A corner in the clip space of the viewport that it is drawn with.
    struct SheetVertex {
        Vector4 position;
        Vector3 normal;
        glm::u8vec4 lit;
        glm::u8vec4 shaded;
    };

    /// Tiles are laid out in rows that are as tall as their tallest. Measures are in texels.
    struct Shelf {
        int bottom;
        int height;
        int filled;
    };

    std::span<Tile> Gathered() { return std::span(tiles).first(tileCount); }
    void Gather(const View& view);
    Tile& AddTile(const Figure& figure, const View& view);
    void LayOut(const Tile& first);
    bool Pack(std::span<const std::size_t> chosen, bool place);
    void GrowSheet(Vector2Int size);
    void DrawSheet(const View& view);
    /// Draws the meshes, each taken by its matrix to the clip space of the viewport, in one call.
    void DrawMeshes(std::span<const std::pair<const FigureMesh*, Matrix4>> meshes, glm::ivec4 viewport);
    void Paste(const Tile& tile, const View& view);

    std::vector<Tile> tiles;  // those of the view, and after them some kept for their memory
    std::size_t tileCount = 0;
    std::vector<std::size_t> order;
    std::vector<std::size_t> byHeight;
    std::vector<Shelf> shelves;
    std::vector<std::pair<const FigureMesh*, Matrix4>> onSheet;
    std::uint64_t gatheredFor = 0;  // the serial of the view
    int side = 0;                   // the most that a sheet may have in this view
    bool pastesDepth = false;       // this view pastes the sheet's depth too

    Vector2Int sheetSize;
    bool sheetDepthIsFine = false;  // once a view has needed it, for good
    Gl::Handle<Gl::Kind::Framebuffer> sheet;
    Gl::Handle<Gl::Kind::Texture> colors;
    Gl::Handle<Gl::Kind::Texture> depths;
    Gl::Program toon;
    Gl::Program paste;
    std::optional<Gl::Program> pasteWithDepth;
    Gl::Geometry triangles;
    Gl::Geometry quad;
};

}  // namespace Engine
