#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/headless/headless_platform.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

class FolderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("scrapsmith-folder-files-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  fs::path root;
};

// One buffer read again and again (as the rolling snapshots do) holds exactly the file each time,
// whether the file before was longer or shorter, and is left empty by a read that fails.
TEST_F(FolderFilesTest, ReadIntoAReusedBufferHoldsExactlyTheFileOrNothing) {
  FolderFiles files(root);
  ASSERT_TRUE(files.WriteAtomically("/long.dat", Bytes("a much longer file")));
  ASSERT_TRUE(files.WriteAtomically("/short.dat", Bytes("short")));
  std::vector<uint8_t> buffer;
  ASSERT_TRUE(files.ReadInto("/long.dat", 100, buffer));
  EXPECT_EQ(buffer, Bytes("a much longer file"));
  ASSERT_TRUE(files.ReadInto("/short.dat", 100, buffer));
  EXPECT_EQ(buffer, Bytes("short"));

  EXPECT_FALSE(files.ReadInto("/missing.dat", 100, buffer));
  EXPECT_TRUE(buffer.empty());
  ASSERT_TRUE(files.ReadInto("/short.dat", 100, buffer));
  EXPECT_FALSE(files.ReadInto("/long.dat", 5, buffer)) << "larger than the limit";
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(files.Read("/short.dat", 5), Bytes("short")) << "exactly the limit";
}

// A write over an existing file replaces it whole and leaves no temporary file behind; sizes,
// existence and renames see the folder as it is, with or without a separator after the root.
TEST_F(FolderFilesTest, WritesRenamesAndQueriesWorkOnTheFolder) {
  for (const fs::path& folder : {root, fs::path(root.string() + "/")}) {
    SCOPED_TRACE(folder.string());
    FolderFiles files(folder);
    ASSERT_TRUE(files.WriteAtomically("/save.dat", Bytes("first version")));
    ASSERT_TRUE(files.WriteAtomically("/save.dat", Bytes("second")));
    EXPECT_EQ(files.Read("/save.dat", 100), Bytes("second"));
    EXPECT_EQ(files.Size("/save.dat"), 6u);
    EXPECT_FALSE(fs::exists(root / "save.dat.tmp"));

    EXPECT_TRUE(files.Rename("/save.dat", "/aside.dat"));
    EXPECT_FALSE(files.Exists("/save.dat"));
    EXPECT_TRUE(files.Exists("/aside.dat"));
    EXPECT_EQ(files.Size("/save.dat"), std::nullopt);
    EXPECT_FALSE(files.Rename("/save.dat", "/other.dat")) << "nothing to move";
    fs::remove(root / "aside.dat");
  }
}

TEST_F(FolderFilesTest, OnlyPlainNamesInsideTheFolderAreReached) {
  FolderFiles files(root / "data");
  fs::create_directories(root / "data");
  ASSERT_TRUE(FolderFiles(root).WriteAtomically("/outside.dat", Bytes("x")));
  fs::create_directories(root / "data" / "sub");
  std::vector<uint8_t> buffer;
  for (const char* name : {"", "/", ".", "..", "/../outside.dat", "sub/x.dat", "a\\b"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.Exists(name));
    EXPECT_FALSE(files.ReadInto(name, 100, buffer));
    EXPECT_FALSE(files.WriteAtomically(name, Bytes("y")));
    EXPECT_FALSE(files.Rename(name, "/moved.dat"));
  }
  EXPECT_EQ(FolderFiles(root).Read("/outside.dat", 100), Bytes("x"));
  // A folder in a file's place is no file.
  EXPECT_FALSE(files.Exists("/sub"));
  EXPECT_EQ(files.Size("/sub"), std::nullopt);
  EXPECT_FALSE(files.ReadInto("/sub", 100, buffer));
}

// Whatever sits at a write's temporary name (a file a crash left behind, a link planted there,
// a link to nowhere) is replaced, and nothing outside the folder is created or written through it.
TEST_F(FolderFilesTest, AWriteNeverFollowsWhatSitsAtItsTemporaryName) {
  fs::create_directories(root / "data");
  FolderFiles files(root / "data");
  const fs::path outside = root / "outside.dat";
  const fs::path temp = root / "data" / "save.dat.tmp";
  for (const char* planted : {"stale file", "link to a file", "link to nowhere"}) {
    SCOPED_TRACE(planted);
    fs::remove(outside);
    const std::string kind = planted;
    if (kind == "stale file") {
      ASSERT_TRUE(FolderFiles(root / "data").WriteAtomically("/save.dat.tmp", Bytes("half")));
    } else {
      if (kind == "link to a file") {
        ASSERT_TRUE(FolderFiles(root).WriteAtomically("/outside.dat", Bytes("not the game's")));
      }
      fs::create_symlink(outside, temp);
    }
    ASSERT_TRUE(files.WriteAtomically("/save.dat", Bytes("the save")));
    EXPECT_EQ(files.Read("/save.dat", 100), Bytes("the save"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "nothing is left at the temporary name";
    if (kind == "link to a file") {
      EXPECT_EQ(FolderFiles(root).Read("/outside.dat", 100), Bytes("not the game's"));
    } else {
      EXPECT_FALSE(fs::exists(outside));
    }
  }
}

}  // namespace
}  // namespace ss
