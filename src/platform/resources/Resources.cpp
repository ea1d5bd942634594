/*
 * Resolves names to files under a root folder, where a content pack takes precedence for a few
 * fixed names, and turns pictures into cached sprites. Locate and Folder check a name before it
 * becomes part of a path, and the loaders build on Locate. Prefetch reads files on the calling
 * thread and decodes them on a worker, which hands each result over through a future in
 * prefetched_; LoadSprite takes it from there into sprites_. Workers touch neither map and there
 * is no lock, so callers have to stay on one thread.
 */
#include "platform/resources/Resources.h"

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

Resources::Resources(std::filesystem::path root, IImageDecoder* decoder)
    : root_(std::move(root)), decoder_(decoder) {}

Resources::~Resources() {
  // Destroying a thread that is still joinable ends the program. The join waits for decoding under
  // way, so the decoder has to outlive this object.
  for (std::thread& t : prefetchers_) t.join();
}

namespace {
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound includes the end so that a trailing slash is refused: for "Image/" the second round
  // starts at 6, the size, and finds an empty part.
  while (start <= name.size()) {
    const std::size_t slash = name.find('/', start);
    // Without a further slash the length is huge, and substr cuts it to the rest of the name.
    const std::string_view part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (part.find('\0') != std::string_view::npos) return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}
// The pack file a resource name means ("wengine" or "wengine.json"), if it is one.
const char* PackFile(std::string_view name) {
  for (const char* file : Resources::kPackFiles) {
    const std::string_view whole = file;
    // The part before the last dot also matches, so "dictionary" means "dictionary.json".
    if (name == whole || name == whole.substr(0, whole.rfind('.'))) return file;
  }
  return nullptr;
}
}  // namespace

