#pragma once

#include "platform/store/Database.h"
#include "platform/store/StagedMap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A named bag of byte-string entries ("LevelProgress", "Purchases", ...) in the named_values
// table of a database file that several stores may share. Keys and values may hold any bytes,
// NUL included. Changes are visible at once and reach the disk on Save(); the destructor saves.
class NamedStore final : private Database::Writer {
 public:
  static void CreateTable(Database& db);

  NamedStore(std::shared_ptr<Database> db, std::string name);
  NamedStore(const std::filesystem::path& file, std::string name);
  ~NamedStore();
  NamedStore(const NamedStore&) = delete;
  NamedStore& operator=(const NamedStore&) = delete;

  const std::string& Name() const { return name_; }

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value) { entries_.Set(key, std::string(value)); }
  bool Has(std::string_view key) const { return entries_.Find(key) != nullptr; }
  void Delete(std::string_view key) { entries_.Erase(key); }
  // Only this store's entries.
  void DeleteAll() { entries_.Clear(); }
  // In byte order.
  std::vector<std::string> Keys() const;
  // Writes every change since the last save in one transaction.
  void Save();

 private:
  void WriteChanges() override;
  void ChangesSaved() override { entries_.MarkSaved(); }

  std::shared_ptr<Database> db_;
  std::string name_;
  StagedMap<std::string> entries_;
};

}  // namespace platform
