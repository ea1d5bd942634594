/*
 * Stores text records as Base64 files below one data folder. Saving encodes the text and replaces
 * the file through WriteText, while loading reads and decodes it through GetJson.
 * SetPersistentDataPath must run before either, and failures reach the caller as exceptions.
 */
#include "shell/SaveSystem.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/crypto/Base64.h"
#include "platform/store/Files.h"

namespace shell {

void SaveSystem::SetPersistentDataPath(std::filesystem::path folder) {
  dataFolder = std::move(folder);
}

const std::filesystem::path& SaveSystem::PersistentDataPath() {
  // An empty path counts as not set, which stops files from landing in the working directory.
  if (dataFolder.empty())
    throw std::logic_error("SaveSystem: the persistent data folder is not set");
  return dataFolder;
}

std::string SaveSystem::Base64Encode(std::string_view plainText) {
  return platform::Base64Encode(plainText);
}

std::string SaveSystem::Base64Decode(std::string_view base64EncodedData) {
  return platform::Base64Decode(base64EncodedData);
}

std::string SaveSystem::FullPath(const std::string& relative) {
  return PersistentDataPath().string() + "/" + relative;
}

std::string SaveSystem::GetJson(const std::string& fileName) {
  const std::string file = FullPath(fileName);
  if (!platform::FileExists(file)) {
    // The stream closes at the end of this block, before ReadFile opens the same file.
    std::ofstream create(file, std::ios::binary);
    if (!create) throw platform::FileError("cannot create " + file);
  }
  try {
    return Base64Decode(platform::ReadFile(file));
  } catch (const platform::Base64Error& error) {
    // Throws the same error type again with the path in front, so the message tells which record
    // could not be decoded.
    throw platform::Base64Error(file + ": " + error.what());
  }
}

platform::FileStamp SaveSystem::WriteText(const std::string& text, const std::string& path,
                                          const std::string& fileName) {
  // Unlike FullPath, this adds no separator, so `path` brings its own slashes: "/FoundWords/" with
  // "FoundWords.txt" ends up one folder down.
  const std::string folder = PersistentDataPath().string() + path;
  std::error_code error;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder, error);
  if (error)
    throw platform::FileError("cannot create the folder " + folder + ": " + error.message());
  // Saves are made on the frame that earns them; the disk's flush waits for no frame.
  return platform::WriteFileAtomically(folder + fileName, text, platform::FileSync::AfterRename);
}

void SaveSystem::RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  // Removing a file that does not exist sets no error, so the call can be repeated.
  std::filesystem::remove(path, error);
  if (error) throw platform::FileError("cannot remove " + path.string() + ": " + error.message());
}

}  // namespace shell