void Resources::CheckContentPack(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    throw ResourceError("the content folder " + folder.string() + " does not exist");
  std::vector<std::string> refused;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const char* known = PackFile(name);
    // PackFile also accepts the name without its extension, but a file in the pack must carry the
    // full name.
    const bool file = known && name == known;
    const bool page = name == kPackFolder && entry.is_directory(ec) && !entry.is_symlink(ec);
    // is_regular_file follows links, so links are ruled out separately.
    if (!(file && entry.is_regular_file(ec) && !entry.is_symlink(ec)) && !page)
      refused.push_back(name);
  }
  if (ec)
    throw ResourceError("cannot read the content folder " + folder.string() + ": " + ec.message());
  if (!refused.empty()) {
    std::string names;
    for (const std::string& name : refused) names += (names.empty() ? "" : ", ") + name;
    throw ResourceError("the content folder " + folder.string() + " holds " + names +
                        ": a content pack may only hold wengine.json, dictionary.json, "
                        "SeasonList.json and the page folder dist/");
  }
  // The page folder isn't required: without it, Folder gives the root's.
  for (const char* file : kPackFiles)
    if (!std::filesystem::is_regular_file(folder / file, ec))
      throw ResourceError("the content folder " + folder.string() + " has no " + file +
                          " (quorvel-content pack makes one)");
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) const {
  if (!SafeName(name))
    throw ResourceError("resource name '" + std::string(name) + "' is not allowed");
  // Pack files are tried first; one that isn't there falls through to the root.
  if (const char* file = PackFile(name); file && !content_.empty()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(content_ / file, ec)) return content_ / file;
  }
  // The order decides between files that differ only in extension: "Image/A" finds A.svg before
  // A.png. The empty extension comes first, so a full file name is taken as it stands.
  for (const char* ext : kExtensions) {
    std::filesystem::path p = root_ / (std::string(name) + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::filesystem::path Resources::Folder(std::string_view name) const {
  if (!SafeName(name))
    throw ResourceError("resource name '" + std::string(name) + "' is not allowed");
  std::error_code ec;
  if (!content_.empty() && name == kPackFolder &&
      std::filesystem::is_directory(content_ / name, ec))
    return content_ / name;
  return root_ / name;
}

std::string Resources::LoadText(std::string_view name, std::uintmax_t maxBytes) const {
  const auto path = Locate(name);
  if (!path)
    throw ResourceError("resource '" + std::string(name) + "' not found in " + root_.string());
  std::ifstream in(*path, std::ios::binary);
  if (!in) throw ResourceError("cannot read " + path->string());
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(*path, ec);
  // A file of exactly `maxBytes` is still read; with the default limit, 33554433 bytes is the
  // first size refused.
  if (!ec && size > maxBytes)
    throw ResourceError(path->string() + ": " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " it may have; not read");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Resources::Prefetch(const std::vector<std::string>& names) {
  if (!decoder_) return;
  struct Job {
    std::string bytes, path;
    std::promise<Bitmap> result;
  };
  std::vector<Job> jobs;
  for (const std::string& name : names) {
    // Also skips a name listed twice, since its first turn has already put it in prefetched_.
    if (sprites_.count(name) || prefetched_.count(name)) continue;
    try {
      const auto path = Locate(name);
      if (!path) continue;
      Job job{LoadText(name), path->string(), {}};
      // The future is taken before the job moves; it stays tied to the promise wherever that goes.
      prefetched_.emplace(name, job.result.get_future());
      jobs.push_back(std::move(job));
    } catch (const ResourceError&) {
      continue;  // LoadSprite says what is wrong with it
    }
  }
  if (jobs.empty()) return;
  // Promises can't be copied, but the thread gets a copy of this lambda, so the jobs are shared.
  // The original stays usable for the fallback below.
  auto decode = [decoder = decoder_, jobs = std::make_shared<std::vector<Job>>(std::move(jobs))] {
    for (Job& job : *jobs) {
      try {
        job.result.set_value(decoder->Decode(job.bytes, job.path));
      } catch (...) {
        // The error waits in the future for LoadSprite, and the remaining pictures are still
        // decoded.
        job.result.set_exception(std::current_exception());
      }
    }
#ifdef __GLIBC__
    // The decoders' scratch buffers were this thread's; give their pages back.
    malloc_trim(0);
#endif
  };
  try {
    prefetchers_.emplace_back(decode);
  } catch (const std::system_error&) {
    decode();  // no thread to be had (a browser build): decoded now
  }
}

bool Resources::Decoded(std::string_view name) const {
  if (sprites_.find(name) != sprites_.end()) return true;
  const auto it = prefetched_.find(name);
  // A zero wait only asks. A failed decoding is ready too, so true can precede a LoadSprite that
  // throws.
  return it != prefetched_.end() &&
         it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SpritePtr Resources::LoadSprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    // Taken out before get(), which may throw: the name is then in neither map, and the next
    // LoadSprite reads and decodes the file afresh.
    std::future<Bitmap> decoding = std::move(it->second);
    prefetched_.erase(it);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->bitmap = std::make_shared<Bitmap>(decoding.get());
    sprite->releasePixelsOnceUploaded = true;
    sprites_.emplace(std::string(name), sprite);
    return sprite;
  }
  // Checked after both maps, so sprites already registered or cached need no decoder.
  if (!decoder_) throw ResourceError("no image decoder to load '" + std::string(name) + "'");
  const auto path = Locate(name);
  if (!path)
    throw ResourceError("picture '" + std::string(name) + "' not found in " + root_.string());
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->bitmap = std::make_shared<Bitmap>(decoder_->Decode(LoadText(name), path->string()));
  sprite->releasePixelsOnceUploaded = true;
  // Reached only after a successful decoding, so a failure isn't cached and a later call tries
  // again.
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

void Resources::AddSprite(std::string name, SpritePtr sprite) {
  // Replaces an earlier sprite of that name, while holders of the old pointer keep theirs. It also
  // wins over a pending prefetch, because LoadSprite looks in sprites_ first.
  sprites_[std::move(name)] = std::move(sprite);
}

}  // namespace platform
