#include "scene/controls_doc.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

std::string BeginMarker(std::string_view part) {
  return "<!-- controls: " + std::string(part) + " -->";
}

std::string EndMarker(std::string_view part) {
  return "<!-- /controls: " + std::string(part) + " -->";
}

// The repository's root as this file's own path gives it; the places of the commands are shown
// below it, so the document reads the same in every checkout and build folder.
constexpr std::string_view kThisFile = __FILE__;
constexpr std::string_view kThisFileInRepo = "src/scene/controls_doc.cpp";

std::string_view InRepo(std::string_view file) {
  if (kThisFile.ends_with(kThisFileInRepo)) {
    const std::string_view root = kThisFile.substr(0, kThisFile.size() - kThisFileInRepo.size());
    if (file.starts_with(root)) {
      return file.substr(root.size());
    }
  }
  return file;
}

// "`AddMarketCommands` in src/scene/build_market.cpp": where the command's name is made.
std::string PlaceOf(const Scene& scene, const std::string& command) {
  const auto found = scene.commands.find(command);
  if (found == scene.commands.end()) {
    return "?";
  }
  return "`" + std::string(found->second.function) + "` in " +
         std::string(InRepo(found->second.file));
}

}  // namespace

std::string ControlsTable(const Scene& scene, std::string_view part) {
  struct Row {
    std::string control;
    std::string commands;
    std::vector<std::string> places;  // one a command, in the same order
  };
  std::vector<Row> rows;
  for (const Scene::ControlBinding& b : scene.bindings) {
    if (b.part != part) {
      continue;
    }
    Row* row = nullptr;
    for (Row& r : rows) {
      if (r.control == b.control) {
        row = &r;
      }
    }
    if (row == nullptr) {
      rows.push_back({b.control, {}, {}});
      row = &rows.back();
    } else {
      row->commands += ", ";
    }
    row->commands += "`" + b.command + "`";
    row->places.push_back(PlaceOf(scene, b.command));
  }
  if (rows.empty()) {
    return "This part binds no control.\n";
  }
  std::string table = "| Control | Commands | Defined in |\n|---|---|---|\n";
  for (const Row& r : rows) {
    // One place when every command of the control has the same, else one a command.
    std::string places = r.places.front();
    if (std::count(r.places.begin(), r.places.end(), r.places.front()) !=
        static_cast<std::ptrdiff_t>(r.places.size())) {
      for (std::size_t i = 1; i < r.places.size(); ++i) {
        places += "; " + r.places[i];
      }
    }
    table += "| `" + r.control + "` | " + r.commands + " | " + places + " |\n";
  }
  return table;
}

std::string UpdateControlsDoc(std::string_view doc, const Scene& scene) {
  std::string out(doc);
  std::vector<ScenePart> parts(SceneParts().begin(), SceneParts().end());
  parts.push_back({kWholeScenePart, kWholeSceneTitle, nullptr, nullptr});
  for (const ScenePart& part : parts) {
    const std::string begin = BeginMarker(part.name) + "\n";
    const std::string end = EndMarker(part.name);
    const std::string table = ControlsTable(scene, part.name);
    const std::size_t at = out.find(begin);
    const std::size_t until = at == std::string::npos ? at : out.find(end, at);
    if (at == std::string::npos || until == std::string::npos) {
      if (!out.empty() && out.back() != '\n') {
        out += '\n';
      }
      out += "\n## " + std::string(part.title) + "\n\n" + begin + table + end + "\n";
      continue;
    }
    out.replace(at + begin.size(), until - (at + begin.size()), table);
  }
  return out;
}

}  // namespace ss
