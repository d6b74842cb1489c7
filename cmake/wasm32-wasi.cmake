# Toolchain for the web host: Debian's clang 14 targeting wasm32-wasi, with wasi-libc under
# /usr/{include,lib}/wasm32-wasi and libc++/libc++abi from libc++-14-dev-wasm32 in the same sysroot.
set(CMAKE_SYSTEM_NAME WASI)
# Platform/WASI.cmake beside this file: CMake 3.25 ships none.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(SCRAPSMITH_WASI_TARGET wasm32-wasi)
set(SCRAPSMITH_WASI_SYSROOT /usr)

find_program(CMAKE_C_COMPILER NAMES clang-14 clang REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++ REQUIRED)
find_program(CMAKE_LINKER NAMES wasm-ld-14 wasm-ld REQUIRED)
find_program(CMAKE_AR NAMES llvm-ar-14 llvm-ar ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-14 llvm-ranlib ranlib REQUIRED)

set(CMAKE_C_COMPILER_TARGET ${SCRAPSMITH_WASI_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${SCRAPSMITH_WASI_TARGET})
set(CMAKE_SYSROOT ${SCRAPSMITH_WASI_SYSROOT})

# No exceptions, no RTTI: the core never throws nor asks for types at run time.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
# A reactor module has no main: the page calls _initialize once, then the exported functions.
# wasm-ld is the linker clang picks for wasm targets; -fuse-ld=lld makes the choice explicit.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -mexec-model=reactor")

# Find headers and libraries only in the wasm32 sysroot, programs on the build machine.
set(CMAKE_FIND_ROOT_PATH ${SCRAPSMITH_WASI_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Compiler checks link a program; a reactor links fine, but a static-library check is cheaper.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
