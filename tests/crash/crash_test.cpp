// The sim killed with SIGKILL while it saves: at random moments, and just before and just after
// each write, fsync and rename of one save and of its seal. After every kill both files read, each
// holds a save that completed and that its seal vouches for, the folder's lock went with the
// killed process, and the game started again on the folder is exactly the last completed save.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/json.h"
#include "persistence/nrbf_reader.h"
#include "persistence/player_data_json.h"
#include "persistence/save_seal.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

#ifdef SCRAPSMITH_KILL_SHIM_PATH

constexpr const char* kFiles[] = {"scrapSave.dat", "scrapBackupSave.dat"};
constexpr const char* kSeals[] = {"scrapSave.seal", "scrapBackupSave.seal"};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same FNV-1a as the shim.
uint64_t Hash(const std::vector<uint8_t>& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : bytes) {
    hash = (hash ^ b) * 1099511628211ull;
  }
  return hash;
}

// What the shim's log says of the saves so far: per file, the last save that completed and the
// one caught between its temporary file and its rename (maybe from a run killed long ago), each
// with its place in the log, so the save that completed last can be told.
struct SaveLog {
  struct Save {
    uint64_t hash = 0;
    int place = -1;
  };
  std::map<std::string, Save> done;
  std::map<std::string, Save> pending;
  int places = 0;
  std::vector<std::string> completions;  // file names in the order their saves completed
  bool endsInsideASave = false;          // the last line is not the end of a save

  static SaveLog Read(const fs::path& path) {
    SaveLog log;
    std::ifstream in(path);
    std::string kind, name;
    while (in >> kind) {
      log.endsInsideASave = kind != "Y";
      if (kind == "Y") {
        continue;
      }
      in >> name;
      if (kind == "B") {
        uint64_t hash = 0;
        in >> hash;
        log.pending[name] = {hash, log.places++};
      } else if (kind == "D") {
        log.done[name] = log.pending[name];
        log.pending.erase(name);
        log.completions.push_back(name);
      }
    }
    return log;
  }
};

