#pragma once
// Allowed: production sees market, which is below it.
#include "market/money.h"
