#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>

namespace {

using Lines = std::vector<std::string>;

class StringListFiles : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

  std::string Write(const char* name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
};

TEST_F(StringListFiles, LoadSplitsAtEveryKindOfLineEnd) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"1. E2-E4\r\n              E7-E5\r\n", {"1. E2-E4", "              E7-E5"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
      {"\r\n", {""}},
      {"no line end", {"no line end"}},
      {std::string("ab\0cd\r\nef", 9), {"ab"}},
      {std::string("\0ab", 3), {}},
      {"", {}},
      {"caf\xE9 \x80\xFF", {"caf\xE9 \x80\xFF"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.Strings = {"old"};
    std::string error;
    ASSERT_TRUE(list.LoadFromFile(Write("case.ste", c.bytes), &error)) << error;
    EXPECT_EQ(list.Strings, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(StringListFiles, SaveEndsEveryLineWithCrLf) {
  TStringList list;
  list.Strings = {"1. E2-E4", "              E7-E5", "2. G1-F3"};
  ASSERT_TRUE(list.SaveToFile(PathOf("game.ste")));
  EXPECT_EQ(Read(PathOf("game.ste")), "1. E2-E4\r\n              E7-E5\r\n2. G1-F3\r\n");

  list.Strings.clear();
  ASSERT_TRUE(list.SaveToFile(PathOf("game.ste")));
  EXPECT_EQ(Read(PathOf("game.ste")), "");
  EXPECT_EQ(Entries(), QStringList{"game.ste"});  // no temporary left behind
}

TEST_F(StringListFiles, SaveAndLoadRoundTripByteForByte) {
  TStringList list;
  ASSERT_TRUE(list.LoadFromFile(Write("lf.ste", "1. E2-E4\n              E7-E5\n\n3. \xE9")));
  ASSERT_TRUE(list.SaveToFile(PathOf("first.ste")));
  TStringList reloaded;
  ASSERT_TRUE(reloaded.LoadFromFile(PathOf("first.ste")));
  EXPECT_EQ(reloaded.Strings, list.Strings);
  ASSERT_TRUE(reloaded.SaveToFile(PathOf("second.ste")));
  EXPECT_EQ(Read(PathOf("second.ste")), Read(PathOf("first.ste")));
}

TEST_F(StringListFiles, SaveKeepsThePermissionsOfTheFileItReplaces) {
  const std::string path = Write("game.ste", "old\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  TStringList list;
  list.Strings = {"new"};
  ASSERT_TRUE(list.SaveToFile(path));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(StringListFiles, LoadFailureNamesFileAndReasonAndKeepsTheList) {
  TStringList list;
  list.Strings = {"kept"};
  std::string error;
  const std::string missing = PathOf("missing.ste");
  EXPECT_FALSE(list.LoadFromFile(missing, &error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
  EXPECT_EQ(list.Strings, Lines{"kept"});

  error.clear();
  EXPECT_FALSE(list.LoadFromFile(dir.path().toStdString(), &error));
  EXPECT_NE(error.find(std::strerror(EISDIR)), std::string::npos) << error;
  EXPECT_EQ(list.Strings, Lines{"kept"});
}

// Only a regular file of sane size is read; anything else is refused at once,
// with the one message a missing file gets, and the list is kept.
TEST_F(StringListFiles, LoadRefusesWhatIsNoRegularFileOfSaneSize) {
  const std::string fifo = PathOf("pipe.ste");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string tooBig = Write("big.ste", std::string(TStringList::MaxFileSize + 1, 'x'));
  const std::string notRegular = "Not a regular file";
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {fifo, notRegular},
      {"/dev/zero", notRegular},
      {dir.path().toStdString(), std::strerror(EISDIR)},
      {tooBig, std::strerror(EFBIG)},
      // Regular, of size 0 by its status, yet megabytes long: a file that grows while read.
      {"/proc/kallsyms", std::strerror(EFBIG)},
      {PathOf("missing.ste"), std::strerror(ENOENT)},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.Strings = {"kept"};
    std::string error;
    auto loading = std::async(std::launch::async, [&] { return list.LoadFromFile(c.path, &error); });
    if (loading.wait_for(std::chrono::seconds(60)) == std::future_status::timeout) {
      ::close(::open(fifo.c_str(), O_WRONLY));  // a writer lets the blocked load go
      ADD_FAILURE() << c.path << " kept the load waiting";
    }
    EXPECT_FALSE(loading.get()) << c.path;
    EXPECT_EQ(error, "Cannot open file \"" + c.path + "\". " + c.reason);
    EXPECT_EQ(list.Strings, Lines{"kept"}) << c.path;
  }
}

TEST_F(StringListFiles, LoadTakesAFileOfTheLargestSize) {
  std::string bytes(TStringList::MaxFileSize, 'x');
  bytes.replace(bytes.size() - 3, 3, "\r\ny");
  TStringList list;
  std::string error;
  ASSERT_TRUE(list.LoadFromFile(Write("largest.ste", bytes), &error)) << error;
  ASSERT_EQ(list.Strings.size(), 2u);
  EXPECT_EQ(list.Strings[1], "y");
}

TEST_F(StringListFiles, SaveFailureNamesFileAndReasonAndLeavesNoTrace) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ste"));
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {PathOf("folder.ste"), "Filename refers to a directory"},  // QSaveFile's own words
      {PathOf("no such folder/game.ste"), std::strerror(ENOENT)},
  };
  TStringList list;
  list.Strings = {"1. E2-E4"};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(list.SaveToFile(c.path, &error)) << c.path;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_EQ(Entries(), QStringList{"folder.ste"});
  EXPECT_TRUE(QDir(dir.filePath("folder.ste")).isEmpty());
}

// A write that fails halfway (here: the file size limit) must not cost the old file.
TEST_F(StringListFiles, FailedWriteLeavesTheOldFileIntact) {
  const std::string path = Write("game.ste", "1. E2-E4\r\n");
  TStringList list;
  list.Strings = Lines(100, "1. E2-E4");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool succeeded = list.SaveToFile(path, &error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(succeeded);
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_EQ(Read(path), "1. E2-E4\r\n");
  EXPECT_EQ(Entries(), QStringList{"game.ste"});
}

}  // namespace
