#include "economy/PriceManager.h"
