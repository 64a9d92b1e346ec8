#pragma once
// The grade rules: which mark a level's score earns.

#include "level.h"

#include <array>
#include <cstdint>
#include <limits>

struct GradeRule {
    Level level;
    int lowest; // the rule holds for lowest <= score <= highest
    int highest;
    int mark;   // 2 to 5: its grade picture is made visible
};

inline constexpr int kNoBound = std::numeric_limits<std::int16_t>::max();

// Every rule is applied after every test, whatever level was played. The
// levels not played score 0, so their lowest rules always show the picture
// for 2; the played level's band picture lies above it in the stack.
inline constexpr std::array<GradeRule, 9> kGradeRules = {{
    {Level::Easy, -kNoBound, 7, 2},
    {Level::Easy, 8, kNoBound, 3},
    {Level::Medium, -kNoBound, 4, 2},
    {Level::Medium, 5, 7, 3},
    {Level::Medium, 8, kNoBound, 4},
    {Level::Hard, -kNoBound, 3, 2},
    {Level::Hard, 4, 6, 3},
    {Level::Hard, 7, 8, 4},
    {Level::Hard, 9, kNoBound, 5},
}};
