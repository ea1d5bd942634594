#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/store/Files.h"

namespace shell {

// Small records kept as files in the persistent data folder: the JSON text, UTF-8, then Base64.
// Names are joined to the folder as given, so "/FoundWords//FoundWords.txt" is fine.
class SaveSystem {
 public:
  // Set once at start-up (the project installer does it).
  static void SetPersistentDataPath(std::filesystem::path folder);
  static const std::filesystem::path& PersistentDataPath();

  static std::string Base64Encode(std::string_view plainText);
  static std::string Base64Decode(std::string_view base64EncodedData);

  // Creates the file empty when it is missing (the folder must exist).
  static std::string GetJson(const std::string& fileName);

  template <class T>
  static T LoadFromFile(const std::string& fileName) {
    return platform::json::Parse<T>(GetJson(fileName), FullPath(fileName));
  }

  // The folder `path` below the data folder is created when missing; the file is replaced.
  // Returns the stamp of the version written.
  template <class T>
  static platform::FileStamp SaveToFile(const T& objectSave, const std::string& path,
                                        const std::string& fileName) {
    return SaveJsonToFile(platform::json::Write(objectSave), path, fileName);
  }
  // The same for a record already written as JSON text.
  static platform::FileStamp SaveJsonToFile(std::string_view json, const std::string& path,
                                            const std::string& fileName) {
    return WriteText(Base64Encode(json), path, fileName);
  }
  // The same for a record already encoded.
  static platform::FileStamp SaveEncodedToFile(const std::string& base64, const std::string& path,
                                               const std::string& fileName) {
    return WriteText(base64, path, fileName);
  }

  static void RemoveFile(const std::filesystem::path& path);

  static std::string FullPath(const std::string& relative);

 private:
  static platform::FileStamp WriteText(const std::string& text, const std::string& path,
                                       const std::string& fileName);
  static inline std::filesystem::path dataFolder;
};

}  // namespace shell
