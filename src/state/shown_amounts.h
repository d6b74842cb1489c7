#pragma once

// What the stock-label refresh last wrote, slot by slot, so that a label whose amount has not
// changed is not formatted again. A slot counts as current only while its labels still hold the
// texts written then (nobody else wrote to them since) and the amount and need are the same.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/view_bindings.h"

namespace ss {

class ShownAmounts {
 public:
  // Slots are numbered by the caller; a slot never recorded is not current.
  bool Current(std::size_t slot, double amount, const Label* text, const Label* ending,
               int need = 0) const {
    if (slot >= entries_.size()) {
      return false;
    }
    const Entry& e = entries_[slot];
    return e.valid && e.amountBits == std::bit_cast<uint64_t>(amount) && e.need == need &&
           e.text == text && e.ending == ending && Revision(text) == e.textRevision &&
           Revision(ending) == e.endingRevision;
  }
  // Call after writing the slot's labels.
  void Record(std::size_t slot, double amount, const Label* text, const Label* ending,
              int need = 0) {
    if (slot >= entries_.size()) {
      // Grows once, at the first refresh: the callers number their slots from a few fixed lists.
      entries_.resize(slot + 1);
    }
    entries_[slot] = Entry{true,
                           std::bit_cast<uint64_t>(amount),
                           need,
                           text,
                           ending,
                           Revision(text),
                           Revision(ending)};
  }

 private:
  struct Entry {
    bool valid = false;
    uint64_t amountBits = 0;
    int need = 0;
    const Label* text = nullptr;
    const Label* ending = nullptr;
    uint32_t textRevision = 0;
    uint32_t endingRevision = 0;
  };
  static uint32_t Revision(const Label* label) {
    return label != nullptr ? label->TextRevision() : 0;
  }

  std::vector<Entry> entries_;
};

}  // namespace ss