// One data folder killed and restarted again and again; lanes on folders of their own run side
// by side.
class CrashLane {
 public:  // a test helper: its counters are read by the tests
  explicit CrashLane(fs::path dir) : dir_(std::move(dir)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  ~CrashLane() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Data() const { return dir_ / "data"; }
  fs::path LogPath() const { return dir_ / "saves.log"; }

  // Starts the sim on the data folder with the script, under the shim; killAt as the shim reads
  // it ("" for none). Each run's local clock starts a day after the last one's.
  pid_t Spawn(const std::string& script, const std::string& killAt, bool keepOutput = false) {
    const fs::path scriptPath = dir_ / "script.txt";
    std::ofstream(scriptPath) << script;
    const std::string day = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Local)
                                ->AddSeconds(86400.0 * runs_)
                                ->ToString();
    ++runs_;
    // Everything the child needs is made before the fork: other lanes' threads may hold locks.
    std::vector<std::string> args = {
        SCRAPSMITH_SIM_PATH, "--data-dir", Data().string(),    "--seed", std::to_string(runs_),
        "--local-time",      day,          scriptPath.string()};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      env.emplace_back(*e);
    }
    env.push_back(std::string("LD_PRELOAD=") + SCRAPSMITH_KILL_SHIM_PATH);
    env.push_back("SCRAPSMITH_SAVE_LOG=" + LogPath().string());
    if (!killAt.empty()) {
      env.push_back("SCRAPSMITH_KILL_AT=" + killAt);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) {
      argv.push_back(a.data());
    }
    for (std::string& e : env) {
      envp.push_back(e.data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const std::string out = keepOutput ? (dir_ / "out.txt").string() : "/dev/null";
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int null = ::open("/dev/null", O_WRONLY);
      if (fd < 0 || null < 0 || ::dup2(fd, 1) < 0 || ::dup2(null, 2) < 0) {
        ::_exit(127);
      }
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    return pid;
  }

  // Both files read, each holds a completed save, and a game started on the folder loads exactly
  // the save that completed last.
  void ExpectLastCompletedSave(const std::string& context) {
    SCOPED_TRACE(context);
    const SaveLog log = SaveLog::Read(LogPath());
    std::map<std::string, PlayerData> records;
    std::string last;
    int lastPlace = -1;
    for (const char* name : kFiles) {
      if (!fs::exists(Data() / name)) {
        EXPECT_EQ(log.done.count(name), 0u) << name << " completed but is gone";
        continue;
      }
      const std::vector<uint8_t> bytes = ReadBytes(Data() / name);
      const ReadResult read = ReadPlayerData(bytes);
      ASSERT_TRUE(read.ok()) << name << ": " << read.error.ToString();
      records[name] = *read.data;
      // The seal is written before its file: a file is never there without one.
      const std::string seal = SealPath(std::string("/") + name).substr(1);
      const std::optional<SaveSeal> sealRead = DecodeSeal(ReadBytes(Data() / seal));
      ASSERT_TRUE(sealRead.has_value()) << seal << " does not read";
      EXPECT_TRUE(MatchSeal(*sealRead, bytes).has_value())
          << name << " is not a file its seal vouches for";
      const uint64_t hash = Hash(bytes);
      const auto done = log.done.find(name);
      const auto pending = log.pending.find(name);
      const bool isDone = done != log.done.end() && done->second.hash == hash;
      // Renamed just before a kill, before the shim could log it done.
      const bool isPending = pending != log.pending.end() && pending->second.hash == hash;
      EXPECT_TRUE(isDone || isPending) << name << " holds a save that never completed";
      const int place = isPending ? pending->second.place : isDone ? done->second.place : -1;
      if (place > lastPlace) {
        lastPlace = place;
        last = name;
      }
    }
    // A temporary file left behind: killed while writing or flushing it; the log ending on a
    // rename: killed between it and the folder's flush.
    bool tempLeft = false;
    for (const char* name : kFiles) {
      tempLeft = tempLeft || fs::exists(Data() / (std::string(name) + ".tmp"));
    }
    for (const char* name : kSeals) {
      tempLeft = tempLeft || fs::exists(Data() / (std::string(name) + ".tmp"));
    }
    lastKillInsideASave_ = tempLeft || log.endsInsideASave;
    // The kill's own save, if it was caught between its temporary file and its rename.
    for (const auto& [name, save] : log.pending) {
      if (save.place == log.places - 1) {
        ++(records.count(name) != 0 && Hash(ReadBytes(Data() / name)) == save.hash
               ? renamedUnlogged_
               : caughtMidSave_);
      }
    }
    if (last.empty()) {
      return;  // killed before the first save completed: a new game starts
    }
    ASSERT_EQ(records.count(last), 1u);

    // The sim started again: its dump before the first frame shows the record as loaded. The
    // killed game's lock file is still there, but its lock went with it.
    EXPECT_TRUE(fs::exists(Data() / "scrapsmith.lock"));
    const pid_t pid = Spawn("dump\n", "", true);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the restart ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
        << " (3: the folder was taken for locked)";
    std::ifstream out(dir_ / "out.txt");
    std::string line;
    ASSERT_TRUE(std::getline(out, line));
    const JsonParseResult dump = ParseJson(line);
    ASSERT_TRUE(dump.value.has_value()) << dump.error;
    const JsonValue* state = dump.value->Find("state");
    ASSERT_NE(state, nullptr);
    PlayerDataJsonResult loaded = PlayerDataFromJson(*state);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    loaded.data->saveTime = records[last].saveTime;
    std::string differences;
    for (const PlayerDataField& field : PlayerDataFields()) {
      JsonWriter a, b;
      WritePlayerDataFieldJson(a, field, *loaded.data);
      WritePlayerDataFieldJson(b, field, records[last]);
      if (a.str() != b.str()) {
        differences +=
            " " + std::string(field.name) + ": " + a.str() + " loaded, " + b.str() + " saved;";
      }
    }
    std::string times;
    for (const auto& [name, record] : records) {
      times += " " + name + " saved " + record.saveTime.ToString() + ";";
    }
    EXPECT_TRUE(IdenticalPlayerData(*loaded.data, records[last]))
        << "the restart is not the last completed save (" << last << "):" << differences << times
        << " log ends " << (log.completions.empty() ? "" : log.completions.back());
  }

  fs::path dir_;
  int runs_ = 0;
  int caughtMidSave_ = 0;
  int renamedUnlogged_ = 0;
  bool lastKillInsideASave_ = false;
};

fs::path LaneFolder(const std::string& lane) {
  return fs::temp_directory_path() /
         ("scrapsmith-crash-" + std::to_string(::getpid()) + "-" + lane);
}

// Play that saves all the time: focus lost and regained (a save of the main file each time), with
// a minute of play now and then (an autosave of both files and a Scrap Run that changes the stock).
std::string BusyScript(int rounds) {
  std::string script;
  for (int i = 0; i < rounds; ++i) {
    script += i % 40 == 0 ? "wait 61\n" : "";
    script += "press scrapRunButton\nfocus off\nframes 1\nfocus on\nframes 1\n";
  }
  return script;
}

// One lane's share of the random kills: the sim started on a played game and killed after a
// random delay, again and again, until `want` kills came inside a save.
struct KillCounts {
  int kills = 0;
  int insideASave = 0;
  int finished = 0;
};

void KillAtRandom(CrashLane& lane, uint32_t seed, int want, int maxKills, KillCounts& counts) {
  std::mt19937 random(seed);
  // From 20 ms on, past the start-up of the sim (some 15 ms), so that most kills fall in play.
  std::uniform_int_distribution<int> delayMicros(20000, 120000);
  const std::string script = BusyScript(400);
  // A played game first: of two records of a game not yet played the load takes the backup, which
  // would make "the last completed save" a matter of taste.
  {
    const pid_t pid = lane.Spawn("wait 61\nwait 61\n", "");
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const ReadResult seeded = ReadPlayerData(ReadBytes(lane.Data() / kFiles[0]));
    ASSERT_TRUE(seeded.ok() && seeded.data->electricalWires > 0);
  }
  while (counts.insideASave < want && counts.kills < maxKills) {
    const pid_t pid = lane.Spawn(script, "");
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++counts.kills;
    } else {
      ++counts.finished;  // done before the kill came
    }
    lane.ExpectLastCompletedSave("seed " + std::to_string(seed) + ", kill " +
                                 std::to_string(counts.kills));
    if (::testing::Test::HasFailure()) {
      return;
    }
    counts.insideASave += lane.lastKillInsideASave_ ? 1 : 0;
  }
}

