#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "Engine/Figures/FigureRenderer.h"

namespace Engine {

class Camera;
class Figure;

/// A figure as one camera sees it at this moment, merged into one list of triangles in the camera's
/// space. It is posed here and not in a shader, so that the half that faces away is never submitted:
/// drawing in software pays for every triangle.
class FigureMesh {
public:
    /// Colours are premultiplied, and a triangle takes those of its last corner.
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        glm::u8vec4 lit;
        glm::u8vec4 shaded;  // its alpha is the strength of the highlight
    };

    void Build(const Figure& figure, const Camera& camera);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

private:
    class Look;

    void Pose(const Transform& transform, const Matrix4& toView);
    void AddRenderer(FigureRenderer& renderer);
    void AddPart(const FigureRenderer::Worn& worn, const Matrix4& toView, const Look& look);

    /// These return the index of the first vertex that they add.
    int AddVertices(const Primitive& surface, const Matrix4& toView, float lift);
    int AddHull(int first, int count, float width, const Vertex& ink);

    void AddTriangle(const Primitive::Triangle& triangle, int first);
    bool FacesViewer(const Primitive::Triangle& triangle, int first) const;
    Vector3 SightLine(Vector3 point) const;

    bool orthographic = true;
    Fineness fineness = Fineness::Plain;
    float unit = 1;  // the size of the figure's unit in the world
    std::vector<std::pair<const Transform*, Matrix4>> poses;
    std::vector<FigureRenderer*> renderers;
    std::vector<Vertex> bandColors;
};

}  // namespace Engine
