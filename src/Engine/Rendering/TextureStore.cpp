#include "Engine/Rendering/TextureStore.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/PngRows.h"

namespace Engine {
namespace {

// Decoding a sheet again costs a few frames, so idle ones stay for a while unless room is needed.
constexpr std::size_t comfortableBytes = 40 << 20;
constexpr int longestIdleFrames = 60 * 60;

// In smaller versions than these, the sprites of a sheet would run into each other.
constexpr int mostMipLevels = 4;

constexpr int rowsInAStripe = 64;
static_assert(rowsInAStripe % (1 << (mostMipLevels - 1)) == 0, "each stripe halves evenly");

std::size_t Area(Vector2Int size) {
    return static_cast<std::size_t>(size.x) * size.y;
}

int MipLevels(Vector2Int size) {
    return std::min<int>(mostMipLevels, std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

/// Half the size, each texel the mean of the two by two that it covers; an odd last row or column is
/// left out, and a picture one texel wide or high is paired with itself that way.
Bitmap Halved(const Bitmap& picture) {
    const Vector2Int size = glm::max(picture.size / 2, 1);
    Bitmap half{size, std::vector<std::uint8_t>(Area(size) * 4)};
    const std::size_t rowBytes = std::size_t{4} * picture.size.x;
    const std::size_t right = picture.size.x > 1 ? 4 : 0;
    const std::size_t down = picture.size.y > 1 ? rowBytes : 0;
    std::uint8_t* texel = half.bytes.data();
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = &picture.bytes[2 * y * rowBytes];
        for (int x = 0; x < size.x; ++x, from += 8) {
            for (std::size_t i = 0; i < 4; ++i, ++texel)
                *texel = static_cast<std::uint8_t>(
                    (from[i] + from[i + right] + from[i + down] + from[i + down + right] + 2) / 4);
        }
    }
    return half;
}

/// Fills in the smaller versions of a picture from its largest as GL holds it, a stripe of rows at a
/// time: reading back costs far less than decoding again, and this way no picture is ever held whole
/// beside GL's copy. They are made here rather than by the GPU, since software GL compiles a program of
/// its own for that, the first time for over a hundred milliseconds. Leaves the texture bound.
void MakeMipmaps(GpuTexture& gpu, Vector2Int size) {
    const int levels = MipLevels(size);
    glBindTexture(GL_TEXTURE_2D, gpu.handle.Name());
    for (int level = 1; level < levels; ++level) {
        const Vector2Int smaller = glm::max(size >> level, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smaller.x, smaller.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const Gl::Handle<Gl::Kind::Framebuffer> reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.handle.Name(), 0);
    Bitmap stripe;
    for (int y = 0; y < size.y; y += rowsInAStripe) {
        stripe.size = {size.x, std::min(rowsInAStripe, size.y - y)};
        stripe.bytes.resize(Area(stripe.size) * 4);
        glReadPixels(0, y, stripe.size.x, stripe.size.y, GL_RGBA, GL_UNSIGNED_BYTE, stripe.bytes.data());
        for (int level = 1; level < levels; ++level) {
            stripe = Halved(stripe);
            // A stripe holds an even number of rows at every level but the last one's, so its halves are
            // those of the whole; the rows that the whole leaves out at an odd end are cut here.
            const int top = y >> level;
            const int rows = std::min(stripe.size.y, std::max(size.y >> level, 1) - top);
            if (rows > 0) {
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, stripe.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                stripe.bytes.data());
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    gpu.mipmapState = GpuTexture::Mipmaps::Made;
    gpu.bytes = gpu.bytes * 4 / 3;
}

/// The smaller versions are made only once the picture is drawn small, since most never are and they
/// would add a third to its memory.
void AllocateBitmap(Bitmap picture, GpuTexture& gpu, bool mipmapped) {
    const int levels = MipLevels(picture.size);
    Premultiply(picture.bytes);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    gpu.mipmapState = levels > 1 ? GpuTexture::Mipmaps::Possible : GpuTexture::Mipmaps::None;
    gpu.bytes = picture.bytes.size();
    const Vector2Int size = picture.size;
    picture = {};
    if (mipmapped && levels > 1) MakeMipmaps(gpu, size);
}

/// Decodes the picture a stripe at a time straight into the GPU's copy, so that it is never held whole
/// beside it: decoding a sheet whole took twice its size again for a moment. Says whether the file held
/// a whole picture.
bool UploadInStripes(PngRows& rows, GpuTexture& gpu, bool mipmapped) {
    const Vector2Int size = rows.Size();
    const int levels = MipLevels(size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<std::uint8_t> stripe(Area({size.x, rowsInAStripe}) * 4);
    for (int y = 0; y < size.y; y += rowsInAStripe) {
        const int count = std::min(rowsInAStripe, size.y - y);
        const std::span rowsHere = std::span(stripe).first(Area({size.x, count}) * 4);
        if (!rows.Read(rowsHere)) return false;
        Premultiply(rowsHere);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rowsHere.data());
    }
    gpu.mipmapState = levels > 1 ? GpuTexture::Mipmaps::Possible : GpuTexture::Mipmaps::None;
    gpu.bytes = Area(size) * 4;
    if (mipmapped && levels > 1) MakeMipmaps(gpu, size);
    return true;
}

/// Says whether the file held a picture. One whose rows come interlaced is decoded whole.
bool AllocatePicture(const std::filesystem::path& file, GpuTexture& gpu, bool mipmapped) {
    if (const std::unique_ptr<PngRows> rows = PngRows::Open(file))
        return UploadInStripes(*rows, gpu, mipmapped);
    std::optional<Bitmap> picture = Bitmap::Load(file);
    if (!picture) return false;
    AllocateBitmap(std::move(*picture), gpu, mipmapped);
    return true;
}

void AllocateTarget(Vector2Int size, GpuTexture& gpu) {
    const GpuTexture::Target& target = gpu.target.emplace();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.handle.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depth.Name());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    gpu.bytes = Area(size) * 8;
}

}  // namespace

const std::shared_ptr<GpuTexture>& TextureStore::Prepare(const Texture& texture, bool mipmapped) {
    if (!texture.gpu) {
        Evict(comfortableBytes - std::min(comfortableBytes, Area(texture.size) * 4), 1);
        texture.gpu = std::make_shared<GpuTexture>();
        texture.gpu->source = &texture;
        copies.push_back(texture.gpu);
        Allocate(texture, *texture.gpu, mipmapped);
    }
    if (texture.staleFromRow < texture.staleToRow) UploadStaleRows(texture);
    if (!texture.blocks.empty()) UploadBlocks(texture);
    texture.gpu->lastDrawn = frame;
    return texture.gpu;
}

bool TextureStore::Mipmap(GpuTexture& gpu) {
    if (gpu.mipmapState == GpuTexture::Mipmaps::Possible) MakeMipmaps(gpu, gpu.source->Size());
    return gpu.mipmapState == GpuTexture::Mipmaps::Made;
}

void TextureStore::EndFrame() {
    Evict(0, longestIdleFrames);
    ++frame;
}

std::size_t TextureStore::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& copy : copies) {
        if (const auto gpu = copy.lock()) bytes += gpu->bytes;
    }
    return bytes;
}

void TextureStore::Allocate(const Texture& texture, GpuTexture& gpu, bool mipmapped) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.handle.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (IsA<RenderTexture>(texture)) {
        AllocateTarget(texture.size, gpu);
    } else if (!texture.madeAtRunTime) {
        if (!AllocatePicture(texture.File(), gpu, mipmapped)) {
            Log::Error("{}.png: the picture is damaged", texture.Path());
            AllocateBitmap(Bitmap{{1, 1}, {0, 0, 0, 0}}, gpu, false);
        }
    } else {
        const bool coverage = texture.format == Texture::Format::Coverage;
        glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, texture.size.x, texture.size.y);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            if (coverage) glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        gpu.bytes = Area(texture.size) * texture.BytesPerTexel();
        if (texture.copy == Texture::Copy::Kept) {
            texture.staleFromRow = 0;
            texture.staleToRow = texture.size.y;
        } else {
            // GL leaves new storage undefined; what the blocks do not cover must be clear.
            const std::vector<std::uint8_t> clear(texture.size.x * texture.BytesPerTexel() * rowsInAStripe);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            for (int y = 0; y < texture.size.y; y += rowsInAStripe) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, texture.size.x,
                                std::min(rowsInAStripe, texture.size.y - y), coverage ? GL_RED : GL_RGBA,
                                GL_UNSIGNED_BYTE, clear.data());
            }
        }
    }
}

