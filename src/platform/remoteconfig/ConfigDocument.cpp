/*
 * Converts between the configuration's JSON text and a flat map of text values. Parse either
 * returns a whole document or throws, so one bad entry refuses them all. What it accepts can be
 * passed through Write and stored.
 */
#include "platform/remoteconfig/ConfigDocument.h"

#include "platform/json/Json.h"

namespace platform::remoteconfig {
namespace {

[[noreturn]] void Refuse(std::string_view source, const std::string& problem) {
  throw json::JsonError(std::string(source) + ": " + problem);
}

}  // namespace

ConfigDocument ConfigDocument::Parse(std::string_view text, std::string_view source,
                                     std::size_t maxBytes) {
  // Runs before parsing so that oversized or deeply nested text is refused before any values are
  // built.
  json::CheckDocumentBounds(text, source, maxBytes, kMaxDepth);
  const nlohmann::json document = json::ParseDocument(text, source);
  // The name matches in any ASCII case, and a top level that is not an object gives null, which
  // the next check refuses.
  const nlohmann::json* entries = json::FindField(document, "entries");
  if (!entries || !entries->is_object())
    Refuse(source, "expected an object with an \"entries\" object of key -> value");
  if (entries->size() > kMaxEntries)
    Refuse(source, std::to_string(entries->size()) + " entries, more than the " +
                       std::to_string(kMaxEntries) + " a configuration may have");

  ConfigDocument out;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    const std::string& key = it.key();
    if (key.empty() || key.size() > kMaxKeyBytes)
      Refuse(source, "a key must have 1 to " + std::to_string(kMaxKeyBytes) + " bytes");
    const nlohmann::json& value = it.value();
    // Strings are taken by content, since dump would put quotes around them.
    if (value.is_string())
      out.entries[key] = value.get<std::string>();
    else if (value.is_boolean() || value.is_number())
      out.entries[key] = value.dump();
    else
      Refuse(source, "entries/" + key + ": expected a string, a number or a boolean, found " +
                         value.type_name());
  }
  return out;
}

std::string ConfigDocument::Write() const {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // Writing text as strings sends it through Parse's string branch, which leaves it unchanged.
  for (const auto& [key, text] : entries) values[key] = text;
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["entries"] = std::move(values);
  return json::Dump(document);
}

}  // namespace platform::remoteconfig
