// The controls tables come from the scene's bindings: every click binding goes through
// Scene::Bind, and docs/controls.md shows exactly what the scene binds.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "scene/controls_doc.h"
#include "support/test_scene.h"

namespace ss::testing {
namespace {

TEST(ControlsDoc, DocumentShowsTheSceneBindings) {
  TestScene t;
  const std::string path = std::string(SCRAPSMITH_SOURCE_DIR) + "/docs/controls.md";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Updating a current document must change nothing. The comparison sits inside EXPECT_TRUE so
  // that a failure prints the hint below and not two copies of the whole document.
  EXPECT_TRUE(t.game().UpdateControlsDoc(doc) == doc)
      << "docs/controls.md is stale: run ./scrapsmith controls";
}

TEST(ControlsDoc, EveryClickIsARecordedBindingOfARegisteredCommand) {
  TestScene t;
  const Scene& scene = t.scene();
  // Counts the recorded bindings of each control, since one button may run several commands.
  std::map<std::string, std::size_t> recorded;
  for (const Scene::ControlBinding& b : scene.bindings) {
    EXPECT_TRUE(scene.commands.count(b.command)) << b.control << ": " << b.command;
    EXPECT_FALSE(b.part.empty()) << b.control << " was bound outside a scene part";
    ++recorded[b.control];
  }
  t.scene().view.ForEach([&](Element& e) {
    if (e.Kind() == ElementKind::Button) {
      // Looking up a button that has no binding adds a zero, so a button without clicks passes. A
      // click attached without Scene::Bind makes ClickCount larger than the recorded number.
      EXPECT_EQ(e.ClickCount(), recorded[e.Name()]) << e.Name() << " has a click bound by hand";
    }
  });
}

TEST(ControlsDoc, EveryCommandNamesTheFunctionAndFileThatRegisteredIt) {
  TestScene t;
  const std::string root = std::string(SCRAPSMITH_SOURCE_DIR) + "/";
  for (const auto& [name, command] : t.scene().commands) {
    SCOPED_TRACE(name);
    const std::string file = command.file;
    // Below the checkout, so the document can show it relative to the repository.
    ASSERT_EQ(file.rfind(root + "src/", 0), 0u) << file;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string source((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_NE(std::string_view(command.function), "");
    // The bracket after the name keeps a longer name that merely starts the same way from
    // matching.
    EXPECT_NE(source.find(std::string(command.function) + "("), std::string::npos)
        << command.function << " is not in " << file;
  }
  // One row checked in full ties the columns together: the control, its command, and the function
  // and file that registered it.
  const std::string table = ControlsTable(t.scene(), "Upgrades");
  EXPECT_NE(table.find("| `wireUpgradeBuyButton` | `Upgrades.BuyWireUpgrade` | "
                       "`AddUpgradesCommands` in src/scene/build_upgrades.cpp |"),
            std::string::npos)
      << table;
}

TEST(ControlsDoc, TablesReplaceOnlyTheirMarkedPlaceAndMissingPartsAreAppended) {
  TestScene t;
  // Only the Info part has its markers here, with prose on both sides, so one update has to
  // replace that table and append the others.
  const std::string doc =
      "# Controls\n\nHand-written.\n\n<!-- controls: Info -->\nold table\n<!-- /controls: Info "
      "-->\n\nMore prose.\n";
  const std::string out = UpdateControlsDoc(doc, t.scene());
  EXPECT_EQ(out.rfind("# Controls\n\nHand-written.\n\n<!-- controls: Info -->\n| Control |", 0),
            0u);
  // The row, the end marker and the prose are matched as one string, which shows that nothing
  // slips in between the new table and the text after it.
  EXPECT_NE(out.find("| `exitQuitButton` | `Inventory.Exit` | `AddMainScreenCommands` in "
                     "src/scene/build_main_screen.cpp |\n<!-- /controls: Info -->\n\nMore "
                     "prose.\n"),
            std::string::npos);
  EXPECT_EQ(out.find("old table"), std::string::npos);
  EXPECT_NE(out.find("\n## Main screen\n\n<!-- controls: MainScreen -->\n"), std::string::npos);
  // A second update finds all its markers and must leave the text alone; the check of
  // docs/controls.md against its own update relies on this.
  EXPECT_EQ(UpdateControlsDoc(out, t.scene()), out);
}

}  // namespace
}  // namespace ss::testing
