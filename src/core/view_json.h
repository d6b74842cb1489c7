#pragma once

// The element tree as JSON, for the hosts: the whole tree once, then what changed after each frame.

#include <string>

#include "core/json.h"
#include "core/view_bindings.h"

namespace ss {

// The properties an element of its kind has, as members of the current JSON object.
// `mask` selects which (all bits: every property).
void WriteElementProperties(JsonWriter& out, const Element& element, uint32_t mask = ~0u);

// {"elements":[{name, kind, parent, style, ...properties}, ...]}, parents before children.
std::string TreeJson(const ViewBindings& view);

// {"created":[...], "changed":[...], "destroyed":[...]} since the last call, or "" when nothing
// changed; clears the change marks.
std::string TakeChangesJson(ViewBindings& view);
// The same into `out`, which is cleared first (and left empty when nothing changed); a host that
// keeps one writer reuses its buffer every frame.
void TakeChangesJson(ViewBindings& view, JsonWriter& out);

}  // namespace ss
