# The browser build: Debian's emscripten, with the libraries that
# tools/web/build-deps builds into build/web-deps/prefix. Used by the `web`
# preset.

execute_process(COMMAND em-config EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE TOLVE_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _tolve_em_result)
if(NOT _tolve_em_result EQUAL 0 OR NOT EXISTS "${TOLVE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "emscripten was not found: run tools/web/build-deps, which installs it and builds the web libraries")
endif()
include("${TOLVE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

get_filename_component(TOLVE_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build/web-deps/prefix" ABSOLUTE)
if(NOT EXISTS "${TOLVE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "The web libraries are missing from ${TOLVE_WEB_DEPS}: run tools/web/build-deps")
endif()
# Before emscripten's own sysroot, whose SDL2 package would fetch SDL2 from the network.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TOLVE_WEB_DEPS}")
# pkg-config (for PCRE2) reads only the web libraries' files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${TOLVE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# emcc's link step runs JavaScript tools that need Debian's node modules
# (acorn), which a node from outside Debian does not search by itself.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
