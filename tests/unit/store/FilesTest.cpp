#include "platform/store/Files.h"

#include "TempFolder.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using FilesTest = TempFolderTest;

TEST_F(FilesTest, AtomicWriteCreatesReplacesAndLeavesNoTemporaries) {
  // Flushed before the rename or after it, the new content is there when the call returns.
  for (const auto sync : {platform::FileSync::BeforeRename, platform::FileSync::AfterRename}) {
    const std::string slot = sync == platform::FileSync::BeforeRename ? "before" : "after";
    const auto file = Path("saves/" + slot + "/state.json");
    EXPECT_FALSE(platform::FileExists(file));
    platform::WriteFileAtomically(file, std::string(100000, 'x'), sync);
    const std::string replacement("new\0content", 11);
    platform::WriteFileAtomically(file, replacement, sync);
    EXPECT_TRUE(platform::FileExists(file)) << slot;
    EXPECT_EQ(platform::ReadFile(file), replacement) << slot;
    EXPECT_FALSE(platform::FileExists(file.parent_path()));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"state.json"}) << slot;
  }
}

// The same bytes written twice in a row, as a second run might: each version has its own stamp.
TEST_F(FilesTest, EveryVersionWrittenHasItsOwnStamp) {
  const auto file = Path("words.txt");
  EXPECT_FALSE(platform::StampOf(file));
  const platform::FileStamp first = platform::WriteFileAtomically(file, "same");
  EXPECT_EQ(platform::StampOf(file), first);
  platform::FileStamp read;
  EXPECT_EQ(platform::ReadFile(file, &read), "same");
  EXPECT_EQ(read, first);
  const platform::FileStamp second =
      platform::WriteFileAtomically(file, "same", platform::FileSync::AfterRename);
  EXPECT_NE(second, first);
  EXPECT_EQ(platform::StampOf(file), second);
}

std::size_t OpenDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++n;
  return n;
}

// Replaced versions are held open only until the flusher has written the new one, and a pipe
// standing where the file goes is replaced without waiting for a writer.
TEST_F(FilesTest, ReplacedVersionsAreLetGoAfterTheFlush) {
  const auto file = Path("words.txt");
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  const std::size_t before = OpenDescriptors();
  for (int i = 0; i < 20; ++i)
    platform::WriteFileAtomically(file, std::string(1000 + i, 'w'),
                                  platform::FileSync::AfterRename);
  EXPECT_EQ(platform::ReadFile(file), std::string(1019, 'w'));
  for (int wait = 0; wait < 500 && OpenDescriptors() > before; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_LE(OpenDescriptors(), before);
}

TEST_F(FilesTest, ErrorsNameTheFileAndReason) {
  const auto missing = Path("missing.txt");
  try {
    platform::ReadFile(missing);
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot read '" + missing.string() + "': No such file or directory");
  }
  platform::WriteFileAtomically(Path("plain"), "x");
  // "plain" is a regular file, so it cannot serve as the parent folder.
  EXPECT_THROW(platform::WriteFileAtomically(Path("plain/inner.txt"), "y"), platform::FileError);
  // The folder exists, but reading it as a file must still throw.
  EXPECT_THROW(platform::ReadFile(folder_), platform::FileError);
}

}  // namespace
