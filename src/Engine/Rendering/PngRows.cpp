/*
 * Reads a PNG through libpng, row by row from the top, as four bytes a pixel. Open reads the
 * header and settles the conversions, and each Read then goes on where the last one stopped. On an
 * error libpng calls Fail, which jumps to the setjmp of the ReadHeader or Read that is running,
 * and that returns false.
 */
#include "Engine/Rendering/PngRows.h"

#include <csetjmp>
#include <limits>

#include <png.h>

namespace Engine {
namespace {

/// What is wrong with a picture is reported by its owner, once.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

std::unique_ptr<PngRows> PngRows::Open(const std::filesystem::path& path) {
    std::unique_ptr<PngRows> reader(new PngRows());
    reader->file = std::fopen(path.c_str(), "rb");
    if (!reader->file) return nullptr;
    reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    if (!reader->png) return nullptr;
    reader->info = png_create_info_struct(reader->png);
    if (!reader->info || !reader->ReadHeader()) return nullptr;
    return reader;
}

// Open may give up at any step and leaves the tidying to this, so each part is released only if it
// was made.
PngRows::~PngRows() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
}

bool PngRows::ReadHeader() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colours = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colours, &interlace, nullptr, nullptr);
    // Interlaced rows are complete only after several passes over the whole picture, which reading
    // row by row cannot offer.
    if (interlace != PNG_INTERLACE_NONE) return false;
    // Dividing by 4 keeps the bytes of a row within an int as well.
    if (width > std::numeric_limits<int>::max() / 4 || height > std::numeric_limits<int>::max()) return false;

    // Whatever the file holds becomes eight bits of each channel, alpha last.
    const bool seeThrough = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colours == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colours == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (seeThrough) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if ((colours & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colours & PNG_COLOR_MASK_ALPHA) == 0 && !seeThrough) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // Confirms that the conversions really add up to four bytes a pixel, on which Read relies for
    // its steps.
    if (png_get_rowbytes(png, info) != std::size_t{4} * width) return false;
    size = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

bool PngRows::Read(std::span<std::uint8_t> rows) {
    const std::size_t rowBytes = std::size_t{4} * size.x;
    // Set anew on each call, since the jump point of ReadHeader died when that function returned.
    if (setjmp(png_jmpbuf(png))) return false;
    // Fills whole rows only: at a width of 10, a span of 100 bytes takes two rows of 40 and its
    // last 20 bytes stay untouched.
    for (std::size_t at = 0; at + rowBytes <= rows.size(); at += rowBytes)
        png_read_row(png, &rows[at], nullptr);
    return true;
}

}  // namespace Engine
