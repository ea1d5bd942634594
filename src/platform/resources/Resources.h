#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes picture bytes (PNG, JPEG, SVG); the SDL backend provides it.
class IImageDecoder {
 public:
  virtual ~IImageDecoder() = default;
  virtual Bitmap Decode(const std::string& bytes, std::string_view name) = 0;
};

// Content loaded by name from the resources folder, e.g. "wengine", "Image/A", "audio/cat".
// The extension is found by probing; names never leave the folder.
class Resources {
 public:
  static constexpr const char* kExtensions[] = {"",     ".json", ".txt", ".svg",
                                                ".png", ".ogg",  ".wav"};
  // The fonts the game ships: Vazirmatn, installed from npm by scripts/install-deps.
  static constexpr const char* kFontFolder = "fonts/node_modules/vazirmatn/fonts/ttf";

  Resources(std::filesystem::path root, IImageDecoder* decoder);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // What a content pack may replace: the level list, the dictionary, the season list and the
  // dictionary page's folder. Everything else (addresses, request headers, switches, pictures,
  // sounds) always comes from the root, so a pack cannot send the game anywhere.
  static constexpr const char* kPackFiles[] = {"wengine.json", "dictionary.json",
                                               "SeasonList.json"};
  static constexpr const char* kPackFolder = "dist";
  // Throws ResourceError naming every entry of `folder` a pack may not hold, or the first pack
  // file it lacks.
  static void CheckContentPack(const std::filesystem::path& folder);
  // A content pack (checked with CheckContentPack): its files take the place of the root's.
  void SetContentFolder(std::filesystem::path folder) { content_ = std::move(folder); }
  // The folder `name` of the content pack when it has one, else of the root.
  std::filesystem::path Folder(std::string_view name) const;
  // The file a name resolves to, if any. Throws ResourceError for names that try to escape.
  std::optional<std::filesystem::path> Locate(std::string_view name) const;
  bool Exists(std::string_view name) const { return Locate(name).has_value(); }
  // Content text larger than this is refused unread.
  static constexpr std::uintmax_t kMaxTextBytes = 32u << 20;
  // Whole file as bytes; throws ResourceError naming the resource when it is missing, or naming
  // the file and its size, before reading any of it, when it is larger than `maxBytes`.
  std::string LoadText(std::string_view name, std::uintmax_t maxBytes = kMaxTextBytes) const;
  // Decoded and cached picture. Once drawn by a renderer whose textures keep their pixels, the
  // sprite keeps only the picture's size.
  SpritePtr LoadSprite(std::string_view name);
  // Decodes these pictures on a worker thread (the decoder must allow it), so that a later
  // LoadSprite of one only waits for what is left of its decoding. A picture that fails is
  // reported by that LoadSprite, as without the head start.
  void Prefetch(const std::vector<std::string>& names);
  // Whether LoadSprite(name) returns without decoding: loaded before, or decoded ahead already.
  bool Decoded(std::string_view name) const;
  // Registers a sprite made in code (generated art) under a name.
  void AddSprite(std::string name, SpritePtr sprite);
  void SetImageDecoder(IImageDecoder* decoder) { decoder_ = decoder; }
  IImageDecoder* imageDecoder() const { return decoder_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path content_;
  IImageDecoder* decoder_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::map<std::string, std::future<Bitmap>, std::less<>> prefetched_;
  std::vector<std::thread> prefetchers_;
};

}  // namespace platform
