/*
 * Turns the command line into an Options value in one left-to-right pass, starting from the
 * defaults declared in the struct. Flags set a bool, while the other options consume the following
 * argument as text, a path or a number. The first bad argument throws std::invalid_argument and no
 * partial result is returned; main then prints the message with the usage text.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

#include "services/http/WebRequestUrl.h"

namespace app {

namespace {
// Accepts text only if the whole of it is a number that fits T. For example, "12x" stops at the x,
// "" has no digits, and "-1" fails for the unsigned seed but passes for an int. Leading spaces and
// a plus sign are refused too.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(flag + " expects a number, got '" + text + "'");
  return value;
}
}  // namespace

const char* Options::Usage() {
  return "usage: quorvel-words [options]\n"
         "  --headless          run without a window (offscreen software rendering)\n"
         "  --data-dir DIR      keep player data in DIR (default: XDG data folder)\n"
         "  --resources DIR     load game content from DIR\n"
         "  --content DIR       play the content pack in DIR (quorvel-content pack)\n"
         "  --seed N            fix the random seed\n"
         "  --script FILE       drive the game from a script (see docs/automation.md)\n"
         "  --size WxH          headless viewport in pixels (default 720x1280)\n"
         "  --frames N          stop after N frames\n"
         "  --frame-stats FILE  on exit, write each scene's frame times to FILE (JSON)\n"
         "  --level N           open level N directly\n"
         "  --server URL        download host of the version and configuration documents\n"
         "                      (else $QUORVEL_SERVER; with neither the game stays offline)\n"
         "  --dev               show the developer panel on the main menu\n"
         "  --no-tutorials      play as if every tutorial had been seen (stores nothing)\n"
         "  --clock-offset-days N\n"
         "                      run the calendar clock N days ahead (negative: behind)\n"
         "  --post-notification ID\n"
         "                      show scheduled notification ID of --data-dir and exit\n"
         "  --verbose           log debug messages\n"
         "  --help              show this text\n";
}

// A repeated option overwrites its earlier value, so the last one wins. Seeing --help does not end
// the pass, so a bad argument after it still throws.
Options Options::Parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value so the loop does not read it as an option. The reference a was
    // bound before that step, so messages still name the option. Whatever follows is taken, even
    // text that starts with dashes.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " expects a value");
      return args[++i];
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--no-tutorials")
      o.noTutorials = true;
    else if (a == "--dev")
      o.developer = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--data-dir")
      o.dataDir = value();
    else if (a == "--resources")
      o.resources = value();
    else if (a == "--content")
      o.content = value();
    else if (a == "--script")
      o.script = value();
    else if (a == "--frame-stats")
      o.frameStats = value();
    else if (a == "--seed")
      o.seed = ParseNumber<std::uint64_t>(a, value());
    else if (a == "--frames")
      o.frames = ParseNumber<long>(a, value());
    else if (a == "--level")
      o.level = ParseNumber<int>(a, value());
    else if (a == "--server") {
      o.server = value();
      // Checked during parsing so that a rejected address is reported as a usage error, before the
      // game starts.
      services::WebRequestUrl::CheckServerUrl(o.server, "--server");
    } else if (a == "--clock-offset-days")
      o.clockOffsetDays = ParseNumber<int>(a, value());
    else if (a == "--post-notification")
      o.postNotification = ParseNumber<int>(a, value());
    else if (a == "--size") {
      const std::string& s = value();
      // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
      // "600x2" is not a number.
      const auto x = s.find('x');
      if (x == std::string::npos)
        throw std::invalid_argument("--size expects WxH, got '" + s + "'");
      o.width = ParseNumber<int>(a, s.substr(0, x));
      o.height = ParseNumber<int>(a, s.substr(x + 1));
      if (o.width < 64 || o.height < 64) throw std::invalid_argument("--size is too small: " + s);
    } else {
      throw std::invalid_argument("unknown option '" + a + "'");
    }
  }
  return o;
}

}  // namespace app
