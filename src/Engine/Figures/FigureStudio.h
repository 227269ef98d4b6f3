#pragma once

#include <vector>

#include "Engine/Figures/FigureMesh.h"
#include "Engine/Rendering/Gl.h"

namespace Engine {

/// Gives figures smooth edges, and each a depth of its own. When a camera comes to its first figure,
/// all that it sees are drawn side by side on a sheet at twice their size; each is then shrunk into
/// the picture when its turn comes. Private to the engine.
class FigureStudio {
public:
    FigureStudio();

    void Draw(const Figure& figure, Painter& painter);

private:
    /// Rectangles are (x, y, width, height) in pixels from the lower left.
    struct Tile {
        const Figure* figure = nullptr;
        FigureMesh mesh;
        glm::ivec4 inView;
        glm::ivec4 onSheet;
        bool cut = false;  // partly out of view
    };

    /// A corner in the clip space of the viewport that it is drawn with.
    struct SheetVertex {
        Vector4 position;
        Vector3 normal;
        glm::u8vec4 lit;
        glm::u8vec4 shaded;
    };

    void LayOut(const Figure& first, const View& view);
    void GrowSheet(Vector2Int size);
    void DrawSheet(const View& view);
    void Add(const FigureMesh& mesh, const Matrix4& toClip);
    void DrawAdded(glm::ivec4 viewport);
    void Paste(const Tile& tile, const View& view);

    std::vector<Tile> tiles;  // kept for their memory; those that wait for their turn have a figure
    std::vector<SheetVertex> sheetVertices;
    std::vector<GLuint> sheetIndices;
    const Camera* laidOutFor = nullptr;

    Vector2Int sheetSize;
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
