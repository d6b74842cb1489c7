#include "hosts/web/web_platform.h"

#include <cmath>

#include "core/view_bindings.h"
#include "hosts/web/web_imports.h"

namespace ss {

void WebDevLog::Log(std::string_view line) {
  host_log(line.data(), line.size());
}

DateTime WebLocalClock::Now() {
  int32_t f[8] = {};
  host_local_time(f);
  const DateTimeKind kind = f[7] != 0 ? DateTimeKind::LocalAmbiguousDst : DateTimeKind::Local;
  std::optional<DateTime> whole = DateTime::FromCivil(f[0], f[1], f[2], f[3], f[4], f[5], kind);
  if (!whole) {
    // Only a broken clock leaves years 1..9999; its earliest date never counts as time away.
    return DateTime::FromTicks(0, kind);
  }
  const int64_t millis = f[6] >= 0 && f[6] <= 999 ? f[6] : 0;
  return DateTime::FromTicks(whole->Ticks() + millis * 10'000, kind);
}

void WebApplication::SetTargetFrameRate(int framesPerSecond) {
  host_set_frame_rate(framesPerSecond);
}

void WebApplication::Quit() {
  host_quit();
}

void WebApplication::Vibrate(int milliseconds) {
  host_vibrate(milliseconds);
}

Rect WebElementGeometry::RectOf(const Element& element) {
  float out[3] = {0.0f, 0.0f, 0.0f};
  const std::string& name = element.Name();
  host_rect(name.data(), name.size(), out);
  // A detached or hidden node measures as zeros; a broken measurement must not become NaN in the
  // core's positions.
  for (float& v : out) {
    if (!std::isfinite(v)) {
      v = 0.0f;
    }
  }
  return Rect{out[0], out[1], out[2]};
}

WebPlatform::WebPlatform(uint64_t seed, PlatformKind kind)
    : random_(seed), app_(kind), platform_{random_, log_, files_,   localClock_,
                                           app_,    ads_, geometry_} {}

}  // namespace ss
