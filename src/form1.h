#pragma once
// Form1: the one window of the test, its controls and its click handlers.

#include "attempt_state.h"
#include "level.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class PictureBox;
struct ControlRow;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Controls by the number in their name; Image(1) is Image1(0).
    QPushButton *Command(int n) const { return commands_.at(n); }
    QGroupBox *Frame(int n) const { return frames_.at(n); }
    QPushButton *Option(int n) const { return options_.at(n); }
    QLabel *Label(int n) const { return labels_.at(n); }
    PictureBox *Image(int n) const { return images_.at(n); }

    const AttemptState &state() const { return state_; }

    // Puts the window into its waiting state; called once, before it is shown.
    void Load();
    // Shows the window centred on its screen, focus on the first control that
    // takes it, and centres it again should the window manager tell the
    // frame's size late, unless it was moved meanwhile. The pictures the
    // first frame shows are decoded before it, the rest right after it,
    // before any click can come. Should another program destroy the window,
    // the program ends as if it had been closed.
    void showCentred();

    // Click handlers.
    void Command3_Click(); // "Ok": a new attempt
    void Option1_Click() { chooseLevel(Level::Easy); }
    void Option2_Click() { chooseLevel(Level::Medium); }
    void Option3_Click() { chooseLevel(Level::Hard); }
    void Command2_Click(); // "начать", then "ввод"
    void Command1_Click(); // "оценка"

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeCentred(QMargins frame);
    void createControls();
    QWidget *createControl(const ControlRow &row);
    void keepFocusOnAUsableButton();
    void decodePictures(bool onlyVisible);
    void chooseLevel(Level level);
    void resetSteps();
    void showQuestion(Level level, int k);
    void endTest();
    void judge(Level level, int k);
    void setIndicatorColour(int k, QRgb colour);

    std::array<QPushButton *, 4> commands_{};
    std::array<QGroupBox *, 4> frames_{};
    std::array<QPushButton *, 8> options_{};
    std::array<QLabel *, 17> labels_{};
    std::array<PictureBox *, 40> images_{};
    AttemptState state_;
    bool firstFramePainted_ = false;
    QPoint placedAt_; // where placeCentred() put the client area last
};
