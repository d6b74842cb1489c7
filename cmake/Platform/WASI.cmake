# CMake 3.25 has no platform file for WASI; a wasm32-wasi module behaves like a generic static target.
include(Platform/Generic)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
