#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A texture as the GPU holds it: premultiplied, and with its top row first unless a camera drew it.
struct GpuTexture {
    /// What it takes to draw into the texture.
    struct Target {
        Gl::Handle<Gl::Kind::Framebuffer> framebuffer;
        Gl::Handle<Gl::Kind::Renderbuffer> depth;
    };

    const Texture* source = nullptr;  // its owner, which it outlives only until a batch is drawn
    Gl::Handle<Gl::Kind::Texture> handle;
    std::optional<Target> target;
    enum class Mipmaps { None, Possible, Made };

    Mipmaps mipmapState = Mipmaps::None;
    std::size_t bytes = 0;
    std::int64_t lastDrawn = 0;
};

/// Gives textures to the GPU when they are first drawn. The GPU's copy goes with its texture, or sooner
/// if it is out of use and can be made again.
class TextureStore {
public:
    /// The GPU's copy, up to date. This changes which texture and which framebuffer are bound.
    /// `mipmapped`: it is about to be drawn small, so a picture decoded now gets its smaller versions too.
    const std::shared_ptr<GpuTexture>& Prepare(const Texture& texture, bool mipmapped = false);

    /// Makes the smaller versions of a picture if it has none yet. Says whether it has them; a target or a
    /// texture made at run time never does. This changes which texture is bound.
    static bool Mipmap(GpuTexture& gpu);

    void EndFrame();
    std::size_t Bytes() const;

private:
    static void Allocate(const Texture& texture, GpuTexture& gpu, bool mipmapped);
    static void UploadStaleRows(const Texture& texture);
    static void UploadBlocks(const Texture& texture);

    /// Lets go of the copies that have been idle for longest, until no more than `bytesToKeep` are left
    /// or all others were drawn within `idleFrames`.
    void Evict(std::size_t bytesToKeep, int idleFrames);

    std::vector<std::weak_ptr<GpuTexture>> copies;
    std::int64_t frame = 0;
};

}  // namespace Engine
