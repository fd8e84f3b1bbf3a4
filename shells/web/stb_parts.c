/* The parts of Debian's stb that the game uses, compiled for the browser: on the desktop they
   come from Debian's libstb, which has no WebAssembly build. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
