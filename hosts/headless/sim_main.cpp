// scrapsmith-sim: the real scene headless, driven by a script. See README for the script lines.

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "hosts/headless/headless_game.h"
#include "hosts/headless/sim_script.h"

namespace {

// Returns 2, the status for a bad command line, so that argument checks can end with `return
// Usage()`. The help option drops that value and exits with 0; the text goes to standard error
// either way.
int Usage() {
  std::cerr << "usage: scrapsmith-sim [--data-dir DIR] [--seed N] "
               "[--local-time YYYY-MM-DDTHH:MM:SS] [--platform android|ios|editor|other] SCRIPT\n"
               "       scrapsmith-sim --controls FILE\n"
               "  SCRIPT is a file, or - for standard input\n"
               "  --controls regenerates the controls tables of FILE (docs/controls.md) from the "
               "scene\n";
  return 2;
}

// Rewrites the controls tables of the document from the scene's bindings; the prose stays.
int UpdateControls(const std::string& path) {
  std::string doc;
  {
    // Binary mode on both the read and the write keeps line endings as they are, so the comparison
    // below is byte for byte. The inner scope closes the file before it is opened again for
    // writing.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "cannot open " << path << '\n';
      return 2;
    }
    doc.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ss::HeadlessGame headless;
  const std::string updated = headless.game().UpdateControlsDoc(doc);
  if (updated == doc) {
    std::cout << path << ": up to date\n";
    return 0;
  }
  // Opening truncates the file, so it waits until the new text is complete and known to differ. A
  // failed open is not tested here: it sets the stream's fail state, which the flush check reports
  // like a failed write.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << updated;
  if (!out.flush()) {
    std::cerr << "cannot write " << path << '\n';
    return 2;
  }
  std::cout << path << ": controls tables updated\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ss::SimOptions options;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Consumes the following argument by advancing the loop's own index, or gives null at the end
    // of the list. Whatever follows is taken, even another option: `--seed --platform` tries
    // "--platform" as the seed.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--data-dir") {
      const char* v = value();
      if (v == nullptr)
        return Usage();
      options.dataDir = v;
    } else if (arg == "--seed") {
      const char* v = value();
      if (v == nullptr)
        return Usage();
      // Digits only: strtoull alone takes "" as 0 and "-1" as the largest seed.
      const std::string text = v;
      char* end = nullptr;
      // strtoull sets errno on overflow but never clears it, so an old ERANGE would reject a good
      // seed. 18446744073709551616 has only digits and is caught by ERANGE alone.
      errno = 0;
      const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
      if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
          errno == ERANGE) {
        std::cerr << "--seed: '" << text.substr(0, 40)
                  << "' is not a whole number from 0 to 18446744073709551615\n";
        return 2;
      }
      options.seed = seed;
    } else if (arg == "--local-time") {
      const char* v = value();
      if (v == nullptr)
        return Usage();
      options.localTime = ss::DateTime::Parse(v, ss::DateTimeKind::Local);
      if (!options.localTime) {
        std::cerr << "--local-time: '" << v << "' is not YYYY-MM-DDTHH:MM:SS\n";
        return 2;
      }
    } else if (arg == "--platform") {
      const char* v = value();
      if (v == nullptr)
        return Usage();
      const std::string p = v;
      if (p == "android")
        options.platform = ss::PlatformKind::Android;
      else if (p == "ios")
        options.platform = ss::PlatformKind::IPhone;
      else if (p == "editor")
        options.platform = ss::PlatformKind::WindowsEditor;
      else if (p == "other")
        options.platform = ss::PlatformKind::Other;
      else
        return Usage();
    } else if (arg == "--controls") {
      const char* v = value();
      // Ends the run at once: options already parsed have no effect and later arguments are not
      // looked at.
      return v == nullptr ? Usage() : UpdateControls(v);
    } else if (arg == "-h" || arg == "--help") {
      Usage();
      return 0;
    } else if (scriptPath.empty() && (arg == "-" || arg[0] != '-')) {
      // Only one script is accepted; a second one falls through to the usage text. For an empty
      // argument arg[0] is the terminating NUL, so it gets in here but leaves scriptPath empty, as
      // if not given.
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) {
    return Usage();
  }
  if (scriptPath == "-") {
    return ss::RunSimScript(options, std::cin, std::cout, std::cerr);
  }
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "cannot open script " << scriptPath << '\n';
    return 2;
  }
  return ss::RunSimScript(options, script, std::cout, std::cerr);
}
