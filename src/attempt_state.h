#pragma once
// Everything an attempt keeps besides the controls themselves.

#include <cstdint>

struct AttemptState {
    std::int16_t EasyStep = 0;
    std::int16_t MediumStep = 0;
    std::int16_t HardStep = 0;
    std::int16_t EasyScore = 0;
    std::int16_t MediumScore = 0;
    std::int16_t HardScore = 0;
};
