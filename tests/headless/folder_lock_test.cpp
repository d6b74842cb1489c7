// One game at a time on a data folder: a second one, in this process or another, is refused with
// a message and writes nothing; the lock goes with the game that held it.

#include "hosts/headless/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hosts/headless/sim_script.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("scrapsmith-folder-lock-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data");
  }
  void TearDown() override { fs::remove_all(root); }

  // The sim on the folder with a script of one minute; its exit status, its error output in `err`.
  int RunSim(std::string& err) {
    const fs::path errPath = root / "err.txt";
    std::ofstream(root / "script.txt") << "wait 61\n";
    const std::string command = std::string("'") + SCRAPSMITH_SIM_PATH + "' --data-dir '" +
                                (root / "data").string() + "' '" + (root / "script.txt").string() +
                                "' >/dev/null 2>'" + errPath.string() + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(errPath);
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  fs::path root;
};

TEST_F(FolderLockTest, ASecondGameOnTheFolderIsRefusedWithAMessageAndWritesNothing) {
  std::string err;
  {
    FolderLock held;
    ASSERT_TRUE(held.Take(root / "data", err)) << err;
    // Another process, and another lock in this one.
    EXPECT_EQ(RunSim(err), kFolderInUse);
    EXPECT_NE(err.find("another game is running on the data folder"), std::string::npos) << err;
    FolderLock second;
    EXPECT_FALSE(second.Take(root / "data", err));
    EXPECT_FALSE(fs::exists(root / "data" / "scrapSave.dat")) << "the refused game saved";
  }
  // Let go with the holder.
  EXPECT_EQ(RunSim(err), 0) << err;
  EXPECT_TRUE(fs::exists(root / "data" / "scrapSave.dat"));
}

TEST_F(FolderLockTest, ALinkInTheLockFilesPlaceIsNotFollowed) {
  const fs::path outside = root / "elsewhere.lock";
  fs::create_symlink(outside, root / "data" / FolderLock::kFileName);
  FolderLock lock;
  std::string err;
  EXPECT_FALSE(lock.Take(root / "data", err));
  EXPECT_NE(err.find("cannot make the lock file"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
}  // namespace ss
