#include "desktop/launch_options.h"

#include <cmath>

#include "engine/base/value.h"

namespace desktop {
namespace {

constexpr float kMaxSeconds = 3600;

}  // namespace

const char* usageText() {
  return "usage: brindlemoor_desktop [--assets DIR] [--headless [--seconds N] [--screenshot PNG]]\n"
         "                          [--showcase | --jvm [--jvm-classpath PATHS] [--module PATH]]\n"
         "  --assets DIR       the folder holding the game's art and sounds\n"
         "  --headless         no window: play N seconds of 1/60 s frames, then write a "
         "screenshot\n"
         "  --seconds N        how long a headless run plays (default 3)\n"
         "  --screenshot PNG   where the headless screenshot goes\n"
         "  --showcase         the engine's feature scene instead of the game\n"
         "  --jvm              the game inside a Java VM: the module loaded by the desktop host,\n"
         "                     which prints every call the game makes to it\n"
         "  --jvm-classpath PATHS  the host's classes, ':'-separated (default: the built jar)\n"
         "  --module PATH      the module library the VM loads (default: the built one)\n"
         "  --key=value        any other setting\n";
}

LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  auto fail = [&](std::string message) {
    options.error = std::move(message);
    return options;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return false;
      out = arguments[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--showcase") {
      options.showcase = true;
    } else if (arg == "--jvm") {
      options.jvm = true;
    } else if (arg == "--jvm-classpath") {
      if (!value(options.jvmClassPath)) return fail("--jvm-classpath needs a class path");
    } else if (arg == "--module") {
      if (!value(options.modulePath)) return fail("--module needs a library path");
    } else if (arg == "--assets") {
      if (!value(options.assets)) return fail("--assets needs a folder");
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return fail("--screenshot needs a file name");
    } else if (arg == "--seconds") {
      std::string text;
      if (!value(text)) return fail("--seconds needs a number");
      const std::optional<double> seconds = engine::parseReal(text);
      if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kMaxSeconds)
        return fail("--seconds takes a number of seconds above 0 and up to 3600");
      options.seconds = static_cast<float>(*seconds);
    } else if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      // A setting for the app configuration.
    } else {
      return fail("unknown argument: " + arg);
    }
  }
  if (options.jvm && options.showcase) return fail("--jvm plays the game, not the showcase");
  if (!options.jvm && (!options.jvmClassPath.empty() || !options.modulePath.empty()))
    return fail("--jvm-classpath and --module go with --jvm");
  return options;
}

}  // namespace desktop
