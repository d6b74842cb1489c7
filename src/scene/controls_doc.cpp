#include "scene/controls_doc.h"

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

}  // namespace

std::string ControlsTable(const Scene& scene, std::string_view part) {
  struct Row {
    std::string control;
    std::string commands;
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
      rows.push_back({b.control, {}});
      row = &rows.back();
    } else {
      row->commands += ", ";
    }
    row->commands += "`" + b.command + "`";
  }
  if (rows.empty()) {
    return "This part binds no control.\n";
  }
  std::string table = "| Control | Commands |\n|---|---|\n";
  for (const Row& r : rows) {
    table += "| `" + r.control + "` | " + r.commands + " |\n";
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
