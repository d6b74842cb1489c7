/*
 * Runs a script line by line against one game: each line is read with a length bound, stripped of
 * its comment, split into words and dispatched by its first word. Time passes only in the commands
 * that run frames; the others act on the game, the wall clock or the scripted ads between frames.
 * An error travels back as text, empty meaning success, and the first one ends the script. The
 * data folder is created and locked before the game is built, and the game is closed and destroyed
 * before a temporary folder is removed.
 */
#include "hosts/headless/sim_script.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/json.h"
#include "hosts/headless/folder_lock.h"
#include "hosts/headless/headless_game.h"
#include "hosts/headless/local_time.h"
#include "persistence/player_data_json.h"
#include "scene/game.h"

namespace ss {

namespace {

// Splits at white space with no quoting, so one argument can't contain a space. A blank line gives
// an empty list, which the script loop skips before anything reads the first word.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) {
    words.push_back(w);
  }
  return words;
}

// The whole word must be a number: "1.5x" stops strtod early and is refused. The finite test also
// refuses "inf", "nan" and overflows such as "1e999", so callers can compare and convert the
// value.
std::optional<double> ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

// No script line is longer; a longer one is an error, read no further than this.
constexpr size_t kMaxLineBytes = 4096;
// How much of a reason is echoed back: enough to see the word, never a whole bad line.
constexpr size_t kMaxShownBytes = 200;

// Reads one line of at most kMaxLineBytes; false at the end of the input. A longer line sets
// tooLong and is left unread past the bound.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::istream::int_type c;
  // Tells a last line without a newline from the end of the input: "wait 1" at the very end still
  // returns true, and the next call returns false.
  bool any = false;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    if (c == '\n') {
      return true;
    }
    // Tested before the byte is added, so 4096 bytes followed by a newline still pass and byte
    // 4097 sets tooLong. The caller must stop then, or the rest of the line would be read as a new
    // one.
    if (line.size() == kMaxLineBytes) {
      tooLong = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  return any;
}

