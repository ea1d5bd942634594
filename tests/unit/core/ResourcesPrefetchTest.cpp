#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/resources/Resources.h"
#include "unit/TestFolder.h"

namespace {

// Pictures whose bytes say "bad" do not decode; every other one is a 1x1 picture.
struct RecordingDecoder : platform::IImageDecoder {
  std::mutex mutex;
  std::vector<std::thread::id> threads;
  platform::Bitmap Decode(const std::string& bytes, std::string_view name) override {
    {
      std::lock_guard lock(mutex);
      threads.push_back(std::this_thread::get_id());
    }
    if (bytes == "bad") throw platform::ResourceError("Image '" + std::string(name) + "': bad");
    platform::Bitmap out;
    out.width = out.height = 1;
    out.pixels = {1, 2, 3, 4};
    return out;
  }
};

// A prefetched picture is the one a plain load gives, decoded off the caller's thread; one that
// fails, or is missing, fails at its load as it would without the head start.
TEST(ResourcesPrefetch, LoadsFindTheirPicturesDecodedOrTheirErrors) {
  const std::filesystem::path dir = FreshTestFolder("qw-prefetch");
  std::filesystem::create_directories(dir / "Map");
  std::ofstream(dir / "Map/good.svg") << "good";
  std::ofstream(dir / "Map/bad.svg") << "bad";
  RecordingDecoder decoder;
  platform::Resources resources(dir, &decoder);
  resources.Prefetch({"Map/good", "Map/bad", "Map/missing"});

  const platform::SpritePtr good = resources.LoadSprite("Map/good");
  ASSERT_TRUE(good && good->bitmap);
  EXPECT_EQ(good->bitmap->pixels, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(resources.LoadSprite("Map/good"), good) << "kept like any loaded sprite";
  EXPECT_THROW(resources.LoadSprite("Map/bad"), platform::ResourceError);
  EXPECT_THROW(resources.LoadSprite("Map/missing"), platform::ResourceError);
  std::lock_guard lock(decoder.mutex);
  ASSERT_GE(decoder.threads.size(), 2u);
  EXPECT_NE(decoder.threads[0], std::this_thread::get_id());
}

}  // namespace
