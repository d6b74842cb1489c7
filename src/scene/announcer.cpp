#include "scene/announcer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace ss {

namespace {

// A few messages at most in one announcement; the newest count.
constexpr std::size_t kMaxMessages = 3;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Announcer::Build(ViewBindings& view, const Element* gain, const Element* refusal,
                      const Label* cash) {
  gain_ = gain;
  refusal_ = refusal;
  cash_ = cash;
  region_ = &view.Create("announcementText", ElementKind::Label, nullptr, "announcement");
  region_->SetAttribute("role", "status");
  region_->SetAttribute("aria-live", "polite");
}

void Announcer::Add(std::string message) {
  if (message.empty()) {
    return;
  }
  pending_.erase(std::remove(pending_.begin(), pending_.end(), message), pending_.end());
  pending_.push_back(std::move(message));
  if (pending_.size() > kMaxMessages) {
    pending_.erase(pending_.begin());
  }
}

void Announcer::Update(const ViewBindings& view, float now) {
  if (region_ == nullptr) {
    return;
  }
  // The host clears the list of made copies after each frame, a test may not: every copy's
  // name ends in a serial number, so each is announced once.
  for (const ViewBindings::CopyPlacement& c : view.CreatedCopies()) {
    const std::string& name = c.copy->Name();
    uint64_t serial = 0;
    const std::size_t hash = name.rfind('#');
    if (hash != std::string::npos) {
      std::from_chars(name.data() + hash + 1, name.data() + name.size(), serial);
    }
    if (serial <= lastSerial_) {
      continue;
    }
    lastSerial_ = serial;
    const Element* label = c.copy->FirstLabelInChildren();
    const std::string text = label != nullptr ? label->Text() : std::string();
    if (gain_ != nullptr && c.templ == gain_) {
      const std::string_view item = c.copy->Attribute("item");
      Add(item.empty() ? text : text + " " + std::string(item));
    } else if (refusal_ != nullptr && c.templ == refusal_) {
      Add(text);
    }
  }
  if (cash_ != nullptr && cash_->Text() != lastCash_) {
    lastCash_ = cash_->Text();
    Add(Trimmed(lastCash_));
  }
  // The start-up frame's figures are what the screen shows, not news.
  if (!started_) {
    started_ = true;
    pending_.clear();
  }
  if (pending_.empty() || now < nextAt_) {
    return;
  }
  std::string said;
  for (const std::string& m : pending_) {
    said += (said.empty() ? "" : ". ") + m;
  }
  pending_.clear();
  region_->SetText(std::move(said));
  nextAt_ = now + kInterval;
}

}  // namespace ss
