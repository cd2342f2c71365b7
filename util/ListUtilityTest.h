#pragma once
// Demo of the list walks: each button logs " Index: {0}, Number: {1}" for every element it
// visits.
#include <vector>

#include "engine/core/Component.h"

class ListUtilityTest : public engine::Component {
  public:
    std::vector<float> _numbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    void PrintAll();
    void PrintAllSimple();
    void PrintHalf();
    void PrintFrom5To7();
    void PrintAllBack();
    void PrintAllBackSimple();
    void PrintHalfBack();
    void Print7To5Back();
    // Walks back over the whole list and removes every odd value (the first element equal to
    // it), which a backward walk allows.
    void RemoveOddSimple();
};
