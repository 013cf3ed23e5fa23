// Writes a PNG of any size, row by row, so that pictures far larger than memory would like can be
// made for tests: make_test_picture WIDTH HEIGHT FILE. The picture is a sea-blue field with a grid
// of lighter lines every 64 pixels.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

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
    FILE* file = std::fopen(argv[3], "wb");
    if (!file)
    {
        std::perror(argv[3]);
        return 1;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!png || !info || setjmp(png_jmpbuf(png)))
    {
        std::fprintf(stderr, "make_test_picture: cannot write %s\n", argv[3]);
        return 1;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    for (long y = 0; y < height; ++y)
    {
        for (long x = 0; x < width; ++x)
        {
            const bool line = x % 64 == 0 || y % 64 == 0;
            png_byte* pixel = &row[static_cast<std::size_t>(x) * 4];
            pixel[0] = line ? 60 : 10;
            pixel[1] = line ? 110 : 40;
            pixel[2] = line ? 160 : 80;
            pixel[3] = 255;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? 0 : 1;
}
