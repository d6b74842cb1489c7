#pragma once

// The controls tables of docs/controls.md, generated from the scene: which control runs which
// command, per scene part, exactly as Scene::Bind recorded it. Each part's table stands between
// the markers `<!-- controls: Part -->` and `<!-- /controls: Part -->`; the prose around them is
// written by hand.

#include <string>
#include <string_view>

namespace ss {

class Scene;

// The table of one scene part: a row per control in the order the part bound them, with every
// command of that control in binding order.
std::string ControlsTable(const Scene& scene, std::string_view part);

// The document with the table between each part's markers replaced by the one the scene binds.
// A part without markers is appended at the end, under its title, so that nothing bound goes
// unlisted.
std::string UpdateControlsDoc(std::string_view doc, const Scene& scene);

}  // namespace ss