// A reason as the terminal may show it: printable ASCII as is, other bytes as \xNN, cut short.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound is on the output and is tested before each byte, so an escape may overrun it: 199
    // characters plus "\x1B" make 203, then "..." ends the text.
    if (out.size() >= kMaxShownBytes) {
      out += "...";
      break;
    }
    // Unsigned, so that a byte from 0x80 up can't turn negative and index kHex out of range.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out.push_back(static_cast<char>(byte));
    } else {
      out += "\\x";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

// With a given local time the run does not depend on when it is started; otherwise the system
// clock is read here, once, and simulated time goes on from it.
DateTime StartTime(const SimOptions& options) {
  if (options.localTime) {
    return *options.localTime;
  }
  return LocalDateTimeFromUnix(std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

// One game on the simulated clock; `restart` replaces it on the same data folder.
class Simulation {
 public:
  Simulation(const SimOptions& options, const std::filesystem::path& dataDir)
      : headless_({options.seed, dataDir, StartTime(options), options.platform}) {}

  Game& game() { return headless_.game(); }
  bool Quit() const { return headless_.app.quitRequested; }

  // Stops early once the game asks to quit, so a long wait does not run frames past that point.
  void RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !Quit(); ++i) {
      headless_.RunFrames(1);
      // No one draws the changes here; dropping them each frame, as a host that reads them
      // would, keeps the change lists a frame long.
      game().DropChanges();
      KeepFloatingBounded();
    }
  }

  void Restart() { headless_.Restart(); }
  void Away(double seconds) { headless_.localClock->Jump(seconds); }
  ScriptedAds& ads() { return headless_.ads; }

  std::string Dump(const std::vector<std::string>& names, std::string& error) {
    JsonWriter out;
    out.BeginObject();
    out.Key("time");
    out.Float(game().clock().Now());
    out.Key("elements");
    // Comes before the floating texts and the log are drained, so a failure here leaves both
    // untouched.
    if (!game().WriteElementsJson(out, names, error)) {
      return {};
    }
    out.Key("state");
    PlayerData data = game().State();
    // Stamped on a copy: the dump shows the current simulated wall time as the save time while the
    // game's own state stays as it was.
    data.saveTime = headless_.localClock->Now();
    WritePlayerDataJson(out, data);
    out.Key("floating");
    out.BeginArray();
    for (const FloatRecord& f : headless_.floating) {
      out.BeginObject();
      out.Key("text");
      out.String(f.text);
      out.Key("anchor");
      out.String(f.anchor);
      out.EndObject();
    }
    // Each floating text is reported in one dump only; the count of dropped ones below likewise
    // starts again from zero.
    headless_.floating.clear();
    out.EndArray();
    if (floatingDropped_ != 0) {
      out.Key("floatingDropped");
      out.Int(floatingDropped_);
      floatingDropped_ = 0;
    }
    out.Key("log");
    out.BeginArray();
    for (const std::string& line : headless_.log.Take()) {
      out.String(line);
    }
    out.EndArray();
    out.EndObject();
    return out.Take();
  }

  // Floating texts wait for the next dump; a long run without one keeps only the latest.
  static constexpr std::size_t kFloatingKept = 1000;

 private:
  void KeepFloatingBounded() {
    // Trimmed in batches, so that the erase costs little per text.
    std::vector<FloatRecord>& floating = headless_.floating;
    // At 2000 texts the oldest 1000 go at once, so each erase moves 1000 survivors instead of
    // moving them for every new text. The count lets the next dump tell that some are absent.
    if (floating.size() >= 2 * kFloatingKept) {
      const std::size_t dropped = floating.size() - kFloatingKept;
      floating.erase(floating.begin(), floating.begin() + static_cast<std::ptrdiff_t>(dropped));
      floatingDropped_ += static_cast<int64_t>(dropped);
    }
  }

  HeadlessGame headless_;
  int64_t floatingDropped_ = 0;
};

// Runs one script line; returns an error text, or "" when it ran.
std::string RunLine(Simulation& sim, const std::vector<std::string>& w, std::ostream& out) {
  const std::string& verb = w[0];
  // Counts the words after the verb, and returns "" when the count is within the limits.
  auto needArgs = [&](std::size_t min, std::size_t max) -> std::string {
    if (w.size() - 1 < min || w.size() - 1 > max) {
      return "'" + verb + "' takes " +
             (min == max ? std::to_string(min)
                         : std::to_string(min) + " to " + std::to_string(max)) +
             " argument(s)";
    }
    return {};
  };
  if (verb == "wait" || verb == "frames" || verb == "away") {
    if (auto e = needArgs(1, 1); !e.empty()) {
      return e;
    }
    auto n = ParseNumber(w[1]);
    if (!n) {
      return "'" + w[1] + "' is not a number";
    }
    // Handled before the range checks, so a negative number is accepted and moves the wall clock
    // back. No frame runs.
    if (verb == "away") {
      sim.Away(*n);
      return {};
    }
    if (*n < 0 || (verb == "frames" && *n != std::floor(*n))) {
      return "'" + w[1] + "' is not a valid " + (verb == "frames" ? "frame count" : "duration");
    }
    // Checked before the conversion to frames: at most 1e7 seconds, or 600,000,000 frames, which
    // fits the integer easily.
    if (*n > 1e7) {
      return "'" + w[1] + "' is too long for one line";
    }
    // A wait is rounded up to whole frames at 60 per second: 0.01 s is 0.6 and runs 1 frame. The
    // small subtraction absorbs rounding noise, so a product a hair above 6 runs 6 frames, not 7.
    const int64_t frames = verb == "frames" ? static_cast<int64_t>(*n)
                                            : static_cast<int64_t>(std::ceil(*n * 60.0 - 1e-9));
    sim.RunFrames(frames);
    return {};
  }
  if (verb == "press" || verb == "down" || verb == "leave" || verb == "release" ||
      verb == "cancel") {
    if (auto e = needArgs(1, 1); !e.empty()) {
      return e;
    }
    bool ok = false;
    if (verb == "press") {
      ok = sim.game().Press(w[1]);
    } else {
      const PointerEvent ev = verb == "down"      ? PointerEvent::Down
                              : verb == "leave"   ? PointerEvent::Leave
                              : verb == "release" ? PointerEvent::Release
                                                  : PointerEvent::Cancel;
      ok = sim.game().Pointer(w[1], ev);
    }
    // The reason is asked for only after the game has refused the input.
    return ok ? std::string() : sim.game().WhyUnreachable(w[1]);
  }
  if (verb == "back") {
    if (auto e = needArgs(0, 0); !e.empty()) {
      return e;
    }
    sim.game().BackKey();
    return {};
  }
  if (verb == "call") {
    if (auto e = needArgs(1, 2); !e.empty()) {
      return e;
    }
    return sim.game().RunCommand(w[1], w.size() == 3 ? std::string_view(w[2]) : std::string_view());
  }
  if (verb == "focus") {
    if (auto e = needArgs(1, 1); !e.empty()) {
      return e;
    }
    if (w[1] != "on" && w[1] != "off") {
      return "focus takes 'on' or 'off'";
    }
    sim.game().Focus(w[1] == "on");
    return {};
  }
  if (verb == "restart") {
    if (auto e = needArgs(0, 0); !e.empty()) {
      return e;
    }
    sim.Restart();
    return {};
  }
  if (verb == "ad") {
    if (auto e = needArgs(1, 1); !e.empty()) {
      return e;
    }
    const std::string& what = w[1];
    if (what == "ready") {
      sim.ads().ScriptReady();
    } else if (what == "error") {
      sim.ads().ScriptError();
    } else if (what == "finished") {
      sim.ads().ScriptResult(AdResult::Finished);
    } else if (what == "skipped") {
      sim.ads().ScriptResult(AdResult::Skipped);
    } else if (what == "failed") {
      sim.ads().ScriptResult(AdResult::Failed);
    } else {
      return "ad takes ready, error, finished, skipped or failed";
    }
    return {};
  }
  if (verb == "dump") {
    std::string error;
    std::string json = sim.Dump({w.begin() + 1, w.end()}, error);
    if (!error.empty()) {
      return error;
    }
    out << json << '\n' << std::flush;
    return {};
  }
  return "unknown command '" + verb + "'";
}

}  // namespace

