#include "tools/DictionaryPage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/store/Files.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

std::string JsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

}  // namespace

std::string WordsScript(const std::vector<VocabEntry>& words, const IpaTranscriber& ipa) {
  std::string out =
      "// Made by `quorvel-content page` from the vocabulary; regenerate it, do not edit.\n"
      "globalThis.dictionaryWords = {";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const VocabEntry& w = words[i];
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    const std::string transcription = ipa.Transcribe(w.english);
    for (const auto& [key, value] :
         {std::pair{"ipa", &transcription}, std::pair{"pos", &w.pos},
          std::pair{"persian", &w.persian}, std::pair{"example", &w.example},
          std::pair{"example_fa", &w.exampleFa}})
      if (!value->empty()) entry[key] = *value;
    out += (i ? ",\n" : "\n") + JsonText(w.english) + ":" + JsonText(entry);
  }
  out += "\n};\n";
  return out;
}

std::vector<PageFile> DictionaryPageFiles(const std::vector<VocabEntry>& words,
                                          const std::filesystem::path& sources,
                                          const IpaTranscriber& ipa) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(sources, ec))
    throw ToolError(sources.string() + ": the page's sources folder does not exist");
  std::vector<PageFile> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sources, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name == kWordsScriptName)
      throw ToolError(entry.path().string() + ": the tool writes " + kWordsScriptName +
                      " from the vocabulary; remove it from the sources");
    try {
      files.push_back({name, platform::ReadFile(entry.path())});
    } catch (const platform::FileError& e) {
      throw ToolError(e.what());
    }
  }
  if (ec) throw ToolError(sources.string() + ": cannot be read: " + ec.message());
  if (std::none_of(files.begin(), files.end(),
                   [](const PageFile& f) { return f.name == "index.html"; }))
    throw ToolError((sources / "index.html").string() + ": the page itself is missing");
  files.push_back({kWordsScriptName, WordsScript(words, ipa)});
  std::sort(files.begin(), files.end(),
            [](const PageFile& a, const PageFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace tools
