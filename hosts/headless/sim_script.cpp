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
#include "core/random.h"
#include "core/view_json.h"
#include "hosts/headless/headless_platform.h"
#include "hosts/headless/local_time.h"
#include "persistence/live_state.h"
#include "persistence/player_data_json.h"
#include "scene/commands.h"
#include "scene/game.h"

namespace ss {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) {
    words.push_back(w);
  }
  return words;
}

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
  bool any = false;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    if (c == '\n') {
      return true;
    }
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
    if (out.size() >= kMaxShownBytes) {
      out += "...";
      break;
    }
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

// One game on the simulated clock; `restart` replaces it on the same platform.
class Simulation {
 public:
  Simulation(const SimOptions& options, const std::filesystem::path& dataDir)
      : random_(options.seed),
        files_(dataDir),
        localClock_(options.localTime.value_or(LocalDateTimeFromUnix(
                        std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count())),
                    nullptr),
        app_(options.platform),
        platform_{random_, log_, files_, localClock_, app_, ads_, geometry_} {
    NewGame();
  }

  Game& game() { return *game_; }
  bool Quit() const { return app_.quitRequested; }

  void RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !Quit(); ++i) {
      // Frame k at k/60 seconds, computed from the frame number so no error accumulates.
      game_->Frame(static_cast<float>(static_cast<double>(frame_) / 60.0));
      // No one draws the changes here; dropping them each frame, as a host that reads them
      // would, keeps the change lists a frame long.
      game_->scene().view.ClearChanges();
      ads_.DeliverPending();
      KeepFloatingBounded();
      ++frame_;
    }
  }

  void Restart() {
    game_->Close();
    // The wall clock keeps its time while no game runs; the new game's load already reads it.
    localClock_.Restart(nullptr);
    game_.reset();
    NewGame();
  }

  void Away(double seconds) { localClock_.Jump(seconds); }
  ScriptedAds& ads() { return ads_; }

  std::string Dump(const std::vector<std::string>& names, std::string& error) {
    Scene& scene = game_->scene();
    JsonWriter out;
    out.BeginObject();
    out.Key("time");
    out.Float(scene.clock.Now());
    out.Key("elements");
    out.BeginObject();
    auto writeElement = [&](const Element& e) {
      out.Key(e.Name());
      out.BeginObject();
      WriteElementProperties(out, e);
      out.EndObject();
    };
    if (names.empty()) {
      scene.view.ForEach([&](Element& e) { writeElement(e); });
    } else {
      for (const std::string& name : names) {
        const Element* e = scene.view.Find(name);
        if (e == nullptr) {
          error = "no element named '" + name + "'";
          return {};
        }
        writeElement(*e);
      }
    }
    out.EndObject();
    out.Key("state");
    PlayerData data = CollectPlayerData(scene.inventory, scene.money, scene.upgrades);
    data.saveTime = localClock_.Now();
    WritePlayerDataJson(out, data);
    out.Key("floating");
    out.BeginArray();
    for (const FloatRecord& f : floating_) {
      out.BeginObject();
      out.Key("text");
      out.String(f.text);
      out.Key("anchor");
      out.String(f.anchor);
      out.EndObject();
    }
    floating_.clear();
    out.EndArray();
    if (floatingDropped_ != 0) {
      out.Key("floatingDropped");
      out.Int(floatingDropped_);
      floatingDropped_ = 0;
    }
    out.Key("log");
    out.BeginArray();
    for (const std::string& line : log_.Take()) {
      out.String(line);
    }
    out.EndArray();
    out.EndObject();
    return out.Take();
  }

  CommandTable& commands() { return commands_; }

  // Floating texts wait for the next dump; a long run without one keeps only the latest.
  static constexpr std::size_t kFloatingKept = 1000;

 private:
  void KeepFloatingBounded() {
    // Trimmed in batches, so that the erase costs little per text.
    if (floating_.size() >= 2 * kFloatingKept) {
      const std::size_t dropped = floating_.size() - kFloatingKept;
      floating_.erase(floating_.begin(), floating_.begin() + static_cast<std::ptrdiff_t>(dropped));
      floatingDropped_ += static_cast<int64_t>(dropped);
    }
  }

  void NewGame() {
    frame_ = 0;
    game_ = std::make_unique<Game>(platform_);
    game_->scene().scrollingScore.spawnLog = &floating_;
    localClock_.Restart(&game_->scene().clock);
    commands_ = BuildCommandTable(game_->scene());
  }

  SeededRandom random_;
  RecordingLog log_;
  FolderFiles files_;
  SimulatedLocalClock localClock_;
  HeadlessApplication app_;
  ScriptedAds ads_;
  SceneGeometry geometry_;
  Platform platform_;
  std::unique_ptr<Game> game_;
  CommandTable commands_;
  std::vector<FloatRecord> floating_;
  int64_t floatingDropped_ = 0;
  int64_t frame_ = 0;
};

// Runs one script line; returns an error text, or "" when it ran.
std::string RunLine(Simulation& sim, const std::vector<std::string>& w, std::ostream& out) {
  const std::string& verb = w[0];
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
    if (verb == "away") {
      sim.Away(*n);
      return {};
    }
    if (*n < 0 || (verb == "frames" && *n != std::floor(*n))) {
      return "'" + w[1] + "' is not a valid " + (verb == "frames" ? "frame count" : "duration");
    }
    if (*n > 1e7) {
      return "'" + w[1] + "' is too long for one line";
    }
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
    auto it = sim.commands().find(w[1]);
    if (it == sim.commands().end()) {
      return "no command '" + w[1] + "'";
    }
    Element* argument = nullptr;
    if (w.size() == 3) {
      argument = sim.game().scene().view.Find(w[2]);
      if (argument == nullptr) {
        return "no element named '" + w[2] + "'";
      }
    }
    it->second(argument);
    return {};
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
  int status = 0;
  {
    Simulation sim(options, dataDir);
    std::string line;
    int number = 0;
    bool tooLong = false;
    while (!sim.Quit() && ReadLine(script, line, tooLong)) {
      ++number;
      if (tooLong) {
        err << "line " << number << ": longer than " << kMaxLineBytes << " bytes\n";
        status = 2;
        break;
      }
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
    sim.game().Close();
  }
  if (temporary) {
    std::filesystem::remove_all(dataDir, ec);
  }
  return status;
}

}  // namespace ss
