/*
 * Draws whole frames into whichever framebuffer is bound when it is called. DrawFrame clears it,
 * runs each camera and then the overlays, and both go through Paint, which gathers the drawables
 * from the roster, sorts them and has them draw with the one global GlPainter. DrawFrameStretched
 * and Capture reuse DrawFrame by binding a texture's framebuffer first, and bind the caller's
 * again afterwards. The frame's statistics are global too, and begin afresh with each DrawFrame.
 */
#include "Engine/Rendering/Drawing.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/GlPainter.h"
#include "Engine/Rendering/Screen.h"

namespace Engine::Drawing {
namespace {

// The picture outlives the frame, so that it is made again only when the Screen's size changes.
struct StretchedFrame {
    std::optional<RenderTexture> picture;
};

// Lives only as long as one Paint, hence the plain pointer.
struct Queued {
    std::tuple<int, float, std::uint64_t> place;
    Drawable* drawable;
};

/// What a camera sees, or without one the overlays, in the order of drawing.
std::vector<Queued> Gather(const Camera* camera) {
    // Without a camera every distance is 0, so overlays sort by sorting order and then by id.
    const Vector3 forward = camera ? camera->GetTransform().Forward() : Vector3();
    std::vector<Queued> queue;
    Global<Roster<Drawable>>().ForEach([&](Drawable& drawable) {
        // Overlays belong to the pass without a camera and everything else to the passes with one,
        // so nothing is drawn in both.
        if (drawable.IsOverlay() ? camera != nullptr : !camera || !drawable.IsSeenBy(*camera)) return;
        queue.push_back({PlaceInOrder(drawable, forward), &drawable});
    });
    std::ranges::sort(queue, {}, &Queued::place);
    return queue;
}

void Paint(const View& view, GLuint framebuffer) {
    GlPainter& painter = Global<GlPainter>();
    painter.Begin(view, framebuffer);
    for (const Queued& item : Gather(view.camera)) {
        Guarded(*item.drawable, [&] { item.drawable->Draw(painter); });
    }
    painter.End();
}

/// Clears the depth of an area, or of everything, and its colour too if one is given.
void Clear(GLuint framebuffer, const std::optional<Rect>& area, std::optional<Color> color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor and the write masks, so a mask left off by earlier drawing would
    // keep old depth or colour.
    Gl::ResetState();
    Gl::SetScissor(area);
    // Blending works on premultiplied colours, so the clear colour must be one too: red 1 at alpha
    // 0.5 clears to red 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

GLuint FramebufferOf(const RenderTexture& texture) {
    return Global<TextureStore>().Prepare(texture)->target->framebuffer.Name();
}

void DrawCamera(const Camera& camera, GLuint screen) {
    const GLuint framebuffer = camera.targetTexture ? FramebufferOf(*camera.targetTexture) : screen;
    Color background = camera.backgroundColor;
    // The screen stays opaque whatever the background says, while a target texture may keep a
    // transparent one.
    if (!camera.targetTexture) background.a = 1;
    Clear(framebuffer, camera.rect == Rect{0, 0, 1, 1} ? std::nullopt : std::optional(camera.PixelRect()),
          camera.clear == Camera::Clear::Color ? std::optional(background) : std::nullopt);
    Paint({&camera, camera.Projection() * camera.WorldToView(), camera.PixelRect()}, framebuffer);
}

void DrawOverlays(GLuint screen) {
    const Vector2 size = Screen::Size();
    Matrix4 pixelsToClip = glm::ortho(0.f, size.x, 0.f, size.y);
    pixelsToClip[2][2] = 0;  // no depth takes an overlay out of sight
    Paint({nullptr, pixelsToClip, Rect::FromCorners({}, size)}, screen);
}

GLuint BoundFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer;
}

}  // namespace

std::tuple<int, float, std::uint64_t> PlaceInOrder(const Drawable& drawable, Vector3 forward) {
    const float distance = glm::dot(drawable.GetTransform().Position(), forward);
    // A larger distance must come first, hence the minus: 10 and 3 become -10 and -3. The camera's
    // own position would shift all distances alike, so it is left out. A NaN compares with nothing
    // and would break the ordering that the sort needs, so it counts as 0.
    return {drawable.SortingOrder(), std::isnan(distance) ? 0 : -distance, drawable.Id()};
}

DrawStatistics DrawFrame() {
    // Asked of GL rather than taken to be 0, since the caller may have bound a texture's
    // framebuffer.
    const GLuint screen = BoundFramebuffer();
    DrawStatistics& statistics = Global<DrawStatistics>() = {};

    Clear(screen, std::nullopt, Color::black);
    for (const Ref<Camera>& camera : Camera::All()) DrawCamera(*camera, screen);
    DrawOverlays(screen);
    // Cameras with a target texture bind other framebuffers on the way, and callers go on to use
    // the one they bound.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    Gl::ResetState();

    Global<TextureStore>().EndFrame();
    statistics.textureBytes = Global<TextureStore>().Bytes();
    return statistics;
}

void DrawFrameStretched(const Rect& place) {
    auto& picture = Global<StretchedFrame>().picture;
    if (!picture || picture->Size() != Screen::Size()) picture.emplace(Screen::Size());
    const GLuint screen = BoundFramebuffer();
    const GLuint source = FramebufferOf(*picture);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    DrawFrame();

    // This binds the screen for both reading and drawing, and the next line changes only the
    // reading side. It also turns the scissor test off, which would otherwise clip the blit.
    Clear(screen, std::nullopt, Color::black);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const Vector2Int min = place.Min();
    const Vector2Int max = place.Max();
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), min.x, min.y, max.x, max.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

void Finish() {
    glFinish();
}

Bitmap Capture() {
    const GLuint previous = BoundFramebuffer();
    const RenderTexture target(Screen::Size());
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    DrawFrame();

    Bitmap picture{.size = target.Size()};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.size.x;
    picture.bytes.resize(rowBytes * picture.size.y);
    // Reads from the target, which DrawFrame leaves bound. Rows are multiples of four bytes, so
    // GL's default alignment adds no padding.
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);

    // GL reads from the bottom up.
    for (auto top = picture.bytes.begin(), bottom = picture.bytes.end() - rowBytes; top < bottom;
         top += rowBytes, bottom -= rowBytes) {
        std::swap_ranges(top, top + rowBytes, bottom);
    }
    return picture;
}

}  // namespace Engine::Drawing
