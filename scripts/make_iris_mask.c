/* Writes the iris mask: an opaque black picture the size of the design screen
 * with a small round clear hole in its middle and a soft edge. The iris
 * transition scales it from 17 times down to 1 and back, so the hole must
 * reach the screen's corners at 17 times (radius above 640 / 17 points) and
 * be small at 1.
 *
 *   cc scripts/make_iris_mask.c -o /tmp/make_iris_mask $(pkg-config --cflags --libs libpng) -lm
 *   /tmp/make_iris_mask assets/IrisMask.png
 */
#include <math.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 768, kHeight = 1024 };
static const double kHoleRadius = 40.0;
static const double kEdgeWidth = 1.5; /* points over which the edge goes soft */

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s output.png\n", argv[0]);
    return 2;
  }
  FILE* out = fopen(argv[1], "wb");
  if (!out) {
    perror(argv[1]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png ? png_create_info_struct(png) : NULL;
  png_bytep row = malloc(kWidth * 4);
  if (!png || !info || !row || setjmp(png_jmpbuf(png))) {
    fprintf(stderr, "cannot write %s\n", argv[1]);
    fclose(out);
    return 1;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      /* Distance from the pixel's centre to the picture's centre. */
      const double dx = x + 0.5 - kWidth / 2.0;
      const double dy = y + 0.5 - kHeight / 2.0;
      double cover = (sqrt(dx * dx + dy * dy) - kHoleRadius) / kEdgeWidth + 0.5;
      cover = cover < 0 ? 0 : cover > 1 ? 1 : cover;
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
      row[x * 4 + 3] = (png_byte)lround(cover * 255);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  free(row);
  return fclose(out) == 0 ? 0 : 1;
}