void TextureStore::UploadBlocks(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.gpu->handle.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Texture::Block& block : texture.blocks) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.topLeft.x, block.topLeft.y, block.size.x, block.size.y,
                        texture.format == Texture::Format::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        block.bytes.data());
    }
    texture.blocks.clear();
}

void TextureStore::UploadStaleRows(const Texture& texture) {
    const int from = std::exchange(texture.staleFromRow, 0);
    const int to = std::exchange(texture.staleToRow, 0);
    glBindTexture(GL_TEXTURE_2D, texture.gpu->handle.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture.size.x, to - from,
                    texture.format == Texture::Format::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.texels[Area({texture.size.x, from}) * texture.BytesPerTexel()]);
}

void TextureStore::Evict(std::size_t bytesToKeep, int idleFrames) {
    std::erase_if(copies, [](const auto& copy) { return copy.expired(); });
    std::ranges::sort(copies, {}, [](const auto& copy) { return copy.lock()->lastDrawn; });
    std::size_t bytes = Bytes();
    for (const auto& copy : copies) {
        const auto gpu = copy.lock();
        if (bytes <= bytesToKeep || frame - gpu->lastDrawn <= idleFrames) break;
        if (gpu->target || gpu->source->copy == Texture::Copy::OnlyInGl) continue;
        bytes -= gpu->bytes;
        gpu->source->gpu.reset();
    }
}

}  // namespace Engine
