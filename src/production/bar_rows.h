#pragma once

// The images of one bar row as member pointers of ProgressBars, for code that walks the rows.

#include "production/progress_bars.h"

namespace ss {

struct BarRowImages {
  Image* ProgressBars::*inside;
  Image* ProgressBars::*outside;
  Image* ProgressBars::*insideOutline;
  Image* ProgressBars::*outsideOutline;
  Image* ProgressBars::*sellInside;
  Image* ProgressBars::*sellInsideInside;
  Image* ProgressBars::*sellOutside;
  Image* ProgressBars::*sellInsideInsideOutline;
  // The row prefix, which starts every image name ("millberryProgressBar").
  const char* prefix;
};

const BarRowImages& RowImages(BarRow row);

}  // namespace ss
