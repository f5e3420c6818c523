/*
 * Turns the command line into a LaunchOptions, or into one message saying what is wrong with it.
 * Arguments of the form --key=value are set apart first and only their keys are checked; the rest
 * go to a CLI11 parser that writes straight into the same struct. Once that has succeeded, the
 * options are checked against each other. The first mistake found ends the work, and misspelt
 * names get a suggestion from a shared edit distance search.
 */
#include "desktop/launch_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/value.h"

namespace desktop {
namespace {

// The longest time accepted, itself included. The message in seconds() spells the number out, so
// change both together.
constexpr float kMaxSeconds = 3600;
// The message and the help in frameSize() carry their own copy of this limit.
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

// Takes both the array of C strings and a vector of std::string; the separator is made a
// std::string first so that + joins text and does not add pointers.
template <typename Names>
std::string listed(const Names& names, const char* separator = ", ") {
  std::string list;
  for (const auto& name : names) list += std::string(list.empty() ? "" : separator) + name;
  return list;
}

// Expects an argument that starts with "--" and holds a '='. "--store-host=x" gives "store_host",
// so dashes and underscores are the same in a key; the value is not looked at.
std::string settingKey(const std::string& arg) {
  std::string key = arg.substr(2, arg.find('=') - 2);
  for (char& c : key)
    if (c == '-') c = '_';
  return key;
}

bool isKnownSetting(const std::string& key) {
  return std::find(std::begin(kSettings), std::end(kSettings), key) != std::end(kSettings);
}

// Accepts a number only when it fills the whole text and lies from low to high, both included.
// "12a", an empty text, a leading space and a number too big for int all give nullopt.
std::optional<int> parseWhole(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<float> parseSeconds(const std::string& text) {
  const std::optional<double> seconds = engine::parseReal(text);
  // The finite test is needed for NaN, which would slip through both comparisons because each of
  // them is false for it.
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kMaxSeconds)
    return std::nullopt;
  return static_cast<float>(*seconds);
}

// "384x512".
std::optional<engine::Size> parseFrameSize(const std::string& text) {
  // Splits at the first 'x', which must be lower case. In "384x512x2" the height text becomes
  // "512x2", which parseWhole refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<int> width = parseWhole(text.substr(0, x), 16, kMaxFrameSide);
  const std::optional<int> height = parseWhole(text.substr(x + 1), 16, kMaxFrameSide);
  if (!width || !height) return std::nullopt;
  return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

// The launcher's options, declared once: the parser, its checks, the help
// text and the message each mistake gets come from here.
class LauncherCommandLine {
 public:
  // The declarations bind to the fields of `options`, which parse() later fills, so that struct
  // has to outlive this object. Defaults for options are set before the first one is added, as
  // CLI11 copies them into each option when it is declared.
  explicit LauncherCommandLine(LaunchOptions& options) : app_("", "brindlemoor_desktop") {
    app_.set_help_flag("-h,--help", "print this help, and stop");
    // Unknown arguments are said in the launcher's own words.
    app_.allow_extras();
    // Given twice, the last one counts.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.get_formatter()->column_width(24);
    text("--assets", "DIR", options.assets, "the folder holding the game's art and sounds",
         "--assets needs a folder");
    app_.add_flag("--list-scenes", options.listScenes, "print the names --scene takes, and stop");
    text("--scene", "NAME", options.scene, "start on that scene instead of the splash screen",
         "--scene needs a scene name (see --list-scenes)");
    // The highest level stands in the check, the help and the message; all three have to change
    // together.
    whole("--level", "N", options.level, 14, "start in level N (1 to 14)",
          "--level takes a level from 1 to 14");
    whole("--design", "N", options.design, 10, "with --level 10: that hairstyle design (1 to 10)",
          "--design takes a hairstyle design from 1 to 10");
    app_.add_flag("--headless", options.headless,
                  "no window: play N seconds of 1/60 s frames, then write a screenshot");
    // The flag is needed because the field already holds 3, so its value alone cannot tell a given
    // time from the default.
    seconds("--seconds", "N", options.seconds, &options.secondsGiven,
            "how long a run plays (default 3 headless; a window until closed)");
    text("--screenshot", "PNG", options.screenshot,
         "where the last frame goes (a window writes it at exit)",
         "--screenshot needs a file name");
    // No flag here: 0 cannot be given, so it already means that no series was asked for.
    seconds("--screenshot-every", "S", options.screenshotEvery, nullptr,
            "also PNG's name with -0001, -0002, ... every S seconds");
    frameSize(options.frameSize);
    text("--record", "FILE", options.recordPath,
         "write every touch and key with its frame, as the run goes", "--record needs a file name");
    text("--replay", "FILE", options.replayPath,
         "play a recorded session back and check its frames (headless: until it ends)",
         "--replay needs a file name");
    app_.add_flag("--showcase", options.showcase, "the engine's feature scene instead of the game");
    app_.add_flag("--jvm", options.jvm,
                  "the game inside a Java VM: the module loaded by the desktop host, which prints "
                  "every call the game makes to it");
    text("--jvm-classpath", "PATHS", options.jvmClassPath,
         "the host's classes, ':'-separated (default: the built jar)",
         "--jvm-classpath needs a class path");
    text("--module", "PATH", options.modulePath,
         "the module library the VM loads (default: the built one)",
         "--module needs a library path");
    app_.add_flag("--dump-tree", options.dumpTree,
                  "print the running scene's node tree (class, name or image, position, size, z, "
                  "visible) at the end; F3 prints it in the window");
    app_.add_flag("--version", options.version, "print the build id recordings carry, and stop");
    // The settings come from the same list the keys are checked against, so a new one shows up in
    // the help by itself.
    app_.footer(
        "Settings: --key=value, or BRINDLEMOOR_<KEY> in the environment: " + listed(kSettings) +
        " (store_host and privacy_host are bare host names).\n"
        "In the window: F1 frames per second, draw calls and nodes; F2 outlines what takes "
        "touches, with its image; F3 prints the node tree; P pauses, N then plays one frame.\n"
        "Log lines: ENGINE_LOG=debug|warning|error in the environment shows that level and "
        "above (default: info and above).");
  }

  std::string help() const { return app_.help(); }

  // Empty when the arguments are understood; else what is wrong.
  std::string parse(std::vector<std::string> arguments) {
    // An option's value is never the next option: "--screenshot --headless"
    // is a missing file name, not a file called "--headless".
    for (size_t i = 0; i < arguments.size(); ++i) {
      // Only options that take a value are in messages_, so a plain flag may be followed by
      // anything. "--level --headless" stops here with the message of --level.
      const auto valued = messages_.find(arguments[i]);
      if (valued != messages_.end() &&
          (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0))
        return valued->second;
    }
    // CLI11 reads the arguments back to front.
    std::reverse(arguments.begin(), arguments.end());
    try {
      // CLI11 reports both a request for help and a mistake by throwing. CallForHelp is itself a
      // ParseError, so its handler has to come first, or --help would be answered as a mistake.
      app_.parse(arguments);
    } catch (const CLI::CallForHelp&) {
      return {};
    } catch (const CLI::ParseError& error) {
      return messageFor(error.what());
    }
    // Arguments no option claimed; only the first one is reported.
    const std::vector<std::string> extras = app_.remaining();
    return extras.empty() ? std::string() : unknownOption(extras.front());
  }

  // Means something only after parse(), which does the counting.
  bool helpAsked() const { return app_.get_option("--help")->count() > 0; }
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    // Relies on each option having a long name, as all those declared above do; one with only a
    // short name would leave nothing at index 0.
    for (const CLI::Option* option : app_.get_options()) names.push_back(option->get_lnames()[0]);
    for (std::string& name : names) name = "--" + name;
    return names;
  }

 private:
  // An option with a value (never empty, and never the next option).
  void text(const std::string& name, const char* type, std::string& out, const char* description,
            const char* mistake) {
    // The entry does two jobs: it marks the option as needing a value for parse(), and it replaces
    // CLI11's own wording in messageFor().
    messages_[name] = mistake;
    // In a CLI11 check a returned text is the error and an empty one means accepted, so an empty
    // value is refused with the option's message.
    app_.add_option(name, out, description)
        ->type_name(type)
        ->check(CLI::Validator(
            [mistake](std::string& value) { return value.empty() ? mistake : std::string(); }, "",
            "given"));
  }
  void whole(const std::string& name, const char* type, int& out, int highest,
             const char* description, const char* mistake) {
    messages_[name] = mistake;
    // The range starts at 1, which leaves the field's 0 free to mean "not given";
    // parseLaunchOptions relies on that.
    app_.add_option(name, out, description)
        ->type_name(type)
        ->check(CLI::Range(1, highest).description(""));
  }
  void seconds(const std::string& name, const char* type, float& out, bool* given,
               const char* description) {
    const std::string mistake = name + " takes a number of seconds above 0 and up to 3600";
    messages_[name] = mistake;
    // Read through a function so that parseSeconds sets the limits. It runs later, during parse(),
    // so the message is captured by value, while `out` refers to the caller's field.
    app_.add_option_function<std::string>(
            name,
            [&out, given, mistake](const std::string& text) {
              const std::optional<float> seconds = parseSeconds(text);
              if (!seconds) throw CLI::ValidationError(mistake);
              out = *seconds;
              // Null for an option whose value alone tells whether it was given.
              if (given) *given = true;
            },
            description)
        ->type_name(type);
  }
  void frameSize(engine::Size& out) {
    const std::string mistake = "--frame-size takes WIDTHxHEIGHT, each 16 to 8192 (384x512)";
    messages_["--frame-size"] = mistake;
    // Works as seconds() does: the size is stored only when both sides are valid, so "384x9000"
    // leaves the field as it was and throws.
    app_.add_option_function<std::string>(
            "--frame-size",
            [&out, mistake](const std::string& text) {
              const std::optional<engine::Size> size = parseFrameSize(text);
              if (!size) throw CLI::ValidationError(mistake);
              out = *size;
            },
            "the frame's pixel size (default 768x1024, or fitted to the screen)")
        ->type_name("WxH");
  }

  // CLI11 names the option whose value it refused ("--level: Value 15 not in
  // range", "Could not convert: --level = three"); that option's own message
  // says what it takes.
  std::string messageFor(const std::string& what) const {
    for (const auto& [name, message] : messages_) {
      // A name counts only where it ends, as some names begin others. In "--screenshot-every: ..."
      // the search for "--screenshot" finds a '-' behind it and goes on, so the longer option's
      // message is the one returned.
      for (size_t at = what.find(name); at != std::string::npos; at = what.find(name, at + 1)) {
        const size_t after = at + name.size();
        if (after == what.size() || !(std::isalnum(what[after]) || what[after] == '-'))
          return message;
      }
    }
    // No option with a value is named, so CLI11's own words are the best there is.
    return what;
  }

  std::string unknownOption(const std::string& arg) const {
    std::string line =
        "unknown option: " + arg + " (options: " + listed(names()) + ", --key=value)";
    // For "--headles" this adds "did you mean --headless?"; with nothing near enough the line ends
    // after the list of options.
    if (const std::string near = closest(arg, names()); !near.empty())
      line += "; did you mean " + near + "?";
    return line;
  }

  CLI::App app_;
  // Keyed by the long name with its dashes, for options that take a value. A flag entered here
  // would make parse() demand a value after it.
  std::map<std::string, std::string> messages_;
};

}  // namespace

std::string closest(const std::string& typed, const std::vector<std::string>& names) {
  // Levenshtein's distance, letters compared without their case.
  auto distance = [](const std::string& a, const std::string& b) {
    // One row of the distance table is enough: after round i, row[j] is the number of edits
    // between the first i letters of a and the first j letters of b. At the start it compares with
    // no letters at all, hence 0, 1, 2 and so on.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
      // Keeps the former row's entry for j - 1, which the write to row[0], and later to row[j],
      // destroys.
      size_t diagonal = row[0];
      row[0] = i;
      for (size_t j = 1; j <= b.size(); ++j) {
        const size_t above = row[j];
        const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                          std::tolower(static_cast<unsigned char>(b[j - 1]));
        // The cheapest of dropping a letter of a, adding one of b, or replacing one, which is free
        // when the letters match. Swapped letters cost two edits: "--jmv" is 2 away from "--jvm".
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  };
  std::string best;
  // Starting at 3 with a strict comparison lets only distances of 0 to 2 through; between equally
  // near names the first in the list wins.
  size_t bestDistance = 3;
  for (const std::string& name : names) {
    const size_t d = distance(typed, name);
    if (d < bestDistance) {
      best = name;
      bestDistance = d;
    }
  }
  return best;
}

std::string usageText() {
  // The parser needs fields to bind to even when nothing is parsed.
  LaunchOptions ignored;
  return LauncherCommandLine(ignored).help();
}

LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  // Returns a copy with whatever was filled in before the mistake, so a caller has to look at
  // `error` before using the other fields.
  auto fail = [&](std::string message) {
    options.error = std::move(message);
    return options;
  };
  // "--key=value" is a setting, read later into the app configuration; only its key is checked
  // here.
  std::vector<std::string> launcherArguments;
  for (const std::string& arg : arguments) {
    // The '=' form belongs to settings alone: "--level=3" is refused as an unknown setting, and
    // "--level 3" is the way to write it. A value such as "a=b.png" has no leading dashes and goes
    // on to the parser.
    if (arg.rfind("--", 0) != 0 || arg.find('=') == std::string::npos) {
      launcherArguments.push_back(arg);
      continue;
    }
    if (!isKnownSetting(settingKey(arg))) {
      std::vector<std::string> settings(std::begin(kSettings), std::end(kSettings));
      const std::string near = closest(settingKey(arg), settings);
      // Shows the key as typed but suggests the listed spelling: "--stor-host=x" leads to "did you
      // mean --store_host=?".
      return fail("unknown setting: " + arg.substr(0, arg.find('=')) +
                  " (settings: " + listed(kSettings) + ")" +
                  (near.empty() ? "" : "; did you mean --" + near + "=?"));
    }
  }
  LauncherCommandLine commandLine(options);
  // From here on the fields hold what was given, or else their defaults, which the checks below
  // read as "not given".
  if (std::string error = commandLine.parse(launcherArguments); !error.empty())
    return fail(std::move(error));
  options.help = commandLine.helpAsked();
  if (options.jvm && options.showcase) return fail("--jvm plays the game, not the showcase");
  if (!options.jvm && (!options.jvmClassPath.empty() || !options.modulePath.empty()))
    return fail("--jvm-classpath and --module go with --jvm");
  // True when the run is to start somewhere other than the splash screen, which only the
  // launcher's own game run can do.
  const bool chosen = !options.scene.empty() || options.level > 0;
  if (!options.scene.empty() && options.level > 0) return fail("--scene or --level, not both");
  // Also catches --design without any --level, as the level is then 0.
  if (options.design > 0 && options.level != 10)
    return fail("--design picks a hairstyle of level 10: give --level 10 with it");
  if (chosen && (options.jvm || options.showcase))
    return fail("--scene and --level start the game in the launcher, not with --jvm or --showcase");
  if (!options.recordPath.empty() && !options.replayPath.empty())
    return fail("--record or --replay, not both");
  // The numbered files take their names from the --screenshot file, so without one there is
  // nothing to number.
  if (options.screenshotEvery > 0 && options.screenshot.empty())
    return fail("--screenshot-every needs --screenshot PNG to name the series");
  // The length is tested first because size() - 4 would wrap round for a shorter name. The
  // comparison minds case, so "shot.PNG" is refused like "shot.jpg".
  if (const std::string& shot = options.screenshot;
      !shot.empty() && (shot.size() < 4 || shot.compare(shot.size() - 4, 4, ".png") != 0))
    return fail("--screenshot writes a PNG: give it a name ending in .png, not " + shot);
  return options;
}

}  // namespace desktop