int RunSimScript(const SimOptions& options, std::istream& script, std::ostream& out,
                 std::ostream& err) {
  std::filesystem::path dataDir = options.dataDir;
  bool temporary = false;
  if (dataDir.empty()) {
    // The process id keeps simulators running at the same time in separate folders.
    dataDir =
        std::filesystem::temp_directory_path() / ("scrapsmith-sim-" + std::to_string(::getpid()));
    temporary = true;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    err << "cannot use data directory " << dataDir << ": " << ec.message() << '\n';
    return 2;
  }
  // Taken before the game loads, held until it has closed.
  FolderLock lock;
  std::string lockError;
  if (!lock.Take(dataDir, lockError)) {
    err << lockError << '\n';
    return kFolderInUse;
  }
  int status = 0;
  {
    Simulation sim(options, dataDir);
    std::string line;
    // Blank and comment lines count too, so a reported number matches the line in the script file.
    int number = 0;
    bool tooLong = false;
    while (!sim.Quit() && ReadLine(script, line, tooLong)) {
      ++number;
      if (tooLong) {
        err << "line " << number << ": longer than " << kMaxLineBytes << " bytes\n";
        status = 2;
        break;
      }
      // A '#' starts a comment anywhere, even inside a word, so no argument can contain one.
      const auto hash = line.find('#');
      if (hash != std::string::npos) {
        line.erase(hash);
      }
      const std::vector<std::string> words = Words(line);
      if (words.empty()) {
        continue;
      }
      const std::string error = RunLine(sim, words, out);
      if (!error.empty()) {
        err << "line " << number << ": " << Printable(error) << '\n';
        status = 2;
        break;
      }
    }
    // Reached however the loop ended, including after a failed line, and while the lock is still
    // held.
    sim.game().Close();
  }
  if (temporary) {
    // A failure to remove the folder lands in ec and is ignored; the status stays the script's
    // own.
    std::filesystem::remove_all(dataDir, ec);
  }
  return status;
}

}  // namespace ss
