#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "Engine/Maths/Rect.h"

/// Owners of GL objects, for the engine's own sources: no public header includes this one. Make them
/// only while drawing, when there is sure to be a context.
namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

template <Kind kind>
class Handle {
public:
    Handle() : name(Create(kind)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(kind, name); }

    GLuint Name() const { return name; }

private:
    GLuint name;
};

/// A pair of shaders, given without their version and precision lines. Throws if they do not build.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(program.Name()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program.Name(), name); }

private:
    Handle<Kind::Program> program;
};

/// One input of a vertex shader. Bytes are read as fractions of 255.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
};

/// Indexed triangles. The attributes take the locations 0, 1, 2 and so on.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void SetVertices(std::span<const std::byte> bytes, GLenum usage = GL_STATIC_DRAW);
    void SetIndices(std::span<const GLuint> indices, GLenum usage = GL_STATIC_DRAW);

    /// Fresh room for that many bytes of vertices and that many indices, to be written in place until
    /// Unmap, for a stream that is drawn once: filled from a copy of the caller's, the buffers would
    /// hold it twice, since software GL keeps a copy of its own. None if GL has no room for them.
    std::optional<std::pair<std::span<std::byte>, std::span<GLuint>>> Map(std::size_t vertexBytes,
                                                                          std::size_t indexCount);
    void Unmap();

    /// One draw call, which is counted in the frame's statistics.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Handle<Kind::VertexArray> layout;
    Handle<Kind::Buffer> vertexBuffer;
    Handle<Kind::Buffer> indexBuffer;
};

/// Premultiplied blending and depth writes on; the depth, stencil and scissor tests and culling off.
void ResetState();

void SetViewport(const Rect& pixels);

/// None turns the scissor test off.
void SetScissor(const std::optional<Rect>& pixels);

}  // namespace Engine::Gl
