#pragma once
// The three difficulty levels, in the order of their buttons.

#include <array>

enum class Level { Easy, Medium, Hard };

inline constexpr std::array<Level, 3> kLevels = {Level::Easy, Level::Medium, Level::Hard};
inline constexpr int kQuestionsPerLevel = 10;
