#include "stats/stats_record.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace ss {

namespace {

// "SSSTATS" and a format version byte. Version 2 stores how many item kinds the per-kind counts
// hold, so that a game with more kinds reads a file with fewer (their counts start at 0); version
// 1 had no such count and always held twelve kinds.
constexpr std::size_t kMagicBytes = 8;
constexpr std::array<uint8_t, kMagicBytes> kMagic = {'S', 'S', 'S', 'T', 'A', 'T', 'S', 2};
constexpr uint8_t kVersionOfTwelveKinds = 1;
constexpr uint32_t kKindsOfVersion1 = 12;

// FNV-1a: enough to tell a torn or altered file from a whole one.
uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t b : bytes) {
    hash = (hash ^ b) * 16777619u;
  }
  return hash;
}

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void Bytes(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) {
      out_.push_back(b);
    }
  }
  void U32(uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
  }
  void F64(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
      out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
  }
  std::vector<uint8_t>& bytes() { return out_; }

 private:
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool U32(uint32_t& value) {
    if (bytes_.size() - pos_ < 4) {
      return false;
    }
    value = 0;
    for (int i = 0; i < 4; ++i) {
      value |= uint32_t{bytes_[pos_++]} << (8 * i);
    }
    return true;
  }
  bool F64(double& value) {
    if (bytes_.size() - pos_ < 8) {
      return false;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
      bits |= uint64_t{bytes_[pos_++]} << (8 * i);
    }
    value = std::bit_cast<double>(bits);
    return true;
  }
  std::size_t position() const { return pos_; }
  std::size_t left() const { return bytes_.size() - pos_; }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The writer never stores anything else (Finite below), so a reader can insist on it.
bool Sound(double value) {
  return std::isfinite(value);
}

// A count pushed past the largest double, or poisoned by a damaged save, is stored as 0 rather
// than as a value the reader would refuse.
double Finite(double value) {
  return std::isfinite(value) ? value : 0.0;
}

// The counters before the per-kind counts, in file order.
template <typename Record, typename Visit>
void ForEachLeadingCount(Record& r, Visit&& visit) {
  visit(r.secondsPlayed);
  visit(r.scrapRuns);
  visit(r.taps);
  visit(r.upgradesBought);
  visit(r.prestiges);
  visit(r.bestNetworth);
  visit(r.bestCash);
}

// The per-recipe counts after the per-kind counts, in file order.
template <typename Record, typename Visit>
void ForEachRecipeCount(Record& r, Visit&& visit) {
  for (auto* array : {&r.unitsUsed, &r.unitsMade}) {
    for (auto& v : *array) {
      visit(v);
    }
  }
}

}  // namespace

void AppendSample(StatsRecord& record, const StatsSample& sample) {
  std::vector<StatsSample>& s = record.series;
  // The whole capacity at once: the series never allocates again.
  s.reserve(kSeriesCapacity);
  if (s.size() >= kSeriesCapacity) {
    // Keep every second sample of the older half (its first one always), all of the newer half.
    const std::size_t half = s.size() / 2;
    std::size_t out = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i >= half || i % 2 == 0) {
        s[out++] = s[i];
      }
    }
    s.resize(out);
  }
  s.push_back(sample);
}

void AppendPrestigeMark(StatsRecord& record, const PrestigeMark& mark) {
  std::vector<PrestigeMark>& m = record.prestigeMarks;
  m.reserve(kPrestigeMarkCapacity);
  if (m.size() >= kPrestigeMarkCapacity) {
    m.erase(m.begin(),
            m.begin() + static_cast<std::ptrdiff_t>(m.size() - kPrestigeMarkCapacity + 1));
  }
  m.push_back(mark);
}

std::vector<uint8_t> EncodeStats(const StatsRecord& record) {
  std::vector<uint8_t> bytes;
  EncodeStats(record, bytes);
  return bytes;
}