TEST(CrashTest, KilledAtRandomMomentsWhileSavingTheFilesAlwaysHoldTheLastCompletedSave) {
  // Until at least a hundred kills came inside a save (from creating the temporary file to the
  // folder's flush after the rename), shared among lanes that run side by side.
  constexpr int kLanes = 4;
  constexpr int kKillsInsideASave = 100;
  std::vector<std::unique_ptr<CrashLane>> lanes;
  std::vector<KillCounts> counts(kLanes);
  std::vector<std::thread> threads;
  for (int i = 0; i < kLanes; ++i) {
    lanes.push_back(std::make_unique<CrashLane>(LaneFolder("random-" + std::to_string(i))));
  }
  for (int i = 0; i < kLanes; ++i) {
    threads.emplace_back(KillAtRandom, std::ref(*lanes[i]), 20261224u + i,
                         kKillsInsideASave / kLanes, 200, std::ref(counts[i]));
  }
  for (std::thread& t : threads) {
    t.join();
  }
  KillCounts total;
  int caught = 0, renamed = 0;
  for (int i = 0; i < kLanes; ++i) {
    total.kills += counts[i].kills;
    total.insideASave += counts[i].insideASave;
    total.finished += counts[i].finished;
    caught += lanes[i]->caughtMidSave_;
    renamed += lanes[i]->renamedUnlogged_;
  }
  EXPECT_GE(total.insideASave, kKillsInsideASave);
  std::cout << total.kills << " kills (" << total.finished << " runs ended first), "
            << total.insideASave << " inside a save; " << caught
            << " caught between a complete temporary file and its rename, " << renamed
            << " just after a rename\n";
}

TEST(CrashTest, KilledAtEachCallOfOneSaveTheFilesHoldTheOldOrTheNewSave) {
  CrashLane lane(LaneFolder("each-call"));
  // The files a game writes, in order: the start-up autosave (1 to 4: the main seal and file, the
  // backup seal and file), the five growing snapshots at 30 seconds (5 to 9), the statistics (10),
  // then the autosave a minute in (11 to 14), which replaces files that are there. Each file is
  // one write, two fsyncs (the file, then the folder) and one rename.
  const std::string script = "wait 61\nwait 61\n";
  const std::map<int, std::string> files = {{11, "scrapSave.seal"},
                                            {12, "scrapSave.dat"},
                                            {13, "scrapBackupSave.seal"},
                                            {14, "scrapBackupSave.dat"}};
  for (const auto& [save, file] : files) {
    const std::vector<std::string> calls = {
        "write:" + std::to_string(save), "fsync:" + std::to_string(2 * save - 1),
        "rename:" + std::to_string(save), "fsync:" + std::to_string(2 * save)};
    for (const std::string& call : calls) {
      for (const char* when : {"before", "after"}) {
        const std::string at = call + ":" + when;
        fs::remove_all(lane.Data());
        fs::create_directories(lane.Data());
        fs::remove(lane.LogPath());
        const pid_t pid = lane.Spawn(script, at);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << at << " never came";
        // Before its rename the save is not there yet; from the rename on it is.
        const SaveLog log = SaveLog::Read(lane.LogPath());
        const bool renamed = call.rfind("fsync:" + std::to_string(2 * save), 0) == 0 ||
                             (call.rfind("rename", 0) == 0 && std::string(when) == "after");
        EXPECT_EQ(log.completions.size(), static_cast<size_t>(renamed ? save : save - 1)) << at;
        if (log.completions.size() >= static_cast<size_t>(save)) {
          EXPECT_EQ(log.completions[static_cast<size_t>(save) - 1], file) << at;
        }
        lane.ExpectLastCompletedSave(at);
      }
    }
  }
}

#else

TEST(CrashTest, NeedsTheKillShim) {
  GTEST_SKIP() << "a sanitizer build keeps its own write, fsync and rename in the executable";
}

#endif

}  // namespace
}  // namespace ss
