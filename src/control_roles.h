#pragma once
// What the numbers in the controls' names stand for. The controls keep the
// names the layout gives them (Label7, Image16, Option5); these name the
// roles, so that a handler reads "indicator k", not "Label(k + 5)".

#include "level.h"

// --- Image boxes: the picture stack, Image1(0) at the bottom --------------
inline constexpr int kTitlePicture = 1; // Image1(0), never hidden
inline constexpr int kEndPicture = 39;  // on top of the whole stack
inline constexpr int kPictureCount = 39;

// Image2 to Image4: the card of each level.
constexpr int levelCard(Level level) { return 2 + static_cast<int>(level); }

// Image5 to Image34: question k (1 to 10) of each level, easy first.
constexpr int questionPicture(Level level, int k)
{
    return 5 + kQuestionsPerLevel * static_cast<int>(level) + (k - 1);
}

// Image35 to Image38: the grade pictures for the marks 2 to 5.
inline constexpr int kLowestMark = 2;
inline constexpr int kHighestMark = 5;
constexpr int gradePicture(int mark) { return 33 + mark; }

// --- Labels ---------------------------------------------------------------
inline constexpr int kPromptLabel = 1; // the question's text
// Label2 to Label5: the texts of the answers A to D.
constexpr int answerLabel(char letter) { return 2 + (letter - 'A'); }
// Label6 to Label15: the indicator of question k on the strip.
constexpr int indicator(int k) { return 5 + k; }

// --- Option buttons -------------------------------------------------------
// Option1 to Option3: the level buttons.
constexpr int levelOption(Level level) { return 1 + static_cast<int>(level); }
// Option4 to Option7: the answer letters A to D.
inline constexpr char kLetters[] = {'A', 'B', 'C', 'D'};
constexpr int letterOption(char letter) { return 4 + (letter - 'A'); }

// --- Frames and command buttons ---------------------------------------------
inline constexpr int kLevelFrame = 1;    // Frame1: the level buttons
inline constexpr int kQuestionFrame = 2; // Frame2: the question's text
inline constexpr int kAnswerFrame = 3;   // Frame3: the answers and their letters
inline constexpr int kFrames[] = {kLevelFrame, kQuestionFrame, kAnswerFrame};

inline constexpr int kGradeButton = 1;   // Command1: "оценка"
inline constexpr int kStartButton = 2;   // Command2: "начать", then "ввод"
inline constexpr int kOkButton = 3;      // Command3: "Ok", a new attempt
