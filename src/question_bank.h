#pragma once
// The thirty built-in questions and their answer key.

#include "level.h"

#include <array>

struct Question {
    const char *prompt;                 // UTF-8, shown in Label1
    std::array<const char *, 4> answers; // A to D, shown in Label2 to Label5
    char key;                           // the right letter, 'A' to 'D'
};

// Question k (1 to 10) of a level, in the order the pupil meets them.
const Question &question(Level level, int k);
