# The web build's libraries are Debian's own sources compiled with emscripten by scripts/web-libs into
# a prefix outside the build folder (HOPLAND_WEB_PREFIX, set by `make web`).
if(NOT HOPLAND_WEB_PREFIX OR NOT EXISTS ${HOPLAND_WEB_PREFIX}/lib/pkgconfig)
  message(FATAL_ERROR "HOPLAND_WEB_PREFIX must name the prefix scripts/web-libs prints; run `make web`")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${HOPLAND_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${HOPLAND_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Asked again at every configure: the prefix moves with each new key of the cache.
unset(__pkg_config_checked_WEBLIBS CACHE)
pkg_check_modules(WEBLIBS REQUIRED sdl2 SDL2_image SDL2_mixer SDL2_ttf box2d pugixml simdjson libzstd polyclipping zlib
                  sqlite3)

# Static archives: the libraries' own dependencies (libpng, freetype) come from the --static flags.
# emcc reads -lSDL2 and its kin as a wish for its own downloaded ports, so ours are named by path.
# sdl2.pc also names the runtime functions an SDL2 built outside those ports calls.
set(web_link_flags)
foreach(flag ${WEBLIBS_STATIC_LDFLAGS})
  string(REGEX REPLACE "^-l" "${HOPLAND_WEB_PREFIX}/lib/lib" archive "${flag}.a")
  if(EXISTS ${archive})
    list(APPEND web_link_flags ${archive})
  elseif(NOT flag MATCHES "^-L")
    list(APPEND web_link_flags ${flag})
  endif()
endforeach()
list(REMOVE_DUPLICATES web_link_flags)
add_library(hopland_web_libraries INTERFACE)
target_include_directories(hopland_web_libraries SYSTEM INTERFACE ${WEBLIBS_STATIC_INCLUDE_DIRS})
target_compile_options(hopland_web_libraries INTERFACE ${WEBLIBS_STATIC_CFLAGS_OTHER})
target_link_libraries(hopland_web_libraries INTERFACE ${web_link_flags})
set(HOPLAND_PLATFORM_LIBRARIES hopland_web_libraries)

# Map files throw their errors to the reader's top, which reports them: the game needs C++ exceptions.
add_compile_options(-fexceptions)
# libc++ 13 has coroutines only under std::experimental, which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=33554432"
  "SHELL:-s TOTAL_STACK=1048576"
  -lGL)
