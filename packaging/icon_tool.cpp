// Writes the game's icon as PNG files at the sizes a desktop launcher asks for:
//   ritmora-icon OUTPUT_FOLDER SIZE...  ->  OUTPUT_FOLDER/SIZExSIZE/ritmora.png
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/render/canvas.h"
#include "runtime/render/framebuffer.h"
#include "runtime/render/png.h"
#include "scenes/art/app_icon.h"

// Exit code 2 means bad arguments and 1 a failed PNG write. Sizes are handled in turn, so the
// icons before a bad size are already written when it stops.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ritmora-icon OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    // atoi gives 0 for text that does not begin with a number, and the range check below then
    // rejects it.
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "ritmora-icon: a size must be 16 to 1024, not %s\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = out / (side + "x" + side);
    // Missing parent folders are made too, and an existing folder is no error. Size 48 ends up in
    // 48x48/ritmora.png.
    std::filesystem::create_directories(folder);
    rt::Framebuffer fb(size, size);
    rt::Canvas canvas(fb);
    ritmora::art::paint_app_icon(canvas, {0, 0, static_cast<float>(size), static_cast<float>(size)});
    std::string error;
    if (!rt::write_png(fb, (folder / "ritmora.png").string(), true, &error)) {
      std::fprintf(stderr, "ritmora-icon: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
