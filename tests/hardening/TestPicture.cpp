// Writes a PNG of any size, row by row, so that pictures far larger than memory would like can be
// made for tests: make_test_picture WIDTH HEIGHT FILE. The picture is a sea-blue field with a grid
// of lighter lines every 64 pixels.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

void fillRow(png_byte* row, png_uint_32 width, png_uint_32 y)
{
    for (png_uint_32 x = 0; x < width; ++x)
    {
        const bool line = x % 64 == 0 || y % 64 == 0;
        png_byte* pixel = row + static_cast<std::size_t>(x) * 4;
        pixel[0] = line ? 60 : 10;
        pixel[1] = line ? 110 : 40;
        pixel[2] = line ? 160 : 80;
        pixel[3] = 255;
    }
}

// libpng reports errors by longjmp, so everything between setjmp and the end lives in this plain
// function: nothing with a destructor, and nothing changed after setjmp is read after a jump.
// `row` has room for one row of pixels. False when libpng failed.
bool writePicture(std::FILE* file, png_uint_32 width, png_uint_32 height, png_byte* row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y)
    {
        fillRow(row, width, y);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: make_test_picture WIDTH HEIGHT FILE\n");
        return 2;
    }
    const long width = std::strtol(argv[1], nullptr, 10);
    const long height = std::strtol(argv[2], nullptr, 10);
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
    {
        std::fprintf(stderr, "make_test_picture: sizes from 1 to 100000, please\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[3], "wb");
    if (!file)
    {
        std::perror(argv[3]);
        return 1;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    const bool written = writePicture(file, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), row.data());
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        std::fprintf(stderr, "make_test_picture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
