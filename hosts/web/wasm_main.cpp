// The game module's exports: the page calls these, and nothing else, to run the game.
//
// Strings from the page arrive in buffers from ss_alloc. Strings to the page are returned as a
// pointer to a NUL-terminated buffer owned by the module and valid until the next call that
// returns one; ss_result_len() is its length in bytes.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "hosts/web/web_platform.h"
#include "scene/game.h"

#define SS_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

struct Session {
  explicit Session(uint64_t seed, ss::PlatformKind kind) : web(seed, kind), game(web.platform()) {
    // Before the start-up passes, which initialise the service.
    game.AttachAds(web.ads());
  }
  ss::WebPlatform web;
  ss::Game game;
};

std::unique_ptr<Session> session;
std::string result;

// Copied into one buffer that keeps its capacity, so a frame's result allocates nothing.
const char* Result(std::string_view text) {
  result.assign(text);
  return result.c_str();
}

std::string_view Text(const char* data, size_t length) {
  return data == nullptr ? std::string_view() : std::string_view(data, length);
}

ss::PlatformKind KindFromHost(int kind) {
  switch (kind) {
    case 0:
      return ss::PlatformKind::Android;
    case 1:
      return ss::PlatformKind::IPhone;
    case 2:
      return ss::PlatformKind::WindowsEditor;
    default:
      return ss::PlatformKind::Other;
  }
}

}  // namespace

// Builds the platform and the game and runs the start-up passes. Calling it again starts over.
SS_EXPORT(ss_init) void ss_init(uint32_t seedLo, uint32_t seedHi, int platformKind) {
  session.reset();
  const uint64_t seed = (uint64_t{seedHi} << 32) | seedLo;
  session = std::make_unique<Session>(seed, KindFromHost(platformKind));
  session->game.Start();
}

SS_EXPORT(ss_alloc) void* ss_alloc(size_t size) {
  return std::malloc(size == 0 ? 1 : size);
}

SS_EXPORT(ss_free) void ss_free(void* ptr) {
  std::free(ptr);
}

SS_EXPORT(ss_result_len) size_t ss_result_len() {
  return result.size();
}

// Runs one frame at game time `seconds`; returns what changed ("" when nothing did).
SS_EXPORT(ss_frame) const char* ss_frame(double seconds) {
  if (!session) {
    return Result({});
  }
  session->game.Frame(static_cast<float>(seconds));
  // The advertising service's notifications arrive between frames, like every other event.
  session->web.ads().AfterFrame();
  return Result(session->game.TakeChangesJson());
}

SS_EXPORT(ss_tree) const char* ss_tree() {
  return Result(session ? session->game.TreeJson() : std::string());
}

// 1 when the tap was queued, 0 when the name is not a button that can be tapped.
SS_EXPORT(ss_press) int ss_press(const char* name, size_t length) {
  return session && session->game.Press(Text(name, length)) ? 1 : 0;
}

// kind: 0 down, 1 leave, 2 release, 3 cancel. 1 when queued.
SS_EXPORT(ss_pointer) int ss_pointer(const char* name, size_t length, int kind) {
  if (!session || kind < 0 || kind > 3) {
    return 0;
  }
  const auto event = static_cast<ss::PointerEvent>(kind);
  return session->game.Pointer(Text(name, length), event) ? 1 : 0;
}

SS_EXPORT(ss_back) void ss_back() {
  if (session) {
    session->game.BackKey();
  }
}

SS_EXPORT(ss_focus) void ss_focus(int hasFocus) {
  if (session) {
    session->game.Focus(hasFocus != 0);
  }
}

SS_EXPORT(ss_close) void ss_close() {
  if (session) {
    session->game.Close();
  }
}

// A save file the player chose to import, in a buffer from ss_alloc. Returns 0 when it was stored
// (the page then restarts the game on it; until then nothing more is written), else the message
// the game shows: a file that does not read as a save changes nothing.
SS_EXPORT(ss_import_save) const char* ss_import_save(const uint8_t* data, size_t length) {
  if (!session) {
    return Result("The game is not running.");
  }
  std::string error = session->game.ImportSave(
      std::span<const uint8_t>(data, data == nullptr ? 0 : length), /*loadNow=*/false);
  return error.empty() ? nullptr : Result(error);
}

// Browser storage finished a write after the write call returned: stored is 1 when it reached the
// disk, 0 when the browser refused it.
SS_EXPORT(ss_write_result) void ss_write_result(const char* path, size_t length, int stored) {
  if (session) {
    session->game.WriteOutcome(Text(path, length), stored != 0);
  }
}

// Another tab takes the game over: both files are saved one last time, then nothing is written.
SS_EXPORT(ss_release) void ss_release() {
  if (session) {
    session->game.SaveAndStop();
  }
}

// A message for the player from the page (about the browser's storage), in a buffer from ss_alloc.
SS_EXPORT(ss_show_message) void ss_show_message(const char* text, size_t length) {
  if (session) {
    session->game.ShowHostMessage(std::string(Text(text, length)));
  }
}

// The largest save file the game reads, so the page never hands it more.
SS_EXPORT(ss_max_save_bytes) uint32_t ss_max_save_bytes() {
  return static_cast<uint32_t>(ss::SaveLoad::kMaxSaveBytes);
}
