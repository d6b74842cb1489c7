#include "scene/announcer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace ss {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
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

void Announcer::Add(std::string_view text, std::string_view suffix) {
  message_.assign(text);
  if (!suffix.empty()) {
    message_ += ' ';
    message_ += suffix;
  }
  if (message_.empty()) {
    return;
  }
  const auto begin = pending_.begin();
  auto end = begin + static_cast<std::ptrdiff_t>(pendingCount_);
  // A repeated message moves to the end; with every slot taken the oldest one goes.
  const auto same = std::find(begin, end, message_);
  if (same != end) {
    std::rotate(same, same + 1, end);
    --pendingCount_;
  } else if (pendingCount_ == kMaxMessages) {
    std::rotate(begin, begin + 1, end);
    --pendingCount_;
  }
  pending_[pendingCount_++].assign(message_);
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
    const std::string_view text = label != nullptr ? std::string_view(label->Text()) : "";
    if (gain_ != nullptr && c.templ == gain_) {
      Add(text, c.copy->Attribute("item"));
    } else if (refusal_ != nullptr && c.templ == refusal_) {
      Add(text);
    }
  }
  if (cash_ != nullptr && cash_->Text() != lastCash_) {
    lastCash_.assign(cash_->Text());
    Add(Trimmed(lastCash_));
  }
  // The start-up frame's figures are what the screen shows, not news.
  if (!started_) {
    started_ = true;
    pendingCount_ = 0;
  }
  if (pendingCount_ == 0 || now < nextAt_) {
    return;
  }
  said_.clear();
  for (std::size_t i = 0; i < pendingCount_; ++i) {
    if (i > 0) {
      said_ += ". ";
    }
    said_ += pending_[i];
  }
  pendingCount_ = 0;
  region_->SetText(said_);
  nextAt_ = now + kInterval;
}

}  // namespace ss
