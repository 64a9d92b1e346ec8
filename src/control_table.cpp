/*
 * Defines the 68-row layout table of the window's controls and proves its consistency at compile
 * time. Small constexpr checks each walk kControls: names agree with kind and number, frames come
 * before the controls they contain, each kind is numbered 1 to its count with no gaps or
 * duplicates, tab positions are unique, and looks fit kinds. A table edit that breaks any of these
 * stops the build at the static_asserts. assetStem then turns a row into the stem of its picture
 * file.
 */
#include "control_table.h"

namespace {
// The caption of Label16, the only row whose caption is a named constant rather than a literal.
constexpr char kCredit[] = "Составитель теста: учитель физики";
using K = ControlKind;
using C = Container;
using L = ControlLook;
} // namespace

// One row per control, in layout order: name, kind, number, container,
// left/top/width/height, caption, background, text colour, font px, look,
// tab position.
constexpr std::array<ControlRow, 68> kControls = {{
    {"Command3", K::CommandButton, 3, C::Form1, {96, 408, 137, 41}, "Ok", kPanelGrey, kNoInk, 20, L::Graphical, 17},
    {"Command2", K::CommandButton, 2, C::Form1, {168, 408, 137, 41}, "начать", kGreen, kNoInk, 20, L::Graphical, 16},
    {"Command1", K::CommandButton, 1, C::Form1, {24, 408, 137, 41}, "оценка", kRed, kNoInk, 20, L::Graphical, 15},
    {"Frame3", K::Frame, 3, C::Form1, {328, 128, 457, 337}, "варианты ответов", kWindowBackground, own(kRed), 16, L::FrameLine, 6},
    {"Option7", K::OptionButton, 7, C::Frame3, {8, 264, 57, 41}, "D", kPanelGrey, own(kNavy), 24, L::Graphical, 14},
    {"Option6", K::OptionButton, 6, C::Frame3, {8, 200, 57, 41}, "C", kPanelGrey, own(kNavy), 24, L::Graphical, 13},
    {"Option5", K::OptionButton, 5, C::Frame3, {8, 120, 57, 41}, "B", kPanelGrey, own(kNavy), 24, L::Graphical, 12},
    {"Option4", K::OptionButton, 4, C::Frame3, {8, 40, 57, 41}, "A", kPanelGrey, own(kNavy), 24, L::Graphical, 11},
    {"Label5", K::Label, 5, C::Frame3, {72, 256, 377, 65}, "", kPanelGrey, own(kNavy), 20, L::SingleBorderCentred, 10},
    {"Label4", K::Label, 4, C::Frame3, {72, 184, 377, 65}, "", kPanelGrey, own(kNavy), 20, L::SingleBorderCentred, 9},
    {"Label3", K::Label, 3, C::Frame3, {72, 104, 377, 73}, "", kPanelGrey, own(kNavy), 20, L::SingleBorderCentred, 8},
    {"Label2", K::Label, 2, C::Frame3, {72, 24, 377, 73}, "", kPanelGrey, own(kNavy), 20, L::SingleBorderCentred, 7},
    {"Frame2", K::Frame, 2, C::Form1, {328, 0, 457, 121}, "вопрос", kWindowBackground, own(kRed), 16, L::FrameLine, 4},
    {"Label1", K::Label, 1, C::Frame2, {8, 24, 441, 89}, "", kPanelGrey, own(kNavy), 24, L::SingleBorderCentred, 5},
    {"Frame1", K::Frame, 1, C::Form1, {16, 0, 297, 65}, "выбор уровня сложности", kWindowBackground, own(kRed), 16, L::FrameLine, 0},
    {"Option3", K::OptionButton, 3, C::Frame1, {200, 32, 89, 25}, "сложный", kPanelGrey, own(kNavy), 13, L::Graphical, 3},
    {"Option2", K::OptionButton, 2, C::Frame1, {104, 32, 89, 25}, "средний", kPanelGrey, own(kNavy), 13, L::Graphical, 2},
    {"Option1", K::OptionButton, 1, C::Frame1, {8, 32, 89, 25}, "простой", kPanelGrey, own(kNavy), 13, L::Graphical, 1},
    {"Label16", K::Label, 16, C::Form1, {216, 520, 329, 25}, kCredit, kWindowBackground, kSystemHighlight, 0, L::NoBorderLeftAligned, 28},
    {"Label6", K::Label, 6, C::Form1, {40, 480, 73, 25}, "1", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 27},
    {"Image39", K::ImageBox, 39, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image38", K::ImageBox, 38, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image37", K::ImageBox, 37, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image36", K::ImageBox, 36, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image35", K::ImageBox, 35, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image34", K::ImageBox, 34, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image33", K::ImageBox, 33, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image32", K::ImageBox, 32, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image31", K::ImageBox, 31, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image30", K::ImageBox, 30, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image29", K::ImageBox, 29, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image28", K::ImageBox, 28, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image27", K::ImageBox, 27, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image26", K::ImageBox, 26, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image25", K::ImageBox, 25, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image24", K::ImageBox, 24, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image23", K::ImageBox, 23, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image22", K::ImageBox, 22, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image21", K::ImageBox, 21, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image20", K::ImageBox, 20, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image19", K::ImageBox, 19, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image18", K::ImageBox, 18, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image17", K::ImageBox, 17, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image16", K::ImageBox, 16, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image15", K::ImageBox, 15, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image14", K::ImageBox, 14, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image13", K::ImageBox, 13, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image12", K::ImageBox, 12, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image11", K::ImageBox, 11, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image10", K::ImageBox, 10, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image9", K::ImageBox, 9, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image8", K::ImageBox, 8, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image7", K::ImageBox, 7, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image6", K::ImageBox, 6, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image5", K::ImageBox, 5, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Label15", K::Label, 15, C::Form1, {688, 480, 73, 25}, "10", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 26},
    {"Label14", K::Label, 14, C::Form1, {616, 480, 73, 25}, "9", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 25},
    {"Label13", K::Label, 13, C::Form1, {544, 480, 73, 25}, "8", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 24},
    {"Label12", K::Label, 12, C::Form1, {472, 480, 73, 25}, "7", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 23},
    {"Label11", K::Label, 11, C::Form1, {400, 480, 73, 25}, "6", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 22},
    {"Label10", K::Label, 10, C::Form1, {328, 480, 73, 25}, "5", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 21},
    {"Label9", K::Label, 9, C::Form1, {256, 480, 73, 25}, "4", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 20},
    {"Label8", K::Label, 8, C::Form1, {184, 480, 73, 25}, "3", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 19},
    {"Label7", K::Label, 7, C::Form1, {112, 480, 73, 25}, "2", kPanelGrey, own(kWhite), 16, L::SingleBorderCentred, 18},
    {"Image4", K::ImageBox, 4, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image3", K::ImageBox, 3, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image2", K::ImageBox, 2, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
    {"Image1(0)", K::ImageBox, 1, C::Form1, {16, 88, 297, 297}, "", 0, kNoInk, 0, L::Picture, -1},
}};

namespace {

// Compares two NUL-terminated strings one character at a time. The loop stops at the first
// mismatch or at the end of a, and the strings are equal only if both end at the same place. For
// example, same("", "(0)") is false, because '\0' differs from '('.
constexpr bool same(const char *a, const char *b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// ImageBox breaks out of the switch to the final return. That return also covers any value outside
// the five enumerators, so the function never ends without a value.
constexpr const char *kindWord(ControlKind kind)
{
    switch (kind) {
    case K::CommandButton: return "Command";
    case K::Frame: return "Frame";
    case K::OptionButton: return "Option";
    case K::Label: return "Label";
    case K::ImageBox: break;
    }
    return "Image";
}

// The name is the kind's word and the number, as the window routes by them.
constexpr bool nameMatchesKindAndNumber(const ControlRow &c)
{
    // The name must start with the kind's word exactly. For "Option4", "Option" is consumed and p
    // is left at "4". A shorter or different prefix returns false at once.
    const char *word = kindWord(c.kind);
    const char *p = c.name;
    while (*word)
        if (*p++ != *word++)
            return false;
    // Reads the decimal digits that follow the word. "Image16" gives 16 and leaves p at the empty
    // tail. A name with no digits gives 0, which numberedOneToCount below never lets stand as a
    // row number.
    int number = 0;
    while (*p >= '0' && *p <= '9')
        number = number * 10 + (*p++ - '0');
    // Only the image box numbered 1 must end in "(0)"; every other name must end right after its
    // digits. "Image1(0)" parses to 1 with tail "(0)" and passes. "Image10" parses to 10 with an
    // empty tail, and its row number 10 is not 1, so it too passes.
    const bool controlArray = c.kind == K::ImageBox && c.number == 1; // Image1(0)
    return number == c.number && same(p, controlArray ? "(0)" : "");
}

// Fails on the first row whose name disagrees with its kind and number.
constexpr bool namesMatch()
{
    for (const ControlRow &c : kControls)
        if (!nameMatchesKindAndNumber(c))
            return false;
    return true;
}

// A frame's row comes before the rows of the controls it holds, so that the
// frame exists when they are created in it.
constexpr bool framesBeforeTheirControls()
{
    // Rows lying directly in Form1 need no frame. For any other row, an earlier row must be the
    // frame whose number equals the Container value, which works because Frame1 to Frame3 are 1 to
    // 3 in the enum. Option4, for instance, lies in Frame3, and Frame3's row comes four rows
    // before it.
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].in == C::Form1)
            continue;
        bool found = false;
        for (std::size_t j = 0; j < i; ++j)
            found = found || (kControls[j].kind == K::Frame && kControls[j].number == int(kControls[i].in));
        if (!found)
            return false;
    }
    return true;
}

// Each kind numbers its controls 1 to count, each number once.
constexpr bool numberedOneToCount(ControlKind kind, int count)
{
    // Each number from 1 to count must belong to exactly one row of this kind, so a gap gives seen
    // 0 and a duplicate gives seen 2.
    for (int n = 1; n <= count; ++n) {
        int seen = 0;
        for (const ControlRow &c : kControls)
            seen += c.kind == kind && c.number == n;
        if (seen != 1)
            return false;
    }
    // Counting every row of the kind then rules out extra rows numbered outside 1 to count. A
    // Label0 or Label17 added beside the sixteen labels makes all 17, not 16.
    int all = 0;
    for (const ControlRow &c : kControls)
        all += c.kind == kind;
    return all == count;
}

// Tab positions 0 to 28 each once; image boxes have none.
constexpr bool tabPositionsUnique()
{
    // Positions 0 to 28 make 29 slots, one for each of the 3 command buttons, 3 frames, 7 option
    // buttons and 16 labels, which is 68 rows less the 39 image boxes.
    for (int t = 0; t <= 28; ++t) {
        int seen = 0;
        for (const ControlRow &c : kControls)
            seen += c.tab == t;
        if (seen != 1)
            return false;
    }
    // A row has a negative tab exactly when it is an image box. Any other row left at -1, or an
    // image box given a position, fails.
    for (const ControlRow &c : kControls)
        if ((c.tab < 0) != (c.kind == K::ImageBox))
            return false;
    return true;
}

// Each kind has its own look, labels one of two: the window builds a
// control after its look.
constexpr bool looksFitKinds()
{
    // Frames need FrameLine, labels either of the two label looks, and image boxes Picture. The
    // remaining kinds, command and option buttons, need Graphical.
    for (const ControlRow &c : kControls) {
        const bool fits = c.kind == K::Frame      ? c.look == L::FrameLine
                          : c.kind == K::Label    ? c.look == L::SingleBorderCentred || c.look == L::NoBorderLeftAligned
                          : c.kind == K::ImageBox ? c.look == L::Picture
                                                  : c.look == L::Graphical;
        if (!fits)
            return false;
    }
    return true;
}

// Each check runs at compile time. An inconsistent edit of kControls therefore fails the build
// instead of misplacing or misrouting a control at run time.
static_assert(namesMatch());
static_assert(framesBeforeTheirControls());
// The counts 3 + 3 + 7 + 16 + 39 add up to 68, the table's size, so every row belongs to one of
// the five checked kinds.
static_assert(numberedOneToCount(K::CommandButton, 3) && numberedOneToCount(K::Frame, 3)
              && numberedOneToCount(K::OptionButton, 7) && numberedOneToCount(K::Label, 16)
              && numberedOneToCount(K::ImageBox, 39));
static_assert(tabPositionsUnique());
static_assert(looksFitKinds());

} // namespace

// Only the first image box maps to the fixed stem "Image1_0". Every other row's name is already
// its stem, for example "Image16".
const char *assetStem(const ControlRow &c)
{
    return c.kind == K::ImageBox && c.number == 1 ? "Image1_0" : c.name;
}
