#pragma once

#include "platform/store/Database.h"
#include "platform/store/StagedMap.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Small typed settings and progress values. Changes are visible at once and reach the disk on
// Save(). Reading a key with a getter of another type gives the fallback.
class IKeyValueStore {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // The index of each alternative is what goes on disk: only ever append.
  using Value = std::variant<std::int32_t, float, bool, std::string, TimePoint>;

  virtual ~IKeyValueStore() = default;

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const {
    return GetAs<std::int32_t>(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback = 0.0f) const {
    return GetAs<float>(key, fallback);
  }
  bool GetBool(std::string_view key, bool fallback = false) const {
    return GetAs<bool>(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
  }
  TimePoint GetDateTime(std::string_view key, TimePoint fallback = {}) const {
    return GetAs<TimePoint>(key, fallback);
  }

  void SetInt(std::string_view key, std::int32_t value) { Put(key, Make<std::int32_t>(value)); }
  void SetFloat(std::string_view key, float value) { Put(key, Make<float>(value)); }
  void SetBool(std::string_view key, bool value) { Put(key, Make<bool>(value)); }
  void SetString(std::string_view key, std::string_view value) {
    Put(key, Make<std::string>(std::string(value)));
  }
  void SetDateTime(std::string_view key, TimePoint value) { Put(key, Make<TimePoint>(value)); }

  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Put(std::string_view key, Value value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes every change since the last save in one transaction.
  virtual void Save() = 0;

 private:
  template <class T>
  static Value Make(T value) {
    return Value(std::in_place_type<T>, std::move(value));
  }
  template <class T>
  T GetAs(std::string_view key, T fallback) const {
    const Value* value = Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : fallback;
  }
};

// Keeps its values in the key_values table of a database file, which it may share with other
// stores. Loads everything on open; the destructor saves.
class SqliteKeyValueStore final : public IKeyValueStore, private Database::Writer {
 public:
  static void CreateTable(Database& db);

  explicit SqliteKeyValueStore(std::shared_ptr<Database> db);
  explicit SqliteKeyValueStore(const std::filesystem::path& file);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  const Value* Find(std::string_view key) const override { return values_.Find(key); }
  void Put(std::string_view key, Value value) override { values_.Set(key, std::move(value)); }
  bool HasKey(std::string_view key) const override { return values_.Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override { values_.Erase(key); }
  void DeleteAll() override { values_.Clear(); }
  void Save() override;

 private:
  void Load();
  void LoadInt(std::string key, const Database::Statement& row);
  void WriteChanges() override;
  void ChangesSaved() override { values_.MarkSaved(); }

  std::shared_ptr<Database> db_;
  StagedMap<Value> values_;
};

}  // namespace platform
