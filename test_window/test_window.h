#pragma once
// Form1: the one window of the test, its controls and its click handlers.

#include "question_bank.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>

// A label with a thin black border. QFrame's own box would take the text
// colour, which is white on the indicators.
class BoxLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Decodes a built-in JPEG straight to the device size of the area that
// shows it: the decoder scales while it decodes, so a picture costs a
// fraction of a full-size decode and is held at the size it is drawn.
QPixmap decodePicture(const QString &resource, QSize area, qreal devicePixelRatio);

// An image box: its picture stretched to the whole box inside a thin border.
// The picture is decoded once: by the window right after its first frame, or
// by the first paint that needs it should that come sooner.
class PictureBox : public QWidget
{
public:
    PictureBox(const QString &resource, QWidget *parent);
    const QString &resource() const { return resource_; }
    QSize pictureArea() const { return size() - QSize(2, 2); } // inside the border
    void decode();
    bool isDecoded() const { return !picture_.isNull(); }
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    QPixmap picture_;
};

// Fusion style and the window icon, for the program and its tests alike.
void useWindowLook();

// Everything an attempt keeps besides the controls themselves.
struct AttemptState {
    std::int16_t EasyStep = 0;
    std::int16_t MediumStep = 0;
    std::int16_t HardStep = 0;
    std::int16_t EasyScore = 0;
    std::int16_t MediumScore = 0;
    std::int16_t HardScore = 0;
};

class Form1 : public QWidget
{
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
    // takes it. The pictures the first frame shows are decoded before it, the
    // rest right after it, before any click can come.
    void showCentred();

    // Click handlers.
    void Command3_Click(); // "Ok": a new attempt
    void Option1_Click() { chooseLevel(Level::Easy); }
    void Option2_Click() { chooseLevel(Level::Medium); }
    void Option3_Click() { chooseLevel(Level::Hard); }
    void Command2_Click(); // "начать", then "ввод"
    void Command1_Click(); // "оценка"

    static constexpr QRgb kPanelGrey = qRgb(213, 214, 223);
    static constexpr QRgb kRight = qRgb(0, 128, 0);
    static constexpr QRgb kWrong = qRgb(192, 0, 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void stackControls();
    void decodePictures(bool onlyVisible);
    void chooseLevel(Level level);
    void showQuestion(Level level, int k);
    void endTest();
    void judge(Level level, int k);
    std::int16_t &step(Level level);
    std::int16_t &score(Level level);
    void setIndicatorColour(int indicator, QRgb colour);

    std::array<QPushButton *, 4> commands_{};
    std::array<QGroupBox *, 4> frames_{};
    std::array<QPushButton *, 8> options_{};
    std::array<QLabel *, 17> labels_{};
    std::array<PictureBox *, 40> images_{};
    AttemptState state_;
    bool firstFramePainted_ = false;
};
