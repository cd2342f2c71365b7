#include "opponent/OpponentAI.h"
