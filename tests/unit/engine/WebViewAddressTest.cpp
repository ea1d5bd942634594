/*
 * Checks how file paths become page addresses and back, and which addresses count as lying inside
 * a folder. The second test builds a small folder tree with a link in it and removes it at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/web/WebView.h"
#include "unit/TestFolder.h"

namespace {

using platform::web::FileUrl;
using platform::web::IsFileInside;
using platform::web::PathOfFileUrl;

TEST(WebViewAddress, FileAddressesRoundTripAndEscapeWhatAnAddressCannotHold) {
  const std::filesystem::path file = "/tmp/a folder/ü#?%.html";
  const std::string url = FileUrl(file);
  // Slashes stay, and ü becomes its two UTF-8 bytes, C3 and BC. Since the name's own # and ? are
  // escaped, a bare one can only begin a fragment or query, which PathOfFileUrl cuts off.
  EXPECT_EQ(url, "file:///tmp/a%20folder/%C3%BC%23%3F%25.html");
  EXPECT_EQ(PathOfFileUrl(url), file);
  EXPECT_EQ(PathOfFileUrl(url + "?word=cat#top"), file);
  EXPECT_EQ(platform::web::EncodeQueryValue("<b onload=x>&"), "%3Cb%20onload%3Dx%3E%26");
}

TEST(WebViewAddress, OnlyFilesInsideTheFolderCount) {
  const std::filesystem::path dir = FreshTestFolder("qw-webaddress");
  std::filesystem::create_directories(dir / "dist");
  // Shares its first letters with dist, so comparing the paths as plain text would wrongly let it
  // in.
  std::filesystem::create_directories(dir / "dist2");
  std::ofstream(dir / "secret.txt") << "x";
  // The link's name lies inside dist but its target does not, and the target decides.
  std::filesystem::create_symlink(dir / "secret.txt", dir / "dist" / "link.txt");
  const std::filesystem::path folder = dir / "dist";
  const std::string root = FileUrl(folder);
  struct Case {
    std::string url;
    bool inside;
  };
  // The two accepted files are never created, so the answer cannot depend on a file existing.
  // %2E%2E is "..", which shows only after decoding.
  for (const Case& c :
       {Case{root + "/index.html?word=cat", true}, Case{root + "/data/words.js", true},
        Case{root + "/../secret.txt", false}, Case{root + "/%2E%2E/secret.txt", false},
        Case{FileUrl(dir / "dist2" / "index.html"), false}, Case{root, false},
        Case{root + "/link.txt", false},
        Case{"file://host" + folder.string() + "/index.html", false},
        Case{"https://example.org/index.html", false}, Case{root + "/a%00b", false},
        Case{root + "/bad%zz", false}}) {
    EXPECT_EQ(IsFileInside(c.url, folder), c.inside) << c.url;
  }
  // A page served beside the game: the same files, under the site's folder.
  struct Served {
    std::string url, address;
  };
  // Accepted addresses keep their escapes, query and fragment as written. An empty address means
  // the page is not under the folder.
  for (const Served& c : {Served{root + "/index.html?word=cat", "dist/index.html?word=cat"},
                          Served{root + "/a%20b/x.js#top", "dist/a%20b/x.js#top"},
                          Served{root + "/..%2fsecret.txt", ""}, Served{root + "2/x.html", ""},
                          Served{root, ""}, Served{"https://example.com/dist/index.html", ""}})
    EXPECT_EQ(platform::web::SiteAddress(c.url, folder, "dist/"), c.address) << c.url;
  std::filesystem::remove_all(dir);
}

}  // namespace
