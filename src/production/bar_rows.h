#pragma once

// The names of the bar rows' images, for code that builds or walks them: each row's prefix and the
// eight image slots of a row with the ending of each one's name.

#include <array>

#include "production/progress_bars.h"

namespace ss {

using BarImages = ProgressBars::RowImages;

struct BarImageSlot {
  Image* BarImages::*image;
  const char* ending;  // after the row prefix: "millberryProgressBar" + "InsideImage"
};

inline constexpr std::array<BarImageSlot, 8> kBarImageSlots{{
    {&BarImages::inside, "InsideImage"},
    {&BarImages::outside, "OutsideImage"},
    {&BarImages::insideOutline, "InsideOutlineImage"},
    {&BarImages::outsideOutline, "OutsideOutlineImage"},
    {&BarImages::sellInside, "SellInsideImage"},
    {&BarImages::sellInsideInside, "SellInsideInsideImage"},
    {&BarImages::sellOutside, "SellOutsideImage"},
    {&BarImages::sellInsideInsideOutline, "SellInsideInsideOutlineImage"},
}};

// The row prefix, which starts every image name of the row ("millberryProgressBar").
const char* RowPrefix(BarRow row);

}  // namespace ss
