# The game for the browser (the `web` preset, Emscripten): the runtime, the rules and the scenes
# exactly as on the desktop, the browser's store instead of SQLite, and the page in shells/web.
# Debian's Emscripten has no ports and nothing is downloaded, so: stb is Debian's headers alone,
# the fonts are Debian's files packed into the page's data, and SDL's part is the page's script.

# Debian's stb folder by itself: all of /usr/include would put glibc's headers before the sysroot's.
set(stb_root ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK /usr/include/stb ${stb_root}/stb SYMBOLIC)
add_library(ritmora_stb STATIC ${CMAKE_SOURCE_DIR}/shells/web/stb_parts.c)
target_include_directories(ritmora_stb SYSTEM PUBLIC ${stb_root})
# Debian's own code, built as it is: its warnings are not ours to mend.
target_compile_options(ritmora_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS ritmora_stb)
# No SQLite (the browser store replaces it) and no threads (a page without cross-origin
# isolation has none): empty stand-ins for the names the runtime links.
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# What Emscripten 3.1.6's C++ library lacks of C++20: coroutines under their standard name, and
# make_unique_for_overwrite.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/shells/web/compat)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/shells/web/compat/library_gaps.h>")
# The compiler's note on the coroutine names above, and a byte swap that a little-endian target
# (wasm) never needs: neither is a fault of the code.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unneeded-internal-declaration)

# Built for size: the page is sent over mobile data, and the game's frames have time to spare.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

configure_file(config/build_config.h.in ${CMAKE_BINARY_DIR}/generated/build_config.h @ONLY)

add_subdirectory(runtime)
add_subdirectory(game)
add_subdirectory(scenes)

get_target_property(runtime_sources ritmora_runtime SOURCES)
# The SQLite store and what only it uses (its id, its WAL reading); the page keeps localStorage.
list(FILTER runtime_sources EXCLUDE REGEX "/store/(sqlite_backend|sqlite_identity|store_files|store_identity|wal_reader|disk_worker)\\.cpp$")
set_property(TARGET ritmora_runtime PROPERTY SOURCES ${runtime_sources})

add_subdirectory(shells/web)
