#include "desktop/launch_options.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/value.h"

namespace desktop {
namespace {

constexpr float kMaxSeconds = 3600;
constexpr int kMaxFrameSide = 8192;

// The settings the game reads; a key not among them is a typing mistake.
constexpr const char* kSettings[] = {
    "assets",
    "writable_path",
    "store_host",
    "privacy_host",
    "analytics_tracking_id",
    "host_activity_class",
    "host_advert_class",
    "host_gl_view_class",
    "host_bridge_class",
    "host_analytics_class",
};

constexpr const char* kOptions[] = {
    "--help",          "--assets",   "--list-scenes", "--scene",      "--level",
    "--design",        "--headless", "--seconds",     "--screenshot", "--screenshot-every",
    "--frame-size",    "--record",   "--replay",      "--showcase",   "--jvm",
    "--jvm-classpath", "--module",   "--version",
};

template <size_t N>
std::string listed(const char* const (&names)[N]) {
  std::string list;
  for (const char* name : names) list += std::string(list.empty() ? "" : ", ") + name;
  return list;
}

std::string settingKey(const std::string& arg) {
  std::string key = arg.substr(2, arg.find('=') - 2);
  for (char& c : key)
    if (c == '-') c = '_';
  return key;
}

bool isKnownSetting(const std::string& key) {
  for (const char* setting : kSettings)
    if (key == setting) return true;
  return false;
}

std::optional<int> parseWhole(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<float> parseSeconds(const std::string& text) {
  const std::optional<double> seconds = engine::parseReal(text);
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kMaxSeconds)
    return std::nullopt;
  return static_cast<float>(*seconds);
}

// "384x512".
std::optional<engine::Size> parseFrameSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<int> width = parseWhole(text.substr(0, x), 16, kMaxFrameSide);
  const std::optional<int> height = parseWhole(text.substr(x + 1), 16, kMaxFrameSide);
  if (!width || !height) return std::nullopt;
  return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace

const char* usageText() {
  return "usage: brindlemoor_desktop [--assets DIR] [--scene NAME | --level N [--design N]]\n"
         "                          [--headless] [--seconds N] [--screenshot PNG]\n"
         "                          [--record FILE | --replay FILE] [--key=value ...]\n"
         "  --assets DIR       the folder holding the game's art and sounds\n"
         "  --list-scenes      print the names --scene takes, and stop\n"
         "  --scene NAME       start on that scene instead of the splash screen\n"
         "  --level N          start in level N (1 to 14); --design N picks level 10's hairstyle\n"
         "  --headless         no window: play N seconds of 1/60 s frames, then write a "
         "screenshot\n"
         "  --seconds N        how long a run plays (default 3 headless; a window until closed)\n"
         "  --screenshot PNG   where the last frame goes (a window writes it at exit)\n"
         "  --screenshot-every S  also PNG's name with -0001, -0002, ... every S seconds\n"
         "  --frame-size WxH   the frame's pixel size (default 768x1024, or fitted to the screen)\n"
         "  --record FILE      write every touch and key with its frame\n"
         "  --replay FILE      play a recorded session back (headless: until it ends)\n"
         "  --showcase         the engine's feature scene instead of the game\n"
         "  --jvm              the game inside a Java VM: the module loaded by the desktop host,\n"
         "                     which prints every call the game makes to it\n"
         "  --jvm-classpath PATHS  the host's classes, ':'-separated (default: the built jar)\n"
         "  --module PATH      the module library the VM loads (default: the built one)\n"
         "  --version          print the build id recordings carry, and stop\n"
         "  --key=value        a setting (also BRINDLEMOOR_<KEY> in the environment): assets,\n"
         "                     writable_path, store_host, privacy_host (bare host names),\n"
         "                     analytics_tracking_id, host_activity_class, host_advert_class,\n"
         "                     host_gl_view_class, host_bridge_class, host_analytics_class\n";
}

LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  auto fail = [&](std::string message) {
    options.error = std::move(message);
    return options;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // An option's value is never the next option: "--screenshot --headless"
    // is a missing file name, not a file called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
          arguments[i + 1].rfind("--", 0) == 0)
        return false;
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--showcase") {
      options.showcase = true;
    } else if (arg == "--jvm") {
      options.jvm = true;
    } else if (arg == "--list-scenes") {
      options.listScenes = true;
    } else if (arg == "--jvm-classpath") {
      if (!value(options.jvmClassPath)) return fail("--jvm-classpath needs a class path");
    } else if (arg == "--module") {
      if (!value(options.modulePath)) return fail("--module needs a library path");
    } else if (arg == "--assets") {
      if (!value(options.assets)) return fail("--assets needs a folder");
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return fail("--screenshot needs a file name");
    } else if (arg == "--scene") {
      if (!value(options.scene)) return fail("--scene needs a scene name (see --list-scenes)");
    } else if (arg == "--record") {
      if (!value(options.recordPath)) return fail("--record needs a file name");
    } else if (arg == "--replay") {
      if (!value(options.replayPath)) return fail("--replay needs a file name");
    } else if (arg == "--seconds" || arg == "--screenshot-every") {
      const std::optional<float> seconds = value(text) ? parseSeconds(text) : std::nullopt;
      if (!seconds) return fail(arg + " takes a number of seconds above 0 and up to 3600");
      (arg == "--seconds" ? options.seconds : options.screenshotEvery) = *seconds;
      if (arg == "--seconds") options.secondsGiven = true;
    } else if (arg == "--level" || arg == "--design") {
      const std::optional<int> number = value(text) ? parseWhole(text, 1, 14) : std::nullopt;
      if (!number)
        return fail(arg + (arg == "--level" ? " takes a level from 1 to 14"
                                            : " takes a hairstyle design from 1 to 10"));
      (arg == "--level" ? options.level : options.design) = *number;
    } else if (arg == "--frame-size") {
      const std::optional<engine::Size> size = value(text) ? parseFrameSize(text) : std::nullopt;
      if (!size) return fail("--frame-size takes WIDTHxHEIGHT, each 16 to 8192 (384x512)");
      options.frameSize = *size;
    } else if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      if (!isKnownSetting(settingKey(arg)))
        return fail("unknown setting: " + arg.substr(0, arg.find('=')) +
                    " (settings: " + listed(kSettings) + ")");
    } else {
      return fail("unknown option: " + arg + " (options: " + listed(kOptions) + ", --key=value)");
    }
  }
  if (options.jvm && options.showcase) return fail("--jvm plays the game, not the showcase");
  if (!options.jvm && (!options.jvmClassPath.empty() || !options.modulePath.empty()))
    return fail("--jvm-classpath and --module go with --jvm");
  const bool chosen = !options.scene.empty() || options.level > 0;
  if (!options.scene.empty() && options.level > 0) return fail("--scene or --level, not both");
  if (options.design > 0 && options.level != 10)
    return fail("--design picks a hairstyle of level 10: give --level 10 with it");
  if (options.design > 10) return fail("--design takes a hairstyle design from 1 to 10");
  if (chosen && (options.jvm || options.showcase))
    return fail("--scene and --level start the game in the launcher, not with --jvm or --showcase");
  if (!options.recordPath.empty() && !options.replayPath.empty())
    return fail("--record or --replay, not both");
  if (options.screenshotEvery > 0 && options.screenshot.empty())
    return fail("--screenshot-every needs --screenshot PNG to name the series");
  return options;
}

}  // namespace desktop
