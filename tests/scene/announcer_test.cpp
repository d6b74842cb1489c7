#include <gtest/gtest.h>

#include <string>

#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

std::string Said(TestScene& t) {
  return t.element("announcementText").Text();
}

TEST(Announcer, SaysGainsSalesAndRefusalsAtMostOnceASecond) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_EQ(Said(t), "");  // the start-up figures are not news
  EXPECT_EQ(t.element("announcementText").Attribute("aria-live"), "polite");

  // A Scrap Run: the three gains with their items; tap texts are not read out.
  for (int i = 0; i < 60; ++i) {
    t.Tap("scrapRunButton");
  }
  t.RunFrames(1);
  const std::string wires = std::to_string(t.scene().scrapRun.ElectricalWireValue());
  EXPECT_EQ(Said(t).rfind("+" + wires + " Electrical Wires. +", 0), 0u) << Said(t);
  EXPECT_NE(Said(t).find(" Computer Chips"), std::string::npos);

  // A sale shows in the cash: said once the second since the last announcement is over.
  t.RunSeconds(1.5);
  t.Tap("electricalWiresIconButton");
  t.Tap("sellWiresButton");
  EXPECT_EQ(Said(t), "Cash: $1.00");
  t.RunSeconds(0.25);
  t.Tap("sellWiresButton");
  t.RunSeconds(0.3);
  EXPECT_EQ(Said(t), "Cash: $1.00") << "within a second of the last one";
  t.RunSeconds(0.6);
  EXPECT_EQ(Said(t), "Cash: $2.00");

  // A refusal.
  t.RunSeconds(1.0);
  t.Tap("processingButton");
  t.money().Balance(0);
  t.Tap("processWiresButton");
  EXPECT_NE(Said(t).find("Not Enough Cash!"), std::string::npos) << Said(t);
}

}  // namespace
}  // namespace ss
