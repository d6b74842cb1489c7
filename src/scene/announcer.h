#pragma once

// The one polite live region: what a screen reader says about gains, sales and refusals. Gains
// and refusals are the floating texts made in a frame (not the tap texts); a sale shows in the
// cash label. At most one announcement a second: what comes in between is said together at the
// next one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/view_bindings.h"

namespace ss {

class Announcer {
 public:
  // Makes the live region (`announcementText`); `gain` and `refusal` are the templates whose
  // copies are announced, `cash` the label whose changes are.
  void Build(ViewBindings& view, const Element* gain, const Element* refusal, const Label* cash);
  // Collects the frame's news and says it when a second has passed since the last time.
  void Update(const ViewBindings& view, float now);

  static constexpr float kInterval = 1.0f;
  // A few messages at most in one announcement; the newest count.
  static constexpr std::size_t kMaxMessages = 3;

 private:
  // Queues `text`, followed by a space and `suffix` when there is one.
  void Add(std::string_view text, std::string_view suffix = {});

  Label* region_ = nullptr;
  const Element* gain_ = nullptr;
  const Element* refusal_ = nullptr;
  const Label* cash_ = nullptr;
  // Every string here is a buffer kept from frame to frame and only ever assigned into (the slots
  // are rotated by swapping), so steady frames allocate nothing once the texts are at their
  // longest.
  std::array<std::string, kMaxMessages> pending_;  // oldest first
  std::size_t pendingCount_ = 0;
  std::string message_;
  std::string said_;
  std::string lastCash_;
  uint64_t lastSerial_ = 0;
  float nextAt_ = 0.0f;
  bool started_ = false;
};

}  // namespace ss
