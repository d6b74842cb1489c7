#pragma once

// The platform as the page provides it: the module's imports behind the core's interfaces.

#include <cstdint>
#include <string_view>

#include "core/house_ad_service.h"
#include "core/platform.h"
#include "core/random.h"
#include "hosts/web/web_files.h"

namespace ss {

class WebDevLog final : public DevLog {
 public:
  void Log(std::string_view line) override;
};

// The browser's local time; the page tells whether the wall time is the first of a repeated hour.
class WebLocalClock final : public LocalClock {
 public:
  DateTime Now() override;
};

class WebApplication final : public Application {
 public:
  explicit WebApplication(PlatformKind kind) : kind_(kind) {}
  void SetTargetFrameRate(int framesPerSecond) override;
  void Quit() override;
  void Vibrate(int milliseconds) override;
  PlatformKind Kind() override { return kind_; }

 private:
  PlatformKind kind_;
};

// Measures the element's node on the page.
class WebElementGeometry final : public ElementGeometry {
 public:
  Rect RectOf(const Element& element) override;
};

// Owns one of each and hands them out as the core's Platform.
class WebPlatform {
 public:
  WebPlatform(uint64_t seed, PlatformKind kind);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  Platform& platform() { return platform_; }
  // The house video overlay; the session attaches it to the game and runs it after each frame.
  HouseAdService& ads() { return ads_; }

 private:
  SeededRandom random_;
  WebDevLog log_;
  WebDataFiles files_;
  WebLocalClock localClock_;
  WebApplication app_;
  HouseAdService ads_;
  WebElementGeometry geometry_;
  Platform platform_;
};

}  // namespace ss
