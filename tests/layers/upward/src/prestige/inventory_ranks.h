// Upward: a member fragment may include only core/.
#include "state/stock.h"
