# web.cmake: what the browser's build, configured with `emcmake cmake` (Emscripten), needs
# before the core tests: GoogleTest compiled from its source, and the settings that let the
# tests run under Node. The core and the core tests themselves are the desktop's.

# The link step's JavaScript optimiser is a Node program that needs the acorn parser. Debian
# installs it (node-acorn) in its own folder of Node modules, where a Node from elsewhere does
# not look; every link is told where it is.
find_path(VZ_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(VZ_NODE_MODULES)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${VZ_NODE_MODULES}")
endif()

# Node itself runs the tests, listing included, without the option for threads that emcmake
# adds: the tests use no threads, and newer Node releases refuse the option.
find_program(VZ_NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VZ_NODE})

# GoogleTest from the distribution's source (libgtest-dev brings it), without threads.
set(VZ_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, compiled for WebAssembly")
if(NOT EXISTS ${VZ_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${VZ_GOOGLETEST_SOURCE} (Debian: libgtest-dev)")
endif()
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${VZ_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# One core for the tests and the page, so that the tests run what ships. It unwinds: the tests
# catch exceptions that leave it (the fakes end the program by throwing), and WebAssembly code
# catches none, nor runs a destructor on the way, unless every part of the program is compiled
# and linked so. -O2 rather than -Os: the core runs three times as fast for a sixth more
# compressed WebAssembly.
set(VZ_WEB_OPTIMISE -O2)
target_compile_options(vendaria_core PUBLIC -fexceptions ${VZ_WEB_OPTIMISE})
target_link_options(vendaria_core INTERFACE -fexceptions ${VZ_WEB_OPTIMISE})

# A program whose main is GoogleTest's is a test, run under Node only. Compiling the
# WebAssembly at once, rather than fetching it, keeps the loader off Node's own fetch, which
# cannot read a file. The tests see the real files and the environment's variables (the random
# play's sizes, seeds, records and replays), as on the desktop.
set(node_environment ${CMAKE_CURRENT_LIST_DIR}/node_environment.js)
target_link_options(gtest_main INTERFACE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1
    -sALLOW_MEMORY_GROWTH=1 --pre-js ${node_environment})
set_property(TARGET gtest_main APPEND PROPERTY INTERFACE_LINK_DEPENDS ${node_environment})
