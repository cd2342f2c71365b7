// The tests' own: the game's set, GoogleTest and GoogleMock, and the JSON library that the
// scenario tests read dumps with.
#include "Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
