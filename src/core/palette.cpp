#include "core/palette.h"

namespace ss {

namespace {

constexpr PaletteColors kStandard{kToggleOnGreen, kWhite, kWarningRed, kConfirmGreen};
// Sky blue and orange: distinct in hue for red-green and blue-yellow deficiencies, and in
// lightness for the rest.
constexpr PaletteColors kColourBlind{
    {0.4f, 0.7f, 1.0f, 1.0f}, kWhite, {1.0f, 0.6f, 0.1f, 1.0f}, {0.4f, 0.7f, 1.0f, 1.0f}};

PaletteKind current = PaletteKind::Standard;

}  // namespace

const PaletteColors& ColorsOf(PaletteKind kind) {
  return kind == PaletteKind::ColourBlind ? kColourBlind : kStandard;
}

PaletteKind CurrentPalette() {
  return current;
}

const PaletteColors& Colors() {
  return ColorsOf(current);
}

void SetPalette(PaletteKind kind, ViewBindings& view) {
  if (kind == current) {
    return;
  }
  const PaletteColors& from = Colors();
  const PaletteColors& to = ColorsOf(kind);
  current = kind;
  // Confirm and toggle-on share a colour in the colour-blind palette; a label showing it goes back
  // to confirm green, and a button to the toggle tint.
  view.ForEach([&](Element& e) {
    const Color c = e.GetColor();
    if (e.Kind() == ElementKind::Button && c == from.toggleOn) {
      e.SetColor(to.toggleOn);
    } else if (c == from.warning) {
      e.SetColor(to.warning);
    } else if (c == from.confirm) {
      e.SetColor(to.confirm);
    }
  });
}

}  // namespace ss
