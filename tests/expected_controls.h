#pragma once
// The window's 68 controls as the pupil must meet them, in layout order:
// container, place and size, caption, colours, font and look. Written out
// here on their own, so that the tests compare the window with this table
// and never the program's layout with itself.

#include <QRect>
#include <QRgb>

#include <array>

namespace expected_layout {

// A colour as the layout names it: an RGB of the control's own, or a system
// colour, which is whatever the window's Qt palette holds for it.
struct Colour {
    enum Source { Rgb, DesktopButtonText, DesktopHighlight, None } source;
    QRgb rgb; // for Rgb only
};

enum ExpectedLook {
    Graphical,     // push button: face in its background, caption in its text colour
    FrameLine,     // frame: caption set into the frame line
    BorderCentred, // label with a single border, lines centred from the top
    NoBorderLeft,  // label without a border, text at the left
    Picture,       // image box
};

struct Control {
    const char *name;
    const char *in;      // the container's name
    QRect place;         // left, top, width, height, in the container
    const char *caption; // UTF-8; nullptr: none (image boxes), or free wording (the credit line)
    Colour background;   // None for image boxes
    Colour text;         // None for image boxes
    int fontPx;          // Liberation Sans Bold at this pixel size; 0: none of its own
    ExpectedLook look;
};

constexpr Colour rgb(int r, int g, int b) { return {Colour::Rgb, qRgb(r, g, b)}; }
inline constexpr Colour dark = rgb(0, 0, 64), grey = rgb(213, 214, 223), navy = rgb(0, 0, 128),
                        red = rgb(192, 0, 0), green = rgb(0, 128, 0), white = rgb(255, 255, 255);
inline constexpr Colour desktopButtonText{Colour::DesktopButtonText, 0};
inline constexpr Colour desktopHighlight{Colour::DesktopHighlight, 0};
inline constexpr Colour none{Colour::None, 0};

// The sizes in points at 96 dots per inch: 9.75 pt is 13 px, 12 pt 16 px,
// 15 pt 20 px and 18 pt 24 px.
inline constexpr std::array<Control, 68> kExpectedControls = {{
    {"Command3", "Form1", {96, 408, 137, 41}, "Ok", grey, desktopButtonText, 20, Graphical},
    {"Command2", "Form1", {168, 408, 137, 41}, "начать", green, desktopButtonText, 20, Graphical},
    {"Command1", "Form1", {24, 408, 137, 41}, "оценка", red, desktopButtonText, 20, Graphical},
    {"Frame3", "Form1", {328, 128, 457, 337}, "варианты ответов", dark, red, 16, FrameLine},
    {"Option7", "Frame3", {8, 264, 57, 41}, "D", grey, navy, 24, Graphical},
    {"Option6", "Frame3", {8, 200, 57, 41}, "C", grey, navy, 24, Graphical},
    {"Option5", "Frame3", {8, 120, 57, 41}, "B", grey, navy, 24, Graphical},
    {"Option4", "Frame3", {8, 40, 57, 41}, "A", grey, navy, 24, Graphical},
    {"Label5", "Frame3", {72, 256, 377, 65}, "", grey, navy, 20, BorderCentred},
    {"Label4", "Frame3", {72, 184, 377, 65}, "", grey, navy, 20, BorderCentred},
    {"Label3", "Frame3", {72, 104, 377, 73}, "", grey, navy, 20, BorderCentred},
    {"Label2", "Frame3", {72, 24, 377, 73}, "", grey, navy, 20, BorderCentred},
    {"Frame2", "Form1", {328, 0, 457, 121}, "вопрос", dark, red, 16, FrameLine},
    {"Label1", "Frame2", {8, 24, 441, 89}, "", grey, navy, 24, BorderCentred},
    {"Frame1", "Form1", {16, 0, 297, 65}, "выбор уровня сложности", dark, red, 16, FrameLine},
    {"Option3", "Frame1", {200, 32, 89, 25}, "сложный", grey, navy, 13, Graphical},
    {"Option2", "Frame1", {104, 32, 89, 25}, "средний", grey, navy, 13, Graphical},
    {"Option1", "Frame1", {8, 32, 89, 25}, "простой", grey, navy, 13, Graphical},
    {"Label16", "Form1", {216, 520, 329, 25}, nullptr, dark, desktopHighlight, 0, NoBorderLeft},
    {"Label6", "Form1", {40, 480, 73, 25}, "1", grey, white, 16, BorderCentred},
    {"Image39", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image38", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image37", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image36", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image35", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image34", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image33", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image32", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image31", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image30", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image29", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image28", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image27", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image26", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image25", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image24", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image23", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image22", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image21", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image20", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image19", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image18", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image17", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image16", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image15", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image14", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image13", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image12", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image11", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image10", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image9", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image8", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image7", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image6", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image5", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Label15", "Form1", {688, 480, 73, 25}, "10", grey, white, 16, BorderCentred},
    {"Label14", "Form1", {616, 480, 73, 25}, "9", grey, white, 16, BorderCentred},
    {"Label13", "Form1", {544, 480, 73, 25}, "8", grey, white, 16, BorderCentred},
    {"Label12", "Form1", {472, 480, 73, 25}, "7", grey, white, 16, BorderCentred},
    {"Label11", "Form1", {400, 480, 73, 25}, "6", grey, white, 16, BorderCentred},
    {"Label10", "Form1", {328, 480, 73, 25}, "5", grey, white, 16, BorderCentred},
    {"Label9", "Form1", {256, 480, 73, 25}, "4", grey, white, 16, BorderCentred},
    {"Label8", "Form1", {184, 480, 73, 25}, "3", grey, white, 16, BorderCentred},
    {"Label7", "Form1", {112, 480, 73, 25}, "2", grey, white, 16, BorderCentred},
    {"Image4", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image3", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image2", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
    {"Image1(0)", "Form1", {16, 88, 297, 297}, nullptr, none, none, 0, Picture},
}};

} // namespace expected_layout

using ExpectedControl = expected_layout::Control;
using expected_layout::kExpectedControls;
