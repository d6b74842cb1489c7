// A long scripted game replayed against the output it gave when it was recorded: a change of the
// code's layout must leave every frame, text, floating text and save record exactly as it was.
// After a deliberate change of behaviour, record the file again:
//   cd tests/scenarios/golden && ../../../scrapsmith sim --debug --seed 7
//     --local-time 2026-12-22T12:00:00 long_game.sim > long_game.jsonl   (one line)

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hosts/headless/sim_script.h"

namespace ss {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(GoldenGame, ReplaysTheRecordedLongGameExactly) {
  const std::string folder = SCRAPSMITH_SOURCE_DIR "/tests/scenarios/golden/";
  const std::vector<std::string> expected = Lines(ReadFile(folder + "long_game.jsonl"));
  ASSERT_FALSE(expected.empty()) << "missing " << folder << "long_game.jsonl";

  SimOptions options;
  options.seed = 7;
  options.localTime = DateTime::FromCivil(2026, 12, 22, 12, 0, 0, DateTimeKind::Local);
  std::ifstream script(folder + "long_game.sim");
  std::ostringstream out, err;
  ASSERT_EQ(RunSimScript(options, script, out, err), 0) << err.str();
  const std::vector<std::string> actual = Lines(out.str());

  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Compare dump by dump, so that a failure names the first dump that differs.
    EXPECT_EQ(actual[i], expected[i]) << "dump " << i + 1 << " differs";
    if (actual[i] != expected[i]) {
      break;
    }
  }
}

}  // namespace
}  // namespace ss
