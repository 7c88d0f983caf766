// The stb single-file libraries the web build compiles itself (the desktop
// links Debian's libstb): picture decoding and PNG writing, Vorbis decoding.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_vorbis.h>
