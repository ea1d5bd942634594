/*
 * Checks that atomic writes create and replace files without leaving other files beside them, and
 * that failures arrive as FileError with the path and the system's reason.
 */
#include "platform/store/Files.h"

#include "TempFolder.h"

#include <string>

namespace {

using FilesTest = TempFolderTest;

TEST_F(FilesTest, AtomicWriteCreatesReplacesAndLeavesNoTemporaries) {
  const auto file = Path("saves/slot1/state.json");
  EXPECT_FALSE(platform::FileExists(file));
  platform::WriteFileAtomically(file, std::string(100000, 'x'));
  // Far shorter than the 100000 bytes written before, so any leftover tail would show. The
  // explicit length 11 keeps the part after the NUL.
  const std::string replacement("new\0content", 11);
  platform::WriteFileAtomically(file, replacement);
  EXPECT_TRUE(platform::FileExists(file));
  EXPECT_EQ(platform::ReadFile(file), replacement);
  // The folder exists by now, yet FileExists answers true for files only.
  EXPECT_FALSE(platform::FileExists(file.parent_path()));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"state.json"});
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
