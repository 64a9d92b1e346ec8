#pragma once
// The window's 68 controls as the layout stores them, in layout order.
// Layout order also fixes the stacking: see Form1::createControls().

#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

// The window's client area, which the layout's places are measured in.
inline constexpr QSize kClientSize(800, 539);

// The window's colours.
inline constexpr QRgb kWindowBackground = qRgb(0, 0, 64);
inline constexpr QRgb kPanelGrey = qRgb(213, 214, 223);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kRed = qRgb(192, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kRightAnswer = kGreen;
inline constexpr QRgb kWrongAnswer = kRed;

enum class ControlKind { CommandButton, Frame, OptionButton, Label, ImageBox };

// The container a control lies in; a frame's value is its number.
enum class Container { Form1, Frame1, Frame2, Frame3 };

// How a control is drawn; the window builds each control after its look.
enum class ControlLook {
    Graphical,            // push button, face in its background colour
    FrameLine,            // a QGroupBox's frame line, caption set into it
    SingleBorderCentred,  // bordered label, lines centred from the top
    NoBorderLeftAligned,  // the credit line
    Picture,              // image box: its picture stretched to fill it
};

// A text colour: the control's own, the highlight colour of Qt's palette,
// or none of its own, which leaves a button's caption in the palette's button-text
// colour (image boxes show no text).
struct Ink {
    enum Source { Own, SystemHighlight, None } source;
    QRgb rgb; // for Own only
};
constexpr Ink own(QRgb rgb) { return {Ink::Own, rgb}; }
inline constexpr Ink kSystemHighlight{Ink::SystemHighlight, 0};
inline constexpr Ink kNoInk{Ink::None, 0};

struct ControlRow {
    const char *name;    // object name: "Option4", "Image1(0)"
    ControlKind kind;
    int number;          // the number in the name: 4 for Option4, 1 for Image1(0)
    Container in;
    QRect geometry;      // relative to the container
    const char *caption; // UTF-8; empty for none
    QRgb background;     // unused for image boxes
    Ink text;
    int fontPx;          // Liberation Sans Bold at this pixel size; 0: the window's default
    ControlLook look;
    int tab;             // tab position; -1: none
};

extern const std::array<ControlRow, 68> kControls;

// "Image1(0)" -> "Image1_0": the name of its picture file.
const char *assetStem(const ControlRow &c);
