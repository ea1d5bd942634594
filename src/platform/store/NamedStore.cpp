/*
 * Keeps one named group of byte strings in memory, backed by the rows of named_values that carry
 * its name. The constructor loads those rows, and reads and edits then use entries_ alone. Save()
 * goes through the database, which calls WriteChanges() within its transaction. Each statement
 * that reads or changes rows is limited to this store's name, so several stores can share the
 * table.
 */
#include "platform/store/NamedStore.h"

#include "platform/log/Log.h"

#include <exception>

namespace platform {

// The key is the pair (store, key), so two stores may use the same key without replacing each
// other's row.
void NamedStore::CreateTable(Database& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS named_values ("
      "store BLOB NOT NULL, key BLOB NOT NULL, value BLOB NOT NULL, PRIMARY KEY (store, key)"
      ") WITHOUT ROWID;");
}

NamedStore::NamedStore(std::shared_ptr<Database> db, std::string name)
    : db_(std::move(db)), name_(std::move(name)) {
  CreateTable(*db_);
  auto select = db_->Prepare("SELECT key, value FROM named_values WHERE store = ?;");
  select.BindBlob(1, name_);
  while (select.Step()) entries_.Load(select.ColumnBytes(0), select.ColumnBytes(1));
}

NamedStore::NamedStore(const std::filesystem::path& file, std::string name)
    : NamedStore(std::make_shared<Database>(file), std::move(name)) {}

// Saves at once, since a batch might commit after this object is gone, and then withdraws from the
// database even if the save failed.
NamedStore::~NamedStore() {
  try {
    if (entries_.HasChanges()) db_->SaveNow(*this);
  } catch (const std::exception& error) {
    log::Error("Store '", name_, "' lost its unsaved changes: ", error.what());
  }
  db_->Forget(*this);
}

std::optional<std::string> NamedStore::Get(std::string_view key) const {
  if (const std::string* value = entries_.Find(key)) return *value;
  return std::nullopt;
}

std::vector<std::string> NamedStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.Entries().size());
  for (const auto& [key, value] : entries_.Entries()) keys.push_back(key);
  return keys;
}

void NamedStore::Save() {
  if (entries_.HasChanges()) db_->Save(*this);
}

void NamedStore::WriteChanges() {
  auto clear = db_->Prepare("DELETE FROM named_values WHERE store = ?;");
  auto upsert =
      db_->Prepare("INSERT OR REPLACE INTO named_values (store, key, value) VALUES (?, ?, ?);");
  auto erase = db_->Prepare("DELETE FROM named_values WHERE store = ? AND key = ?;");
  // DeleteAll reaches the disk here, as a delete bound to name_ that leaves the rows of other
  // stores in place.
  entries_.Replay([&] { clear.BindBlob(1, name_).Run(); },
                  [&](const std::string& key, const std::string& value) {
                    upsert.BindBlob(1, name_).BindBlob(2, key).BindBlob(3, value).Run();
                  },
                  [&](const std::string& key) { erase.BindBlob(1, name_).BindBlob(2, key).Run(); });
}

}  // namespace platform
