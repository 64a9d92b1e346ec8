#pragma once
// The grade rules: which grade picture a level's score makes visible.

#include "question_bank.h"

#include <array>
#include <cstdint>
#include <limits>

struct GradeRule {
    Level level;
    int lowest;  // the rule holds for lowest <= score <= highest
    int highest;
    int picture; // the image box made visible: 35 to 38 for the marks 2 to 5
};

inline constexpr int kNoBound = std::numeric_limits<std::int16_t>::max();

// Every rule is applied after every test, whatever level was played. The
// levels not played score 0, so their lowest rules always show Image35; the
// played level's band picture lies above it in the stack.
inline constexpr std::array<GradeRule, 9> kGradeRules = {{
    {Level::Easy, -kNoBound, 7, 35},
    {Level::Easy, 8, kNoBound, 36},
    {Level::Medium, -kNoBound, 4, 35},
    {Level::Medium, 5, 7, 36},
    {Level::Medium, 8, kNoBound, 37},
    {Level::Hard, -kNoBound, 3, 35},
    {Level::Hard, 4, 6, 36},
    {Level::Hard, 7, 8, 37},
    {Level::Hard, 9, kNoBound, 38},
}};

inline constexpr int markOfPicture(int picture) { return picture - 33; }
