// Runs the scrapsmith-save executable on files in a scratch folder.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/persistence_fixture.h"
#include "persistence/player_data_json.h"
#include "persistence/record_repair.h"
#include "persistence/save_test_support.h"

#ifndef __has_feature
// Compilers that lack __has_feature would fail to parse the call in the #if of the memory test
// below, so here it becomes a macro that yields 0.
#define __has_feature(x) 0
#endif

namespace ss {
namespace {

namespace fs = std::filesystem;

class SaveTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the test name separates
    // the tests within one process.
    dir_ = fs::temp_directory_path() /
           ("scrapsmith-save-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder of the same name; its files would
    // upset the checks that something does not exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  struct Run {
    // The exit code, or -1 if the process did not exit normally. Exit codes lie between 0 and 255,
    // so -1 matches no expected status.
    int status;
    std::string out;
    std::string err;
  };

  // Runs the tool with the arguments (already shell-quoted) and stdin from a file, if given.
  Run Tool(const std::string& args, const std::string& stdin_file = "/dev/null") const {
    // The paths stand in single quotes, so they must not contain one. The arguments stand outside
    // quotes and the shell splits them: an empty string passes no argument at all, and "dump a b"
    // passes three.
    const std::string command = std::string("'") + SCRAPSMITH_SAVE_TOOL_PATH + "' " + args + " <'" +
                                stdin_file + "' >'" + Path("out.txt") + "' 2>'" + Path("err.txt") +
                                "'";
    const int raw = std::system(command.c_str());
    // std::system returns after the command has ended, so both files are complete when they are
    // read here.
    return Run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(Path("out.txt")),
               Read(Path("err.txt"))};
  }

  // A file that cannot be opened reads as an empty string, so a comparison with "" does not tell
  // an empty file from a missing one.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const std::string& path, std::string_view bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool is started on it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }
  static std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  }

  fs::path dir_;
};

// The sample record with every value a game can reach: distinct fields, sound levels and times.
PlayerData SoundSample() {
  PlayerData sample = test::SamplePlayerData();
  testing::TestScene game;
  // The limits depend on the upgrades of a scene, which is why a whole TestScene is built here.
  // The tool's write refuses values outside them, so the plain sample would not do for a round
  // trip.
  RepairPlayerData(sample, RecordLimitsOf(game.scene().upgrades));
  return sample;
}

TEST_F(SaveTool, WriteDumpAndCheckRoundTrip) {
  const PlayerData sample = SoundSample();
  Write(Path("in.json"), PlayerDataToJson(sample));

  const Run write = Tool("write '" + Path("save.dat") + "'", Path("in.json"));
  ASSERT_EQ(write.status, 0) << write.err;
  // The tool must produce the same bytes as the writer called directly, not merely a file that
  // reads back alike.
  EXPECT_EQ(Read(Path("save.dat")), AsText(WritePlayerData(sample)));
  EXPECT_FALSE(fs::exists(Path("save.dat.tmp")));

  const Run dump = Tool("dump '" + Path("save.dat") + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  const PlayerDataJsonResult dumped = PlayerDataFromJson(dump.out);
  ASSERT_TRUE(dumped.ok()) << dumped.error;
  EXPECT_TRUE(IdenticalPlayerData(*dumped.data, sample));

  const Run check = Tool("check '" + Path("save.dat") + "'");
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "valid\n");
}

