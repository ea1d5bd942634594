/*
 * Drives the cached picture download of services::Http against a local server and a per-test data
 * folder. A routed picture is downloaded, stored under data/image-cache by the name
 * Manager::CacheFileName makes from its address, decoded and passed to the caller as a sprite.
 * Downloaded results are awaited with RunUntil, while a cached picture is expected before the call
 * returns. Naming is checked on bare strings and also end to end, with a file of the same name
 * lying beside the cache folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Sha1.h"
#include "platform/render/Bitmap.h"
#include "platform/store/Files.h"
#include "services/http/Manager.h"
#include "unit/http/HttpFixture.h"

namespace {

std::string Png(int width, int height) {
  platform::Bitmap b;
  b.width = width;
  b.height = height;
  // Four bytes per pixel, so a 3 by 2 picture takes 24; the cast makes the product a size_t before
  // it can overflow int.
  b.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
  return platform::sdl::EncodePng(b);
}

class ImageCache : public HttpFixture {};

TEST_F(ImageCache, TheFirstCallDownloadsAndStoresTheSecondSendsNothing) {
  server.Route("/pictures/a.png", {200, Png(3, 2), {}, 0, true});
  int defaults = 0;
  services::Http::AddDefaultComplete([&](const services::DownloadHandler&) { ++defaults; });
  platform::SpritePtr first;
  services::Http::GetTextureWithCache(
      server.Url("/pictures/a.png?size=2"), [&](platform::SpritePtr image) { first = image; },
      [](const std::string& e, int) { ADD_FAILURE() << e; });
  RunUntil([&] { return first != nullptr; });
  ASSERT_TRUE(first->bitmap);
  EXPECT_EQ(first->bitmap->width, 3);
  EXPECT_EQ(first->bitmap->height, 2);
  // The query takes no part in the file name: `a.png?size=2` is stored as `a.png`.
  EXPECT_TRUE(platform::FileExists(dir / "data/image-cache/a.png"));
  EXPECT_EQ(defaults, 1);

  platform::SpritePtr second;
  services::Http::GetTextureWithCache(
      server.Url("/pictures/a.png?size=2"), [&](platform::SpritePtr image) { second = image; },
      [](const std::string& e, int) { ADD_FAILURE() << e; });
  // Nothing pumps the game between the call and this check, so the handler must have run inside
  // the call.
  ASSERT_TRUE(second) << "a cached picture is handed over at once";
  EXPECT_EQ(second->bitmap->width, 3);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(defaults, 1) << "no default handler runs for a cached picture";
}

TEST_F(ImageCache, NamesFromTheAddressStayInsideTheCacheFolder) {
  // A last segment of `..` would name the parent folder, so the whole address is hashed instead.
  // Percent signs are dropped without decoding: `%2e%2e%2fplayer.db` keeps its hex digits and
  // gains no slash.
  const std::string hashed = platform::ToHex(platform::Sha1("http://h/pictures/.."));
  const struct {
    const char* url;
    std::string name;
  } cases[] = {
      {"http://h/a.png", "a.png"},
      {"http://h/x/b.jpg?v=2#top", "b.jpg"},
      {"http://h/%2e%2e%2fplayer.db", "2e2e2fplayer.db"},
      {"http://h/a%20b<c>.png", "a20bc.png"},
      {"http://h/pictures/..", hashed + ".png"},
  };
  for (const auto& c : cases) EXPECT_EQ(services::Manager::CacheFileName(c.url), c.name) << c.url;
  // None of these leaves a usable name: the last segment is empty, a lone dot, or nothing but
  // percent signs, and the slash inside the query does not count.
  for (const char* url : {"http://h/", "http://h/.", "http://h/?x=/y", "http://h/%%%"}) {
    const std::string name = services::Manager::CacheFileName(url);
    EXPECT_EQ(name, platform::ToHex(platform::Sha1(url)) + ".png") << url;
  }
  // Too long to keep, the name gives way to the hash, but the extension `.jpg` survives.
  const std::string longName = "http://h/" + std::string(300, 'a') + ".jpg";
  EXPECT_EQ(services::Manager::CacheFileName(longName),
            platform::ToHex(platform::Sha1(longName)) + ".jpg");

  // The player's own files sit beside the cache folder, never in it.
  platform::WriteFileAtomically(dir / "data/player.db", "the player's progress");
  server.Route("/player.db", {200, Png(1, 1), {}, 0, true});
  bool done = false;
  services::Http::GetTextureWithCache(
      server.Url("/player.db"), [&](platform::SpritePtr) { done = true; },
      [](const std::string& e, int) { ADD_FAILURE() << e; });
  RunUntil([&] { return done; });
  EXPECT_EQ(platform::ReadFile(dir / "data/player.db"), "the player's progress");
  EXPECT_TRUE(platform::FileExists(dir / "data/image-cache/player.db"));
}

TEST_F(ImageCache, BadPicturesAndMissingHandlersFailClearly) {
  // The empty braces are an empty error handler, which is refused by the call itself.
  EXPECT_THROW(
      services::Http::GetTextureWithCache(server.Url("/a.png"), [](platform::SpritePtr) {}, {}),
      std::invalid_argument);
  // Bytes that are no picture reach the error handlers; a damaged cached file is fetched again.
  server.Route("/junk.png", {200, "not a picture", {}, 0, true});
  std::string error;
  services::Http::GetTexture(
      server.Url("/junk.png"), [](platform::SpritePtr) { ADD_FAILURE() << "decoded junk"; },
      [&](const std::string& e, int) { error = e; });
  RunUntil([&] { return !error.empty(); });

  // This is the very name `/c.png` maps to, so the lookup finds the damaged file first.
  platform::WriteFileAtomically(dir / "data/image-cache/c.png", "damaged");
  server.Route("/c.png", {200, Png(4, 4), {}, 0, true});
  platform::SpritePtr image;
  services::Http::GetTextureWithCache(
      server.Url("/c.png"), [&](platform::SpritePtr i) { image = i; },
      [](const std::string& e, int) { ADD_FAILURE() << e; });
  RunUntil([&] { return image != nullptr; });
  EXPECT_EQ(image->bitmap->width, 4);
  // Decoding from disk shows that the damaged file was replaced, not just bypassed.
  EXPECT_EQ(services::Manager::ConvertToTexture(dir / "data/image-cache/c.png")->bitmap->width, 4);
}

}  // namespace
