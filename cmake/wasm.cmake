# WebAssembly, built with emscripten's toolchain file and run under node (CMakePresets.json has
# the configurations). The engine throws and catches (a search called off, a thread that cannot
# start), so exceptions are on at compile and link time, emulated in JavaScript: in this
# emscripten, wasm's own exceptions are lost across threads.
option(MORVANEL_WASM_THREADS "Build the WebAssembly with threads (needs SharedArrayBuffer)" OFF)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A program is a command: once main() returns, the runtime ends as a native process does (the
# static objects destroyed, the pool's threads joined) and node exits with main()'s status.
add_link_options(-sEXIT_RUNTIME=1)
if(MORVANEL_WASM_THREADS)
  # Every thread is a worker made before main() starts, one per processor that node reports (at
  # most 64): a thread started later would wait for the main thread to return to its event loop,
  # and the analysis's main thread waits for its helpers. With the pool used up, starting another
  # thread fails, and the analysis does with the helpers it has. A helper's stack holds only what
  # the search cannot keep in wasm's own locals; the memory is fixed (growing shared memory slows
  # down the JavaScript side), room for the largest pool.
  add_compile_options(-pthread)
  add_link_options(-pthread "-sPTHREAD_POOL_SIZE=Math.min(require('os').cpus().length,64)"
                   -sPTHREAD_POOL_SIZE_STRICT=2 -sDEFAULT_PTHREAD_STACK_SIZE=262144
                   -sINITIAL_MEMORY=64MB)
endif()

# node runs the programs (CTest through the emulator, as for any target): emscripten's glue
# would load the wasm file with node's fetch, which takes no file path, so node reads it from
# disk without fetch. This replaces the emulator that emcmake would give, whose flag node 20
# refuses.
find_program(MORVANEL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVANEL_NODE} --no-experimental-fetch CACHE STRING
    "How the WebAssembly programs are run" FORCE)

# emscripten's linker runs part of its work under node with the acorn parser, which Debian
# installs where its own node looks and other nodes do not.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
