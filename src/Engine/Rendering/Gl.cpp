/*
 * Wraps the GL calls that the renderer needs: making and deleting objects by kind, building shader
 * programs, filling and drawing indexed geometry, and setting shared state. Names made by Create
 * belong to a Handle, whose destructor gives them to Delete. A Geometry is set up once with its
 * layout, then filled either by SetVertices and SetIndices or by writing between Map and Unmap,
 * and then drawn. GL's bindings are shared by everything in the context, so its methods bind what
 * they need rather than count on what was bound before.
 */
#include "Engine/Rendering/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Drawing.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view body) {
    // GLSL ES wants the version on the very first line, so it goes in front of the body.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    // Filled with zeros, so it reads as an empty string if GL writes no log.
    std::array<char, 1024> problem{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
    glDeleteShader(shader);  // it lasts as long as the program
    // Thrown only after the shader is given up for deletion, so that a failure does not leak it.
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + problem.data());
}

}  // namespace

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

// The program's Handle is complete before this body runs, so if a step throws, the Handle still
// deletes the program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    Attach(program.Name(), GL_VERTEX_SHADER, vertexSource);
    Attach(program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    std::array<char, 1024> problem{};
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program.Name(), problem.size(), nullptr, problem.data());
    if (!linked) throw std::runtime_error(std::string("shaders do not link: ") + problem.data());
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    // The vertex array comes first because it records what follows: the index buffer's binding,
    // and for each attribute the buffer bound to GL_ARRAY_BUFFER at the time of
    // glVertexAttribPointer.
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type,
                              attribute.type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void Geometry::SetIndices(std::span<const GLuint> indices, GLenum usage) {
    // The index buffer's binding is part of the vertex array, so this makes it current. Without it
    // the indices would go into the buffer of whichever geometry was bound last.
    glBindVertexArray(layout.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
}

// The spans point into GL's memory and end with Unmap, which must come before Draw, as GL refuses
// to draw from mapped buffers. Asking for no vertices or no indices also gives none, since GL does
// not map an empty range.
std::optional<std::pair<std::span<std::byte>, std::span<GLuint>>> Geometry::Map(std::size_t vertexBytes,
                                                                                std::size_t indexCount) {
    constexpr GLbitfield writeOnly = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    const auto indexBytes = static_cast<GLsizeiptr>(indexCount * sizeof(GLuint));
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // A null pointer asks for new storage without filling it, so draws that still read the old
    // contents need not be waited for. What is then mapped holds nothing defined until it is
    // written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STREAM_DRAW);
    auto* vertices = static_cast<std::byte*>(
        glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), writeOnly));
    auto* indices = static_cast<GLuint*>(glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, writeOnly));
    if (!vertices || !indices) {  // out of memory: nothing is written, and nothing stays mapped
        if (vertices) glUnmapBuffer(GL_ARRAY_BUFFER);
        if (indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
        return std::nullopt;
    }
    return std::pair{std::span{vertices, vertexBytes}, std::span{indices, indexCount}};
}

void Geometry::Unmap() {
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
    DrawStatistics& statistics = Global<DrawStatistics>();
    ++statistics.drawCalls;
    // Three indices make a triangle, so 6 of them count as 2.
    statistics.triangles += static_cast<int>(indexCount / 3);
}

// Sets each state outright instead of assuming a default, so drawing begins the same whatever ran
// before it.
void ResetState() {
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
    glEnable(GL_BLEND);
    // The source is added as it is, its colour being already multiplied by alpha, and what lies
    // beneath keeps 1 - alpha: at alpha 0.25, three quarters of it remain.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDepthRangef(0, 1);
    glActiveTexture(GL_TEXTURE0);
}

void SetViewport(const Rect& pixels) {
    // The conversion to whole numbers drops fractions, so pass whole pixels, as Camera::PixelRect
    // gives them. GL counts them from the lower left.
    const glm::ivec4 box(pixels.Min(), pixels.Size());
    glViewport(box.x, box.y, box.z, box.w);
}

void SetScissor(const std::optional<Rect>& pixels) {
    // The scissor also limits glClear and blits, so it must be off for those that are to reach the
    // whole framebuffer.
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 box(pixels->Min(), pixels->Size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace Engine::Gl
