#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Gl.h"

namespace Engine {
namespace {

constexpr glm::ivec2 screen{1280, 720};

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    uv = corner;
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

/// A picture of the screen's size, premultiplied, in stripes of colour with that alpha.
void Upload(const Gl::Handle<Gl::Kind::Texture>& texture, std::uint8_t alpha) {
    std::vector<std::uint8_t> texels(std::size_t{4} * screen.x * screen.y);
    for (std::size_t i = 0; i < texels.size(); i += 4) {
        const std::size_t x = i / 4 % screen.x;
        texels[i] = static_cast<std::uint8_t>(x * alpha / screen.x);
        texels[i + 1] = static_cast<std::uint8_t>(alpha / 2);
        texels[i + 2] = static_cast<std::uint8_t>((screen.x - x) * alpha / screen.x);
        texels[i + 3] = alpha;
    }
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, screen.x, screen.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// The yardstick of the drawing budgets: a program that only draws two layers over the whole screen
/// from pictures of its size, an opaque one and a translucent one over it.
class TwoLayers {
public:
    TwoLayers() {
        const std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        quad.SetVertices(std::as_bytes(std::span(corners)));
        quad.SetIndices(std::array<GLuint, 6>{0, 1, 2, 0, 2, 3});
        Upload(back, 255);
        Upload(front, 128);
    }

    void Draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
        Gl::ResetState();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, back.Name());
        quad.Draw(0, 6);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, front.Name());
        quad.Draw(0, 6);
        glFinish();
    }

private:
    Gl::Program program{vertexShader, fragmentShader};
    Gl::Geometry quad{sizeof(Vector2), {{2, GL_FLOAT, 0}}};
    Gl::Handle<Gl::Kind::Texture> back;
    Gl::Handle<Gl::Kind::Texture> front;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Run it alone, so that the first frame and the peak memory are this program's.
void DrawTwoLayers(benchmark::State& state) {
    const auto began = std::chrono::steady_clock::now();
    const GraphicsContext context(GraphicsContext::Surface::Offscreen, screen);
    const TwoLayers layers;
    layers.Draw();
    state.counters["firstFrameMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    for ([[maybe_unused]] auto pass : state) layers.Draw();
    state.counters["peakRssMb"] = PeakMegabytes();
}

BENCHMARK(DrawTwoLayers)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
