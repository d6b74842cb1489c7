// Inventory's labels of amounts: the scrap stock labels of the main screen, the memo every stock
// label is written through, and the amount display every subsystem writes its labels with.

#include <charconv>
#include <string>

#include "state/inventory.h"

namespace ss {

// The slot memo compares the amount, both label pointers and the labels' text revisions, so an
// unchanged amount costs no formatting, while a label written by other code is written again.
void Inventory::ShowAmount(std::size_t slot, double amount, Label* text, Label* ending) {
  if (shownAmounts_.Current(slot, amount, text, ending)) {
    return;
  }
  // This call already writes the suffix label; only the number comes back, so either label may be
  // null without affecting the other.
  const std::string number = ItemAmountEnding(amount, ending);
  if (text != nullptr) {
    text->SetText(number);
  }
  // Must follow both writes: Record stores the labels' revisions as they are now, and the next
  // call compares against them.
  shownAmounts_.Record(slot, amount, text, ending);
}

// The need is part of the memo key, so a changed need rewrites the label even when the stock is
// the same. A stock of 12,300 against a need of 3 gives "12.3K / 3".
void Inventory::ShowNeed(std::size_t slot, Label* label, double amount, int need) {
  if (shownAmounts_.Current(slot, amount, label, nullptr, need)) {
    return;
  }
  // " / " and the need as plain digits.
  char needText[16] = " / ";
  // 13 characters remain after the prefix, and the longest int, -2147483648, takes 11. No
  // terminator is written; r.ptr marks the end of the view.
  const std::to_chars_result r = std::to_chars(needText + 3, needText + sizeof needText, need);
  ShortItemAmountEnding(label, amount, std::string_view(needText, r.ptr));
  shownAmounts_.Record(slot, amount, label, nullptr, need);
}

void Inventory::ShowSellAmount(std::size_t slot, Label* label, double amount) {
  if (shownAmounts_.Current(slot, amount, label, nullptr)) {
    return;
  }
  SellItemAmountEnding(label, amount);
  shownAmounts_.Record(slot, amount, label, nullptr);
}

// The scrap kinds use their plain index as slot, below kSellSlots, so they never share a memo
// entry with the sale panels or recipes.
void Inventory::UpdateInventoryText() {
  for (ItemKind kind : kAllItemKinds) {
    if (IsScrapItem(kind)) {
      ShowAmount(Index(kind), stock[kind], stock.amountTexts[Index(kind)],
                 stock.endingTexts[Index(kind)]);
    }
  }

  // A step must not call AddStockLabelStep: growing the vector would invalidate this loop's
  // iterators.
  for (const std::function<void()>& step : stockLabelSteps_) {
    step();
  }
}

// --- Amount display ---

std::string Inventory::ItemAmountEnding(double inputAmount, Label* endingText) {
  std::string number;
  // The index picks the suffix from the modifiable table: 12,345 is divided once, cut to "12.3"
  // and gets entry 1.
  const std::size_t index = AppendScaledAmount(number, inputAmount, kItemAmountStyle);
  if (endingText != nullptr) {
    endingText->SetText(EndingTextArray[index]);
  }
  return number;
}

void Inventory::ShortItemAmountEnding(Label* shownAmount, double inputAmount,
                                      std::string_view amountNeeded) {
  if (shownAmount != nullptr) {
    // The shared buffer is cleared before the arguments are read, so a view passed in must not
    // point into composed_.
    composed_.clear();
    AppendShortItemAmountText(composed_, inputAmount, amountNeeded, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

// Keeps amounts up to 10,000,000 in full; 12,345,678 is divided twice and cut to "12.345 Million"
// after the prefix.
void Inventory::LongItemAmountEnding(std::string_view myText, Label* shownAmount,
                                     double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendLongItemAmountText(composed_, myText, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::MultiValueItemAmountEnding(std::string_view myText, Label* shownAmount,
                                           double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendMultiValueItemAmountText(composed_, myText, inputAmount, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::PrestigeProcentItemAmountEnding(std::string_view myText, Label* shownAmount,
                                                double inputAmount, std::string_view myText2) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendPrestigeProcentItemAmountText(composed_, myText, inputAmount, myText2,
                                        ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

// Scales from a lower threshold than the others: 1,234 is above 999 and becomes "1.2K".
void Inventory::PrestigeItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendPrestigeItemAmountText(composed_, inputAmount, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

// Compares and divides in Decimal, and builds its own string, as the appending form takes only a
// double. 1,500,000 reads "Price: $1.50 Million".
void Inventory::UpgradeItemAmountEnding(Label* shownAmount, const Decimal& inputAmount) {
  if (shownAmount != nullptr) {
    shownAmount->SetText(UpgradeItemAmountText(inputAmount, EndingTextArray));
  }
}

void Inventory::UpgradeItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendUpgradeItemAmountText(composed_, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::SellItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendSellItemAmountText(composed_, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

}  // namespace ss
