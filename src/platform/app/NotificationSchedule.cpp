/*
 * Keeps scheduled and shown notifications as JSON records in one named part of the player's store,
 * keyed by a prefix and the identifier, such as "due:7" and "shown:7". Changes are saved before
 * the method returns, so another process opening the store later, such as a timer's, can find
 * them. Reading checks each record: a bad scheduled one is logged and left in place, while a bad
 * shown one is logged and goes when it is taken.
 */
#include "platform/app/NotificationSchedule.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/store/PlayerStore.h"

namespace platform {

namespace {

// These are part of the stored format: with another prefix, records already saved would no longer
// be found.
constexpr std::string_view kEntryPrefix = "due:";
constexpr std::string_view kShownPrefix = "shown:";

// The whole rest of the key must be the number: "due:12" gives 12, while "due:12x" stops after two
// of three characters and gives nothing. stoi throws on no digits or on a value beyond int, which
// also gives nothing.
std::optional<int> IdOf(const std::string& key, std::string_view prefix) {
  if (key.rfind(prefix, 0) != 0) return std::nullopt;
  try {
    std::size_t used = 0;
    const std::string digits = key.substr(prefix.size());
    const int id = std::stoi(digits, &used);
    if (used != digits.size()) return std::nullopt;
    return id;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Far enough for any schedule, near enough that time arithmetic in nanoseconds cannot overflow:
// seconds since 1970, the year 2255 (the nanosecond clock ends in 2262).
constexpr long long kLatest = 9'000'000'000LL;
// Every year is counted as a leap year: 316,224,000 seconds.
constexpr long long kLongestRepeat = 10LL * 366 * 86400;  // ten years

// A missing optional field reads as 0.
long long Seconds(const nlohmann::json& record, const char* field, long long limit, bool required) {
  const auto found = record.find(field);
  if (found == record.end()) {
    if (required) throw std::runtime_error(std::string("it has no ") + field);
    return 0;
  }
  // Only an absent field counts as missing. A null or a fraction such as 60.0 is refused here.
  if (!found->is_number_integer())
    throw std::runtime_error(std::string(field) + " is not a whole number");
  const long long value = found->get<long long>();
  // A repeatSeconds of 400,000,000 is over its limit of 316,224,000, so the whole entry is
  // refused.
  if (value < 0 || value > limit) throw std::runtime_error(std::string(field) + " is out of range");
  return value;
}

std::string Key(std::string_view prefix, int id) {
  return std::string(prefix) + std::to_string(id);
}

}  // namespace

NotificationSchedule::NotificationSchedule(PlayerStore& store, std::string file)
    : store_(store.Named(kStoreName)), file_(std::move(file)) {}

// Replaces an earlier entry with the same identifier. Times are stored in whole seconds, so a fire
// time of 10.9 s is kept as 10.
void NotificationSchedule::Put(const Entry& entry) {
  const LocalNotification& n = entry.notification;
  const nlohmann::json record{
      {"title", n.title},
      {"text", n.text},
      {"fireTime",
       std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count()},
      {"repeatSeconds", n.repeatInterval.count()},
      {"largeIcon", n.largeIcon},
      {"smallIcon", n.smallIcon},
      {"largeIconFile", entry.largeIconFile},
      {"smallIconFile", entry.smallIconFile},
  };
  store_.Set(Key(kEntryPrefix, n.id), record.dump());
  store_.Save();
}

// Tells whether an entry existed, which Cancel uses to decide if there is a timer to stop. Only
// the key is looked at, so an unreadable entry can be removed too.
bool NotificationSchedule::Remove(int id) {
  const std::string key = Key(kEntryPrefix, id);
  if (!store_.Has(key)) return false;
  store_.Delete(key);
  store_.Save();
  return true;
}

std::optional<NotificationSchedule::Entry> NotificationSchedule::Parse(
    const std::string& key, const std::string& value) const {
  const std::optional<int> id = IdOf(key, kEntryPrefix);
  try {
    // Thrown inside the try so that a bad key gets the same warning as a bad record.
    if (!id) throw std::runtime_error("the key names no identifier");
    const nlohmann::json record = nlohmann::json::parse(value);
    Entry entry;
    LocalNotification& n = entry.notification;
    n.id = *id;
    n.title = record.at("title").get<std::string>();
    n.text = record.at("text").get<std::string>();
    n.fireTime =
        WallClock::TimePoint(std::chrono::seconds(Seconds(record, "fireTime", kLatest, true)));
    n.repeatInterval =
        std::chrono::seconds(Seconds(record, "repeatSeconds", kLongestRepeat, false));
    // The icon fields may be absent, but one of the wrong type still throws and refuses the entry.
    n.largeIcon = record.value("largeIcon", "");
    n.smallIcon = record.value("smallIcon", "");
    entry.largeIconFile = record.value("largeIconFile", "");
    entry.smallIconFile = record.value("smallIconFile", "");
    return entry;
  } catch (const std::exception& e) {
    log::Warning(file_, ", store ", kStoreName, ", entry '", key, "': ", e.what(),
                 "; the entry is left as it is and not shown");
    return std::nullopt;
  }
}

// Nothing comes back both for an absent entry and for an unreadable one; only the latter is
// logged.
std::optional<NotificationSchedule::Entry> NotificationSchedule::Find(int id) const {
  const std::string key = Key(kEntryPrefix, id);
  const std::optional<std::string> value = store_.Get(key);
  if (!value) return std::nullopt;
  return Parse(key, *value);
}

std::vector<NotificationSchedule::Entry> NotificationSchedule::All() const {
  std::vector<Entry> out;
  for (const std::string& key : store_.Keys()) {
    if (key.rfind(kEntryPrefix, 0) != 0) continue;
    if (auto entry = Parse(key, store_.Get(key).value_or(""))) out.push_back(std::move(*entry));
  }
  // Orders by number, where the keys as text would put "due:10" before "due:2". The entries are
  // copies, so Rearm can remove and put while it walks them.
  std::sort(out.begin(), out.end(),
            [](const Entry& a, const Entry& b) { return a.notification.id < b.notification.id; });
  return out;
}

void NotificationSchedule::SetShown(int id, const Shown& shown) {
  store_.Set(Key(kShownPrefix, id),
             nlohmann::json{{"serviceId", shown.serviceId}, {"boot", shown.boot}}.dump());
  store_.Save();
}

// The service's id only means something within the boot that issued it, so callers compare `boot`
// with the current one before using it.
std::optional<NotificationSchedule::Shown> NotificationSchedule::FindShown(int id) const {
  const std::optional<std::string> value = store_.Get(Key(kShownPrefix, id));
  if (!value) return std::nullopt;
  try {
    const nlohmann::json record = nlohmann::json::parse(*value);
    return Shown{record.at("serviceId").get<std::uint32_t>(), record.value("boot", "")};
  } catch (const std::exception& e) {
    // Only a notice on the screen is at stake: it stays there.
    log::Warning(file_, ", store ", kStoreName, ", shown notice ", id, ": ", e.what());
    return std::nullopt;
  }
}

std::optional<NotificationSchedule::Shown> NotificationSchedule::TakeShown(int id) {
  std::optional<Shown> shown = FindShown(id);
  const std::string key = Key(kShownPrefix, id);
  // Asked separately from FindShown, so a record that cannot be read is deleted as well and is not
  // warned about again.
  if (store_.Has(key)) {
    store_.Delete(key);
    store_.Save();
  }
  return shown;
}

std::vector<std::pair<int, NotificationSchedule::Shown>> NotificationSchedule::TakeAllShown() {
  std::vector<std::pair<int, Shown>> out;
  bool changed = false;
  for (const std::string& key : store_.Keys()) {
    const std::optional<int> id = IdOf(key, kShownPrefix);
    if (!id) continue;
    if (auto shown = FindShown(*id)) out.emplace_back(*id, *shown);
    // Deleted whether or not it could be read; only readable ones are returned. One save after the
    // loop covers all the deletions.
    store_.Delete(key);
    changed = true;
  }
  if (changed) store_.Save();
  return out;
}

// Linux makes this id anew at each boot. If the file cannot be read the result is empty.
std::string NotificationSchedule::BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id;
}

}  // namespace platform
