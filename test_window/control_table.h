#pragma once
// The window's 68 controls as the layout stores them, in layout order.
// Layout order also fixes the stacking: see Form1::stackControls().

#include <QRgb>
#include <array>

enum class ControlKind { CommandButton, Frame, OptionButton, Label, ImageBox };

// A text colour of 0 (fully transparent, never a real ink here) stands for
// the desktop's own colour: button text on command buttons, highlight on labels.
inline constexpr QRgb kSystemColour = 0;

struct ControlRow {
    const char *name;      // object name, e.g. "Option4" or "Image1(0)"
    ControlKind kind;
    const char *container; // "Form1" or the frame that holds it
    int left, top, width, height;
    const char *caption;   // UTF-8; empty for none
    QRgb background;       // unused for image boxes
    QRgb text;             // kSystemColour: the desktop's colour
    int fontPx;            // Liberation Sans Bold at this pixel size; 0: window default
    int tab;               // tab position; -1: none
    int pictureWidth, pictureHeight; // stored picture size, image boxes only
};

extern const std::array<ControlRow, 68> kControls;

// "Image1(0)" -> "Image1_0": the name of its picture file.
const char *assetStem(const ControlRow &c);
