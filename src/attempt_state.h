/*
 * Keeps each level's question counter and score in six 16-bit fields. step() and score() hand back
 * the field chosen by ofLevel, by reference so a caller can increment it in place; the const
 * overloads return the same field widened to int.
 */
#pragma once
// Everything an attempt keeps besides the controls themselves.

#include "level.h"

#include <cstdint>

struct AttemptState {
    std::int16_t EasyStep = 0;
    std::int16_t MediumStep = 0;
    std::int16_t HardStep = 0;
    std::int16_t EasyScore = 0;
    std::int16_t MediumScore = 0;
    std::int16_t HardScore = 0;

    // The question counter and the score of one level.
    std::int16_t &step(Level level) { return ofLevel(level, EasyStep, MediumStep, HardStep); }
    std::int16_t &score(Level level) { return ofLevel(level, EasyScore, MediumScore, HardScore); }
    int step(Level level) const { return ofLevel(level, EasyStep, MediumStep, HardStep); }
    int score(Level level) const { return ofLevel(level, EasyScore, MediumScore, HardScore); }

private:
    // With T as const std::int16_t this also serves the const overloads. Hard, and any value that
    // is neither Easy nor Medium, falls out of the switch to the final return, so every path
    // yields a reference.
    template <typename T>
    static T &ofLevel(Level level, T &easy, T &medium, T &hard)
    {
        switch (level) {
        case Level::Easy: return easy;
        case Level::Medium: return medium;
        case Level::Hard: break;
        }
        return hard;
    }
};
