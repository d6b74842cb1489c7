#pragma once

// The signal colours every component takes from one lookup, so the colour-blind palette reaches
// them all: an automatic toggle's "on" tint, warning red and confirm green. The standard palette is
// exactly the game's own colours; the colour-blind one swaps them for blue and orange, which stay
// apart under the common colour-vision deficiencies. A toggle that is off stays white in both.

#include <cstdint>

#include "core/view_bindings.h"

namespace ss {

// The light green a control shows while its bar runs, in the standard palette.
inline constexpr Color kToggleOnGreen{129.0f / 255.0f, 1.0f, 135.0f / 255.0f, 1.0f};

enum class PaletteKind : uint8_t { Standard = 0, ColourBlind = 1 };

struct PaletteColors {
  Color toggleOn;
  Color toggleOff;
  Color warning;
  Color confirm;
};

const PaletteColors& ColorsOf(PaletteKind kind);

// The palette the page shows; one per process, as there is one game on the page.
PaletteKind CurrentPalette();
const PaletteColors& Colors();
// Switches the palette and recolours every element showing a colour of the old one.
void SetPalette(PaletteKind kind, ViewBindings& view);

}  // namespace ss
