#pragma once
// The scene services of the board reach each other through the toolkit's scene singleton
// (`EventManager::Instance()`); the board names it without the toolkit's namespace.
#include "util/Singleton.h"

template <class T>
using Singleton = TarnGames::Singleton<T>;
