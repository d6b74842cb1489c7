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
// A short buzz where the device can; elsewhere nothing.
SS_HOST_IMPORT(host_vibrate) void host_vibrate(int32_t milliseconds);

// The data directory in browser storage (see web_files.h). Paths are UTF-8 names like
// "/scrapSave.dat".
// The file's size in bytes, or -1 when there is no such file.
SS_HOST_IMPORT(host_file_size) int32_t host_file_size(const char* path, size_t length);
// Copies up to `capacity` bytes of the file to out; returns how many, or -1 when it is missing.
SS_HOST_IMPORT(host_file_read)
int32_t host_file_read(const char* path, size_t length, uint8_t* out, size_t capacity);
// Replaces the file's contents in one step and stores them; 0 when storage is failing.
SS_HOST_IMPORT(host_file_write)
int32_t host_file_write(const char* path, size_t length, const uint8_t* data, size_t size);
// Moves a file (over any file of the new name); 0 when `from` is missing or storage is failing.
SS_HOST_IMPORT(host_file_rename)
int32_t host_file_rename(const char* from, size_t fromLength, const char* to, size_t toLength);
// Offers the file as a download named `fileName`; 0 when it is missing.
SS_HOST_IMPORT(host_file_export)
int32_t host_file_export(const char* path, size_t length, const char* fileName, size_t nameLength);
// Opens the file chooser for a save to import; 0 when the page cannot.
SS_HOST_IMPORT(host_file_choose_import) int32_t host_file_choose_import();
}

#undef SS_HOST_IMPORT
