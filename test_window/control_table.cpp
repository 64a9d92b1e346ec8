/*
 * Describes the window's 68 controls as one constant table, one row each with name, kind,
 * container, rectangle, caption, colours, font size, tab position and stored picture size, and
 * maps a row to the stem of its picture file. A row names its container, Form1 or one of the three
 * frames, and the order of the rows is the stacking order. Every image box has the same rectangle,
 * 16, 88, 297 by 297, and no tab position (-1). Tab positions run from 0 for Frame1 to 28 for
 * Label16. Label1 to Label5 start empty, and question_bank.h gives them the prompt and the
 * answers.
 */
#include "control_table.h"

#include <cstring>

namespace {
// The caption of Label16, the lowest control in the window at 216, 520. Its row holds only this
// pointer, so the text needs static storage, which a namespace-scope array has. The anonymous
// namespace keeps the name inside this file. Label16 is the only label with text colour
// kSystemColour and font size 0. It is therefore drawn in the desktop's highlight colour and the
// window's default font, on the same dark 0, 0, 64 background that the frames use.
const char kCredit[] = "Составитель теста: учитель физики";
}

// One row per control, in layout order:
// name, kind, container, left, top, width, height, caption, background,
// text colour, font px, tab position, stored picture width and height.
const std::array<ControlRow, 68> kControls = {{
    {"Command3", ControlKind::CommandButton, "Form1", 96, 408, 137, 41, "Ok", qRgb(213, 214, 223), kSystemColour, 20, 17, 0, 0},
    {"Command2", ControlKind::CommandButton, "Form1", 168, 408, 137, 41, "начать", qRgb(0, 128, 0), kSystemColour, 20, 16, 0, 0},
    {"Command1", ControlKind::CommandButton, "Form1", 24, 408, 137, 41, "оценка", qRgb(192, 0, 0), kSystemColour, 20, 15, 0, 0},
    {"Frame3", ControlKind::Frame, "Form1", 328, 128, 457, 337, "варианты ответов", qRgb(0, 0, 64), qRgb(192, 0, 0), 16, 6, 0, 0},
    {"Option7", ControlKind::OptionButton, "Frame3", 8, 264, 57, 41, "D", qRgb(213, 214, 223), qRgb(0, 0, 128), 24, 14, 0, 0},
    {"Option6", ControlKind::OptionButton, "Frame3", 8, 200, 57, 41, "C", qRgb(213, 214, 223), qRgb(0, 0, 128), 24, 13, 0, 0},
    {"Option5", ControlKind::OptionButton, "Frame3", 8, 120, 57, 41, "B", qRgb(213, 214, 223), qRgb(0, 0, 128), 24, 12, 0, 0},
    {"Option4", ControlKind::OptionButton, "Frame3", 8, 40, 57, 41, "A", qRgb(213, 214, 223), qRgb(0, 0, 128), 24, 11, 0, 0},
    {"Label5", ControlKind::Label, "Frame3", 72, 256, 377, 65, "", qRgb(213, 214, 223), qRgb(0, 0, 128), 20, 10, 0, 0},
    {"Label4", ControlKind::Label, "Frame3", 72, 184, 377, 65, "", qRgb(213, 214, 223), qRgb(0, 0, 128), 20, 9, 0, 0},
    {"Label3", ControlKind::Label, "Frame3", 72, 104, 377, 73, "", qRgb(213, 214, 223), qRgb(0, 0, 128), 20, 8, 0, 0},
    {"Label2", ControlKind::Label, "Frame3", 72, 24, 377, 73, "", qRgb(213, 214, 223), qRgb(0, 0, 128), 20, 7, 0, 0},
    {"Frame2", ControlKind::Frame, "Form1", 328, 0, 457, 121, "вопрос", qRgb(0, 0, 64), qRgb(192, 0, 0), 16, 4, 0, 0},
    {"Label1", ControlKind::Label, "Frame2", 8, 24, 441, 89, "", qRgb(213, 214, 223), qRgb(0, 0, 128), 24, 5, 0, 0},
    {"Frame1", ControlKind::Frame, "Form1", 16, 0, 297, 65, "выбор уровня сложности", qRgb(0, 0, 64), qRgb(192, 0, 0), 16, 0, 0, 0},
    {"Option3", ControlKind::OptionButton, "Frame1", 200, 32, 89, 25, "сложный", qRgb(213, 214, 223), qRgb(0, 0, 128), 13, 3, 0, 0},
    {"Option2", ControlKind::OptionButton, "Frame1", 104, 32, 89, 25, "средний", qRgb(213, 214, 223), qRgb(0, 0, 128), 13, 2, 0, 0},
    {"Option1", ControlKind::OptionButton, "Frame1", 8, 32, 89, 25, "простой", qRgb(213, 214, 223), qRgb(0, 0, 128), 13, 1, 0, 0},
    {"Label16", ControlKind::Label, "Form1", 216, 520, 329, 25, kCredit, qRgb(0, 0, 64), kSystemColour, 0, 28, 0, 0},
    {"Label6", ControlKind::Label, "Form1", 40, 480, 73, 25, "1", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 27, 0, 0},
    {"Image39", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 698, 662},
    {"Image38", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 638, 576},
    {"Image37", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 638, 576},
    {"Image36", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 638, 575},
    {"Image35", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 638, 576},
    {"Image34", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image33", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image32", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image31", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image30", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image29", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image28", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image27", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image26", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image25", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image24", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 709, 659},
    {"Image23", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image22", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image21", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image20", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image19", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image18", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image17", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image16", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image15", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image14", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image13", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image12", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image11", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image10", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image9", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image8", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image7", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image6", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Image5", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 710, 662},
    {"Label15", ControlKind::Label, "Form1", 688, 480, 73, 25, "10", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 26, 0, 0},
    {"Label14", ControlKind::Label, "Form1", 616, 480, 73, 25, "9", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 25, 0, 0},
    {"Label13", ControlKind::Label, "Form1", 544, 480, 73, 25, "8", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 24, 0, 0},
    {"Label12", ControlKind::Label, "Form1", 472, 480, 73, 25, "7", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 23, 0, 0},
    {"Label11", ControlKind::Label, "Form1", 400, 480, 73, 25, "6", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 22, 0, 0},
    {"Label10", ControlKind::Label, "Form1", 328, 480, 73, 25, "5", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 21, 0, 0},
    {"Label9", ControlKind::Label, "Form1", 256, 480, 73, 25, "4", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 20, 0, 0},
    {"Label8", ControlKind::Label, "Form1", 184, 480, 73, 25, "3", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 19, 0, 0},
    {"Label7", ControlKind::Label, "Form1", 112, 480, 73, 25, "2", qRgb(213, 214, 223), qRgb(255, 255, 255), 16, 18, 0, 0},
    {"Image4", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 674, 650},
    {"Image3", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 674, 650},
    {"Image2", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 674, 650},
    {"Image1(0)", ControlKind::ImageBox, "Form1", 16, 88, 297, 297, "", 0, 0, 0, -1, 655, 517},
}};

// Returns the row's own name for every control except Image1(0), whose picture file replaces the
// brackets with an underscore. strcmp compares the text rather than the pointers, so a row built
// elsewhere with the same name still maps. c.name must not be null, because strcmp reads it. For a
// row of kControls, both possible results point at static text, either a literal or the table's
// own name, so nothing is allocated and nothing needs freeing.
const char *assetStem(const ControlRow &c)
{
    // Image1(0) is the only name in kControls with brackets. Every other name, such as Image35 or
    // Command1, can already serve as a file stem and passes through unchanged. Only the exact text
    // matches, so Image1(1) or image1(0) would come back as they are.
    return std::strcmp(c.name, "Image1(0)") == 0 ? "Image1_0" : c.name;
}
