/*
 * Saves, damages and moves files in a fresh folder under /tmp, then checks which bytes are left
 * under which name. The saves from game() differ only in their day, so the day read back tells
 * which save stands at the main path, the backup path or a name set aside. slurp, spit and dayIn
 * work on the files directly, so they can check or change them behind the Store's back. The folder
 * is a static setting of Store, so each test sets it before using one.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store.h"
#include "disk_full.h"
#include "saved_game_fixture.h"

namespace fs = std::filesystem;
using pq::Store;
using pq::Value;
using Result = pq::Store::ReadResult;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Overwrites the file in place. The stream closes on return, so the bytes are written out before
// the next call looks at them.
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/pq-store-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Store::setFolder(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static Value game(int day) {
    Value v = pq::fixture::makeSavedGame(30, 4, 3);
    v.set("day", day);
    return v;
  }
  static int dayIn(const std::string& path) { return Value::fromJson(slurp(path))["day"].i(); }

  std::string dir_;
};

}  // namespace

TEST_F(StoreTest, WriteThenReadRoundTrips) {
  Store s("dataq");
  EXPECT_EQ(s.path(), dir_ + "/dataq.json");
  EXPECT_EQ(s.backupPath(), dir_ + "/dataq.json.bak");

  Value out;
  EXPECT_EQ(s.read(out), Result::Missing);
  EXPECT_EQ(s.sizeBytes(), 0u);

  std::string error;
  ASSERT_TRUE(s.write(game(3), &error)) << error;
  EXPECT_EQ(s.read(out, &error), Result::Ok) << error;
  EXPECT_TRUE(out.deepEquals(game(3)));
  EXPECT_EQ(s.sizeBytes(), fs::file_size(s.path()));
  EXPECT_GT(s.sizeBytes(), 0u);
  EXPECT_FALSE(fs::exists(s.path() + ".tmp"));
}

TEST_F(StoreTest, FolderIsCreatedOnWrite) {
  Store::setFolder(dir_ + "/a/b/");
  Store s("dataq");
  EXPECT_EQ(s.path(), dir_ + "/a/b/dataq.json");
  ASSERT_TRUE(s.write(game(1)));
  Value out;
  EXPECT_EQ(s.read(out), Result::Ok);
}

TEST_F(StoreTest, BackupKeepsThePreviousSave) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  // The first save has nothing to keep. From then on each write turns the save it replaces into
  // the backup: after 1, 2 and 3 the backup holds 2.
  EXPECT_FALSE(fs::exists(s.backupPath()));
  ASSERT_TRUE(s.write(game(2)));
  EXPECT_EQ(dayIn(s.path()), 2);
  EXPECT_EQ(dayIn(s.backupPath()), 1);
  ASSERT_TRUE(s.write(game(3)));
  EXPECT_EQ(dayIn(s.path()), 3);
  EXPECT_EQ(dayIn(s.backupPath()), 2);
}

TEST_F(StoreTest, DamagedFileNeverReplacesAGoodBackup) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));
  spit(s.path(), "{\"day\": 2, \"tiles\": [");  // the save is damaged afterwards
  // The damaged file is replaced but not kept, so the backup stays at day 1, the last whole save
  // before it.
  ASSERT_TRUE(s.write(game(3)));
  EXPECT_EQ(dayIn(s.path()), 3);
  EXPECT_EQ(dayIn(s.backupPath()), 1);
}

// The store trusts a file it wrote or read itself without parsing it again;
// a file changed since (even to the same size and time) is checked afresh.
TEST_F(StoreTest, ChangedFilesAreCheckedAgainBeforeTheyBecomeTheBackup) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));

  // Damaged in place: same size, modification time put back.
  struct stat before;
  ASSERT_EQ(::stat(s.path().c_str(), &before), 0);
  std::string bytes = slurp(s.path());
  // A raw control byte is not allowed anywhere in JSON, so the text no longer parses although its
  // length is the same.
  bytes[bytes.size() / 2] = '\x01';
  spit(s.path(), bytes);
  // Puts back the access and modification times to the nanosecond. A check of size and
  // modification time alone would take the file for the one the store wrote.
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, s.path().c_str(), times, 0), 0);
  ASSERT_EQ(fs::file_size(s.path()), static_cast<uintmax_t>(before.st_size));
  ASSERT_TRUE(s.write(game(3)));
  EXPECT_EQ(dayIn(s.path()), 3);
  EXPECT_EQ(dayIn(s.backupPath()), 1);

  // Replaced by a good save from elsewhere: it becomes the backup.
  spit(s.path(), game(9).toJson());
  // The Store did not write day 9 itself, yet keeps it as the backup: what counts is that the
  // content is whole.
  ASSERT_TRUE(s.write(game(4)));
  EXPECT_EQ(dayIn(s.backupPath()), 9);

  // Read by this process, then damaged: still refused as a backup.
  Value out;
  ASSERT_EQ(s.read(out), Result::Ok);
  // The read just before found this file whole, but that must not vouch for the new bytes. Day 9
  // stays the backup until day 6, a whole save, is itself replaced.
  spit(s.path(), "{\"day\": 5");
  ASSERT_TRUE(s.write(game(6)));
  EXPECT_EQ(dayIn(s.backupPath()), 9);
  ASSERT_TRUE(s.write(game(7)));
  EXPECT_EQ(dayIn(s.backupPath()), 6);
}

TEST_F(StoreTest, FailedWriteLeavesThePreviousFileWhole) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));
  const std::string before = slurp(s.path());
  std::string error;
  {
    // The braces limit the full disk to this one write; the save after the block has to succeed
    // again.
    pq::testdisk::DiskFull full;
    EXPECT_FALSE(s.write(game(3), &error));
  }
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(slurp(s.path()), before);
  // Still day 1: had the backup been renewed before the write failed, it would now hold day 2, the
  // same as the main file.
  EXPECT_EQ(dayIn(s.backupPath()), 1);
  EXPECT_FALSE(fs::exists(s.path() + ".tmp"));
  Value out;
  ASSERT_EQ(s.read(out), Result::Ok);
  EXPECT_EQ(out["day"].i(), 2);

  EXPECT_TRUE(s.write(game(3), &error)) << error;
  EXPECT_EQ(dayIn(s.path()), 3);
}

// Whatever stands at the temporary or the backup path, the save is written
// whole; a backup that could not be kept is said in the note.
TEST_F(StoreTest, AFolderAtTheTemporaryOrBackupPathDoesNotStopTheSave) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  fs::create_directory(s.path() + ".tmp");
  std::string error;
  ASSERT_TRUE(s.write(game(2), &error)) << error;
  EXPECT_EQ(dayIn(s.path()), 2);
  EXPECT_EQ(dayIn(s.backupPath()), 1);
  EXPECT_TRUE(s.note().empty()) << s.note();
  EXPECT_TRUE(fs::is_directory(s.path() + ".tmp"));

  fs::remove(s.backupPath());
  fs::create_directory(s.backupPath());
  ASSERT_TRUE(s.write(game(3), &error)) << error;
  EXPECT_EQ(dayIn(s.path()), 3);
  // The save itself succeeds, so write returns true; only the note tells that the backup was lost.
  EXPECT_NE(s.note().find("no backup was kept"), std::string::npos) << s.note();
  ASSERT_TRUE(s.write(game(4), &error)) << error;
  EXPECT_EQ(dayIn(s.path()), 4);

  // No temporary file is left beside the save.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_TRUE(e.path().filename() == "dataq.json" || fs::is_directory(e.path())) << e.path();
}

// Keeping the save as the backup needs no room on the disk.
TEST_F(StoreTest, KeepingTheBackupNeedsNoFreeSpace) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));
  std::string error;
  {
    pq::testdisk::DiskFull full;
    ASSERT_TRUE(s.keepAsBackup(&error)) << error;
  }
  EXPECT_EQ(dayIn(s.backupPath()), 2);
  // Removing the main file must not take the backup with it, even though it was kept without using
  // any space.
  EXPECT_TRUE(s.clear());
  EXPECT_EQ(dayIn(s.backupPath()), 2);
  EXPECT_FALSE(fs::exists(s.path()));
  // A folder at the backup path: the step fails and the file stays.
  ASSERT_TRUE(s.write(game(3)));
  fs::remove(s.backupPath());
  fs::create_directory(s.backupPath());
  EXPECT_FALSE(s.keepAsBackup(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dayIn(s.path()), 3);
}

TEST_F(StoreTest, TheBackupTakesTheSetAsideFilesPlaceAndOldSavesAreKeptAside) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));
  EXPECT_FALSE(s.hasSetAside());
  // Refused while the main file exists, so a backup cannot overwrite a save; setAside below clears
  // the way.
  EXPECT_FALSE(s.promoteBackup());  // the file is still there
  const std::string aside = s.setAside();
  ASSERT_FALSE(aside.empty());
  EXPECT_TRUE(s.hasSetAside());
  Value out;
  ASSERT_EQ(s.readBackup(out), Result::Ok);
  EXPECT_EQ(out["day"].i(), 1);
  ASSERT_TRUE(s.promoteBackup());
  EXPECT_EQ(dayIn(s.path()), 1);
  EXPECT_FALSE(fs::exists(s.backupPath()));
  EXPECT_EQ(dayIn(aside), 2);

  ASSERT_TRUE(s.write(game(3)));
  const std::vector<std::string> kept = s.keepAside();
  // The main file comes first, then the backup. Day 1 had been promoted to the main file, so
  // writing day 3 made it the backup again.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(dayIn(kept[0]), 3);
  EXPECT_EQ(dayIn(kept[1]), 1);
  EXPECT_FALSE(fs::exists(s.path()));
  EXPECT_FALSE(fs::exists(s.backupPath()));
  ASSERT_TRUE(s.write(game(4)));
  ASSERT_TRUE(s.write(game(5)));
  // The first call used up two names, so day 5, the main file, goes to ".kept-3" and the files
  // kept earlier are not overwritten.
  ASSERT_EQ(s.keepAside().size(), 2u);  // under the next free names
  EXPECT_EQ(dayIn(kept[0]), 3);
  EXPECT_EQ(dayIn(s.path() + ".kept-3"), 5);
}

TEST_F(StoreTest, UnwritableValueOrFolderFailsCleanly) {
  Store s("dataq");
  ASSERT_TRUE(s.write(game(1)));
  const std::string before = slurp(s.path());
  std::string error;

  pq::Linkable live;
  Value withLink = game(2);
  // A link to a live object can stand in a Value but has no JSON form, so the write fails before
  // the file is touched.
  withLink.set("ob", Value::link(&live));
  EXPECT_FALSE(s.write(withLink, &error));
  EXPECT_NE(error.find("serialise"), std::string::npos) << error;
  EXPECT_EQ(slurp(s.path()), before);
  EXPECT_FALSE(fs::exists(s.path() + ".tmp"));

  // A folder below a plain file cannot exist, whoever runs the test.
  spit(dir_ + "/plain", "x");
  Store::setFolder(dir_ + "/plain/sub");
  error.clear();
  EXPECT_FALSE(s.write(game(2), &error));
  EXPECT_FALSE(error.empty());
  Value out;
  // The store was made before the folder changed. Missing, and not Ok with day 1, shows that its
  // path follows the current folder.
  EXPECT_EQ(s.read(out), Result::Missing);
}

TEST_F(StoreTest, DamagedFilesReadAsDamagedAndLeaveTheValueAlone) {
  std::string random;
  // Looks random but is the same on every run. As 7919 is odd, each 256 steps go through every
  // byte value once, so the 512 bytes hold each value twice.
  for (int i = 0; i < 512; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const std::string full = game(5).toJson();
  const std::vector<std::pair<const char*, std::string>> fixtures = {
      {"empty", ""},
      {"truncated", full.substr(0, full.size() / 2)},
      {"cut before the last brace", full.substr(0, full.size() - 1)},
      {"random bytes", random},
      {"nul bytes", std::string(64, '\0')},
      {"refused shape", R"({"cell": {"#point": 3}})"},
      {"unknown tag", R"({"#what": 1})"},
  };
  Store s("dataq");
  for (auto& [what, bytes] : fixtures) {
    SCOPED_TRACE(what);
    spit(s.path(), bytes);
    // The marker must survive a failed read: a caller's value may not be cleared or half filled.
    Value out = Value::record({{"untouched", true}});
    std::string error;
    EXPECT_EQ(s.read(out, &error), Result::Damaged);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(out["untouched"].flag());
  }
}

TEST_F(StoreTest, AnyValidValueReadsOk) {
  // The store keeps a value; whether it is a game is for the loader to say.
  Store s("dataq");
  // Even "null" reads as Ok, so the result, and not the value, tells a stored null from a failed
  // read.
  for (const char* text : {"[1, 2]", "42", "null", "\"text\"", "{}"}) {
    SCOPED_TRACE(text);
    spit(s.path(), text);
    Value out;
    EXPECT_EQ(s.read(out), Result::Ok);
    EXPECT_TRUE(out.deepEquals(Value::fromJson(text)));
  }
}

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsDamaged) {
  Store s("dataq");
  // Something stands at the path, so the answer is Damaged; Missing is kept for a path with
  // nothing there.
  fs::create_directory(s.path());
  Value out;
  std::string error;
  EXPECT_EQ(s.read(out, &error), Result::Damaged);
  EXPECT_FALSE(error.empty());
}

TEST_F(StoreTest, SetAsideKeepsTheBytesUnderTheFirstFreeName) {
  Store s("dataq");
  EXPECT_EQ(s.setAside(), "");

  spit(s.path(), "damaged one");
  std::string first = s.setAside();
  EXPECT_EQ(first, s.path() + ".damaged-1");
  EXPECT_EQ(slurp(first), "damaged one");
  Value out;
  EXPECT_EQ(s.read(out), Result::Missing);

  // The first call took number 1 and this file holds number 2, so the next goes to 3 and a
  // stranger's file is left alone.
  spit(s.path() + ".damaged-2", "someone else's");
  spit(s.path(), "damaged two");
  std::string next = s.setAside();
  EXPECT_EQ(next, s.path() + ".damaged-3");
  EXPECT_EQ(slurp(next), "damaged two");
  EXPECT_EQ(slurp(first), "damaged one");
  EXPECT_EQ(slurp(s.path() + ".damaged-2"), "someone else's");

  // Once set aside, a new save goes in without touching the old bytes.
  ASSERT_TRUE(s.write(game(7)));
  EXPECT_EQ(s.read(out), Result::Ok);
  EXPECT_EQ(slurp(next), "damaged two");
}

TEST_F(StoreTest, ClearRemovesTheFileButKeepsTheBackup) {
  Store s("dataq");
  EXPECT_TRUE(s.clear());
  ASSERT_TRUE(s.write(game(1)));
  ASSERT_TRUE(s.write(game(2)));
  EXPECT_TRUE(s.clear());
  Value out;
  // Reading does not fall back on the backup by itself: after clear the save is Missing although
  // day 1 is still there.
  EXPECT_EQ(s.read(out), Result::Missing);
  EXPECT_EQ(s.sizeBytes(), 0u);
  EXPECT_EQ(dayIn(s.backupPath()), 1);
}

TEST_F(StoreTest, StoresAreSeparateByName) {
  Store a("dataq"), b("other");
  ASSERT_TRUE(a.write(game(1)));
  Value out;
  EXPECT_EQ(b.read(out), Result::Missing);
  // The name becomes part of a file path, so one that leads out of the folder, or an empty one, is
  // refused on construction.
  EXPECT_THROW(Store("../escape"), std::invalid_argument);
  EXPECT_THROW(Store(""), std::invalid_argument);
}
