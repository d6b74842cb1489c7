#pragma once

// Functions the page supplies to the game module (import module "env"). Strings are UTF-8 bytes
// in the module's memory, passed as pointer and length.

#include <cstddef>
#include <cstdint>

#define SS_HOST_IMPORT(name) __attribute__((import_module("env"), import_name(#name)))

extern "C" {

// One development log line.
SS_HOST_IMPORT(host_log) void host_log(const char* text, size_t length);
// The element's node on the page: writes x, y (local position in the parent, CSS px, y down) and
// width to out[0..2].
SS_HOST_IMPORT(host_rect) void host_rect(const char* name, size_t length, float* out);
// Local wall-clock time: writes year, month 1-12, day, hour, minute, second, millisecond and a
// flag (1 in the first, daylight-saving pass through a wall time that repeats) to out[0..7].
SS_HOST_IMPORT(host_local_time) void host_local_time(int32_t* out);
// The game asks the application to quit; the page closes the game after the frame.
SS_HOST_IMPORT(host_quit) void host_quit();
SS_HOST_IMPORT(host_set_frame_rate) void host_set_frame_rate(int32_t framesPerSecond);

// Reserved: host_file_exists, host_file_read, host_file_write and host_file_rename will carry the
// save files to browser storage. Until then the files live in the module's memory.
}

#undef SS_HOST_IMPORT