void EncodeStats(const StatsRecord& record, std::vector<uint8_t>& bytes) {
  bytes.clear();
  // The size of a full series and every mark: the buffer never grows again.
  bytes.reserve(kStatsEncodedMaxBytes);
  Writer w(bytes);
  w.Bytes(kMagic);
  ForEachLeadingCount(record, [&](double v) { w.F64(Finite(v)); });
  w.U32(static_cast<uint32_t>(kItemKindCount));
  for (const auto* array : {&record.unitsSold, &record.cashEarned}) {
    for (double v : *array) {
      w.F64(Finite(v));
    }
  }
  ForEachRecipeCount(record, [&](double v) { w.F64(Finite(v)); });
  w.U32(static_cast<uint32_t>(record.series.size()));
  for (const StatsSample& s : record.series) {
    w.F64(Finite(s.minute));
    w.F64(Finite(s.networth));
    w.F64(Finite(s.cash));
    w.F64(Finite(s.soulCoins));
  }
  w.U32(static_cast<uint32_t>(record.prestigeMarks.size()));
  for (const PrestigeMark& m : record.prestigeMarks) {
    w.F64(Finite(m.minute));
    w.F64(Finite(m.networth));
  }
  w.U32(Checksum(w.bytes()));
}

std::optional<StatsRecord> DecodeStats(std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<StatsRecord> {
    if (error != nullptr) {
      *error = std::move(why);
    }
    return std::nullopt;
  };
  if (bytes.size() > kStatsFileMaxBytes) {
    return fail("the file is larger than " + std::to_string(kStatsFileMaxBytes) + " bytes");
  }
  if (bytes.size() < kMagicBytes + 4 ||
      std::memcmp(bytes.data(), kMagic.data(), kMagicBytes - 1) != 0) {
    return fail("not a statistics file");
  }
  const uint8_t version = bytes[kMagicBytes - 1];
  if (version != kMagic.back() && version != kVersionOfTwelveKinds) {
    return fail("the file has format version " + std::to_string(version) +
                ", which this game does not know");
  }
  const std::span<const uint8_t> body = bytes.first(bytes.size() - 4);
  Reader tail(bytes.last(4));
  uint32_t stored = 0;
  tail.U32(stored);
  if (stored != Checksum(body)) {
    return fail("the checksum does not match");
  }

  Reader r(body.subspan(kMagicBytes));
  StatsRecord record;
  bool ok = true;
  auto read = [&](double& v) { ok = ok && r.F64(v) && Sound(v); };
  ForEachLeadingCount(record, read);
  uint32_t kinds = kKindsOfVersion1;
  if (version != kVersionOfTwelveKinds && !r.U32(kinds)) {
    ok = false;
  }
  if (ok && kinds > kItemKindCount) {
    return fail("the file counts " + std::to_string(kinds) + " item kinds, this game knows " +
                std::to_string(kItemKindCount) + " (a newer game wrote it)");
  }
  // The kinds the file does not hold (added since it was written) keep their 0.
  for (auto* array : {&record.unitsSold, &record.cashEarned}) {
    for (uint32_t i = 0; i < kinds && ok; ++i) {
      read((*array)[i]);
    }
  }
  ForEachRecipeCount(record, read);
  if (!ok) {
    return fail("a count is missing or not a number");
  }
  uint32_t count = 0;
  constexpr std::size_t kSampleBytes = 4 * 8;
  if (!r.U32(count) || count > kSeriesCapacity || r.left() < count * kSampleBytes) {
    return fail("the series is too long or cut short");
  }
  record.series.resize(count);
  double previous = 0;
  for (StatsSample& s : record.series) {
    r.F64(s.minute);
    r.F64(s.networth);
    r.F64(s.cash);
    r.F64(s.soulCoins);
    if (!Sound(s.minute) || !Sound(s.networth) || !Sound(s.cash) || !Sound(s.soulCoins) ||
        s.minute < previous) {
      return fail("a sample is not a number or out of order");
    }
    previous = s.minute;
  }
  constexpr std::size_t kMarkBytes = 2 * 8;
  if (!r.U32(count) || count > kPrestigeMarkCapacity || r.left() != count * kMarkBytes) {
    return fail("the Prestige marks are too many or the file has the wrong length");
  }
  record.prestigeMarks.resize(count);
  for (PrestigeMark& m : record.prestigeMarks) {
    r.F64(m.minute);
    r.F64(m.networth);
    if (!Sound(m.minute) || !Sound(m.networth)) {
      return fail("a Prestige mark is not a number");
    }
  }
  return record;
}

}  // namespace ss
