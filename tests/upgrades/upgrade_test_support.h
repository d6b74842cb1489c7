#pragma once

// A started game for upgrade tests. The twelve current times are class-wide, so every test starts
// and ends with them back at 3.5 s.

#include <gtest/gtest.h>

#include <string>

#include "support/test_scene.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrades.h"

namespace ss::testing {

class UpgradesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Upgrades::ResetCurrentTimes();
    t.RunFrames(1);
  }
  void TearDown() override { Upgrades::ResetCurrentTimes(); }

  Upgrades& up() { return t.scene().upgrades; }
  std::string Text(std::string_view name) { return t.element(name).Text(); }
  // "<stem><ending>" of a line's row, e.g. Row(UpgradeLine::Wire, "UpgradeLevelText").
  std::string RowText(UpgradeLine line, std::string_view ending) {
    return Text(std::string(LineInfo(line).stem) + std::string(ending));
  }

  TestScene t;
};

}  // namespace ss::testing