TEST_F(SaveTool, ReportsDamagedFilesWithOffset) {
  std::vector<uint8_t> bytes = WritePlayerData(test::SamplePlayerData());
  bytes.back() = 0;  // MessageEnd replaced
  Write(Path("bad.dat"), AsText(bytes));
  for (const char* command : {"check", "dump"}) {
    const Run run = Tool(std::string(command) + " '" + Path("bad.dat") + "'");
    EXPECT_EQ(run.status, 1) << command;
    // Even dump prints nothing for a damaged file, so redirected output never holds part of a
    // record.
    EXPECT_EQ(run.out, "") << command;
    // Offsets count from zero: in a file of 1000 bytes the replaced last byte is reported as byte
    // 999.
    EXPECT_NE(run.err.find("byte " + std::to_string(bytes.size() - 1) + ": expected MessageEnd"),
              std::string::npos)
        << run.err;
  }
  const Run missing = Tool("check '" + Path("missing.dat") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot open"), std::string::npos) << missing.err;
}

TEST_F(SaveTool, BadInputLeavesTheOldFileWhole) {
  const std::string old_bytes = AsText(WritePlayerData(test::SamplePlayerData()));
  Write(Path("save.dat"), old_bytes);
  // Well-formed JSON that lacks fields. The balance is present, so the complaint is about the next
  // field, networth.
  Write(Path("in.json"), "{\"balance\": 1}");
  const Run run = Tool("write '" + Path("save.dat") + "'", Path("in.json"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("missing field \"networth\""), std::string::npos) << run.err;
  EXPECT_EQ(Read(Path("save.dat")), old_bytes);
  EXPECT_FALSE(fs::exists(Path("save.dat.tmp")));

  // A folder that cannot be written: the error names it and nothing appears.
  Write(Path("in.json"), PlayerDataToJson(testing::FreshRecord()));
  // The input is now a complete record, so the only thing left to fail is creating the file.
  const Run unwritable = Tool("write '" + Path("no/such/dir/save.dat") + "'", Path("in.json"));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot create"), std::string::npos) << unwritable.err;
}

TEST_F(SaveTool, ImpossibleValuesAreListedByCheckAndRefusedByWrite) {
  PlayerData data = testing::FreshRecord();
  // Four fields are spoiled, matching the count in the expected listing: one that is not a number,
  // one below zero, one above its highest level and one time that is too short.
  data.balance = std::numeric_limits<double>::quiet_NaN();
  data.electricalWires = -4;
  data.cooldownUpgradeLevel = 60;
  data.barsSellTimeUpgradeCurrentTime = 0;
  // WritePlayerData stores the values as given, which makes it possible to build a file that the
  // tool's own write would refuse.
  Write(Path("odd.dat"), AsText(WritePlayerData(data)));
  const Run check = Tool("check '" + Path("odd.dat") + "'");
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out, "");
  for (const char* reason :
       {"4 values no game can reach", "balance: NaN becomes 0", "electricalWires: -4 becomes 0",
        "cooldownUpgradeLevel: 60 becomes 50", "barsSellTimeUpgradeCurrentTime: 0 becomes 3.5"}) {
    EXPECT_NE(check.err.find(reason), std::string::npos) << reason << "\n" << check.err;
  }
  // The dump shows the file as it is, for a person to mend.
  const Run dump = Tool("dump '" + Path("odd.dat") + "'");
  EXPECT_EQ(dump.status, 0) << dump.err;
  // JSON has no number for NaN, so it is written as a string. The same form carries it into the
  // write below, which must refuse it for its value and not for its syntax.
  EXPECT_NE(dump.out.find("\"balance\": \"NaN\""), std::string::npos) << dump.out;

  Write(Path("in.json"), PlayerDataToJson(data));
  const Run write = Tool("write '" + Path("new.dat") + "'", Path("in.json"));
  EXPECT_EQ(write.status, 1);
  EXPECT_NE(write.err.find("balance: NaN becomes 0"), std::string::npos) << write.err;
  EXPECT_FALSE(fs::exists(Path("new.dat")));
}

// Inputs the tool must refuse without reading them whole or waiting on them, in little memory.
TEST_F(SaveTool, OversizedAndSpecialInputsAreRefusedQuicklyAndCheaply) {
  {
    std::ofstream big(Path("big.dat"), std::ios::binary);
    big.seekp((1 << 30) - 1);  // sparse: a gigabyte that costs nothing to make
    big.put('\0');
  }
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. A tool that opened it without care would hang the test.
  ASSERT_EQ(::mkfifo(Path("pipe.dat").c_str(), 0600), 0);
  {
    // 16 MiB of JSON-looking text on standard input.
    std::ofstream json(Path("big.json"), std::ios::binary);
    // The array is never closed, yet the expected reason is the size: the limit has to act before
    // the end of the text is reached.
    json << "{\"balance\": [";
    const std::string chunk(1 << 20, '0');
    for (int i = 0; i < 16; ++i) {
      json << chunk;
    }
  }
  {
    // Under the bound but one small value after another: refused by the value count.
    std::ofstream many(Path("many.json"), std::ios::binary);
    // This makes 400,001 zeros in 800,003 bytes of valid JSON, so neither size nor syntax gives a
    // reason to refuse it as JSON.
    many << "[";
    for (int i = 0; i < 400000; ++i) {
      many << "0,";
    }
    many << "0]";
  }
  struct Case {
    std::string args;
    std::string stdin_file;
    const char* reason;
  };
  const Case cases[] = {
      {"check '" + Path("big.dat") + "'", "/dev/null", "larger than any save"},
      {"dump '" + Path("big.dat") + "'", "/dev/null", "larger than any save"},
      {"check '" + Path("pipe.dat") + "'", "/dev/null", "not a regular file"},
      {"check '" + dir_.string() + "'", "/dev/null", "not a regular file"},
      {"write '" + Path("out.dat") + "'", Path("big.json"), "larger than any save"},
      {"write '" + Path("out.dat") + "'", Path("many.json"), "too many values"},
  };
  for (const Case& c : cases) {
    const Run run = Tool(c.args, c.stdin_file);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args << "\n" << run.err;
  }
  // Both write cases name this file, and neither may leave it behind.
  EXPECT_FALSE(fs::exists(Path("out.dat")));
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
  // The largest of the runs above (the sanitizers' shadow memory alone is larger).
  rusage usage{};
  // RUSAGE_CHILDREN reports the largest peak among all children waited for so far, so tool runs of
  // earlier tests in the same process count too.
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
  // On Linux ru_maxrss is in kilobytes, so the bound is 16 MiB. The text in big.json is slightly
  // longer than that, so holding it whole in memory would break the bound.
  EXPECT_LT(usage.ru_maxrss, 16 * 1024) << "peak resident kilobytes of a refusal";
#endif
}

TEST_F(SaveTool, AnOutputThatCannotBeWrittenIsTold) {
  Write(Path("save.dat"), AsText(WritePlayerData(SoundSample())));
  // Tool sends standard output to a file, so the command is built by hand here. On Linux each
  // write to /dev/full fails as if the disk were full, and buffered output meets that error only
  // when it is flushed.
  const std::string command = std::string("'") + SCRAPSMITH_SAVE_TOOL_PATH + "' dump '" +
                              Path("save.dat") + "' >/dev/full 2>'" + Path("err.txt") + "'";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
  EXPECT_NE(Read(Path("err.txt")).find("cannot write the output"), std::string::npos);
}

TEST_F(SaveTool, UsageErrorsExitTwo) {
  // No command, a command without its file, an unknown command and one argument too many. Status 2
  // sets these apart from the 1 given for bad files and input.
  for (const char* args : {"", "dump", "frobnicate x", "dump a b"}) {
    const Run run = Tool(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
  }
}

}  // namespace
}  // namespace ss
