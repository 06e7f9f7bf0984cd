# Web.cmake: toolchain set-up for the emscripten build (configured through emcmake).
#
# Debian's emscripten works offline as long as nothing asks for a "port" (SDL2 and friends would
# be downloaded), so the web backend talks to the browser through emscripten's own html5.h and
# WebGL2 context calls, and the only outside library, the header-only JSON reader, comes from the
# host's Debian package.

# The header-only libraries (JSON, stb) live in the host's /usr/include, which the sysroot-only
# search of the toolchain file does not see; a folder holding just those keeps the host's C
# headers out of the wasm compile.
set(host_includes ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_includes})
foreach(lib nlohmann stb)
  if(NOT IS_DIRECTORY /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${host_includes}/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${host_includes}
  INTERFACE_INCLUDE_DIRECTORIES ${host_includes})

# The engine reports content errors as exceptions caught around every callback, so exception
# catching must be on (emscripten leaves it off by default). WebAssembly's own exceptions cost
# neither a JavaScript round trip per call that may throw nor the glue for it: the wasm is a
# quarter smaller than with emscripten's JavaScript unwinding (-fexceptions), which stays for
# browsers from before 2021 (-DTAPSERVE_WEB_EXCEPTIONS=js).
set(TAPSERVE_WEB_EXCEPTIONS wasm CACHE STRING "How the wasm throws: wasm (WebAssembly exceptions) or js (emscripten's JavaScript unwinding)")
if(TAPSERVE_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
# A release page is built for size: every byte is downloaded on a phone before the first frame,
# and the frame's work is far below its budget either way. Link-time optimisation lets the
# linker drop and merge across the layers' libraries.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-Oz -flto)
  add_link_options(-Oz -flto)
endif()
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
# This libc++ has only <experimental/coroutine>, which its clang marks as going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Debian's emscripten runs its JavaScript optimisers with node and finds their modules (acorn)
# only through NODE_PATH, so every link gets it, however the build was started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
