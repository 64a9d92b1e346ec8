#include "form1.h"

#include "box_label.h"
#include "control_roles.h"
#include "control_table.h"
#include "grading.h"
#include "picture_box.h"
#include "placement.h"
#include "push_button.h"
#include "question_bank.h"
#include "x11_desktop.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

QFont controlFont(int px)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(px);
    font.setBold(true);
    return font;
}

enum class WhenDisabled { Grey, Same };

void setColours(QWidget *w, QPalette::ColorRole backRole, QRgb back, QPalette::ColorRole textRole, QColor text,
                WhenDisabled whenDisabled)
{
    QPalette p = w->palette();
    p.setColor(backRole, QColor(back));
    if (text.isValid()) {
        p.setColor(QPalette::Active, textRole, text);
        p.setColor(QPalette::Inactive, textRole, text);
        // Buttons and frame captions keep Qt's greyed disabled look;
        // labels have no disabled look of their own.
        if (whenDisabled == WhenDisabled::Same)
            p.setColor(QPalette::Disabled, textRole, text);
    }
    w->setPalette(p);
}

// The row's text colour; invalid where it has none of its own, which leaves
// the style's.
QColor textColour(const ControlRow &c, const QPalette &system)
{
    switch (c.text.source) {
    case Ink::Own: return QColor(c.text.rgb);
    case Ink::SystemHighlight: return system.color(QPalette::Highlight);
    case Ink::None: break;
    }
    return QColor();
}

PushButton *makeButton(const ControlRow &c, QWidget *container)
{
    auto *b = new PushButton(QString::fromUtf8(c.caption), container);
    if (c.kind == ControlKind::OptionButton) {
        b->setCheckable(true);
        b->setAutoExclusive(true); // one group per frame
    }
    setColours(b, QPalette::Button, c.background, QPalette::ButtonText, textColour(c, b->palette()),
               WhenDisabled::Grey);
    return b;
}

QGroupBox *makeFrame(const ControlRow &c, QWidget *container)
{
    auto *f = new QGroupBox(QString::fromUtf8(c.caption), container);
    f->setAutoFillBackground(true);
    setColours(f, QPalette::Window, c.background, QPalette::WindowText, textColour(c, f->palette()),
               WhenDisabled::Grey);
    return f;
}

QLabel *makeLabel(const ControlRow &c, QWidget *container)
{
    const QString caption = QString::fromUtf8(c.caption);
    QLabel *l = nullptr;
    if (c.look == ControlLook::SingleBorderCentred) {
        l = new BoxLabel(caption, container);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setContentsMargins(2, 1, 2, 1);
    } else {
        l = new QLabel(caption, container);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    setColours(l, QPalette::Window, c.background, QPalette::WindowText, textColour(c, l->palette()),
               WhenDisabled::Same);
    return l;
}

PictureBox *makePictureBox(const ControlRow &c, QWidget *container)
{
    return new PictureBox(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(assetStem(c))), container);
}

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тест по физике и астрономии. 9 класс"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(kWindowBackground));
    setPalette(p);
    resize(kClientSize);

    createControls();
}

QWidget *Form1::createControl(const ControlRow &c)
{
    QWidget *container = c.in == Container::Form1 ? static_cast<QWidget *>(this) : Frame(int(c.in));
    QWidget *w = nullptr;
    switch (c.look) {
    case ControlLook::Graphical: {
        PushButton *b = makeButton(c, container);
        if (c.kind == ControlKind::OptionButton)
            options_.at(c.number) = b;
        else
            commands_.at(c.number) = b;
        w = b;
        break;
    }
    case ControlLook::FrameLine: w = frames_.at(c.number) = makeFrame(c, container); break;
    case ControlLook::SingleBorderCentred:
    case ControlLook::NoBorderLeftAligned: w = labels_.at(c.number) = makeLabel(c, container); break;
    case ControlLook::Picture: w = images_.at(c.number) = makePictureBox(c, container); break;
    }
    w->setObjectName(QString::fromLatin1(c.name));
    w->setGeometry(c.geometry);
    if (c.fontPx > 0)
        w->setFont(controlFont(c.fontPx));
    if (c.look != ControlLook::Graphical) // only the buttons take the focus
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void Form1::createControls()
{
    std::array<QWidget *, kControls.size()> widgets{};
    for (std::size_t i = 0; i < kControls.size(); ++i)
        widgets[i] = createControl(kControls[i]);

    // Stacking: buttons and frames lie over labels and pictures of the same
    // container; within each of the two layers, a control earlier in the
    // layout lies higher. raise() puts a control on top, so go from the end.
    auto windowed = [](const ControlRow &c) { return c.kind != ControlKind::Label && c.kind != ControlKind::ImageBox; };
    for (bool layer : {false, true})
        for (std::size_t i = kControls.size(); i-- > 0;)
            if (windowed(kControls[i]) == layer)
                widgets[i]->raise();

    // Tab order: the controls that take the focus, by tab position.
    std::vector<std::size_t> byTab;
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (widgets[i]->focusPolicy() != Qt::NoFocus)
            byTab.push_back(i);
    std::sort(byTab.begin(), byTab.end(), [](auto a, auto b) { return kControls[a].tab < kControls[b].tab; });
    for (std::size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(widgets[byTab[i - 1]], widgets[byTab[i]]);

    connect(Command(kOkButton), &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Option(levelOption(Level::Easy)), &QPushButton::clicked, this, &Form1::Option1_Click);
    connect(Option(levelOption(Level::Medium)), &QPushButton::clicked, this, &Form1::Option2_Click);
    connect(Option(levelOption(Level::Hard)), &QPushButton::clicked, this, &Form1::Option3_Click);
    connect(Command(kStartButton), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command(kGradeButton), &QPushButton::clicked, this, &Form1::Command1_Click);
    // Connected after the handlers, so it runs once each handler is done.
    std::vector<QPushButton *> handled{Command(kGradeButton), Command(kStartButton), Command(kOkButton)};
    for (Level level : kLevels)
        handled.push_back(Option(levelOption(level)));
    for (QPushButton *b : handled)
        connect(b, &QPushButton::clicked, this, &Form1::keepFocusOnAUsableButton);
}

// A handler may hide or disable the very button that has the focus. The
// focus then goes on along the tab order, so that the keyboard always has a
// button to press: "Ok" after a grade, "оценка" after the last answer.
void Form1::keepFocusOnAUsableButton()
{
    const QWidget *focused = focusWidget();
    if (!focused || !focused->isVisible() || !focused->isEnabled())
        focusNextChild();
}

void Form1::decodePictures(bool onlyVisible)
{
    for (int n = 1; n <= kPictureCount; ++n)
        if (!onlyVisible || !Image(n)->isHidden())
            Image(n)->decode();
}

// The whole window is centred, frame and all, in the screen's available
// geometry (the screen less any taskbar), and on a screen too small for it
// the title bar stays on the screen. The window manager tells the frame in
// device pixels.
void Form1::placeCentred(QMargins frame)
{
    const QMarginsF inWindowUnits = QMarginsF(frame) / windowHandle()->devicePixelRatio();
    placedAt_ = centredClientCorner(size(), inWindowUnits, screen()->availableGeometry());
    setGeometry(QRect(placedAt_, size()));
}

void Form1::showCentred()
{
    // The frame's size is asked for before the window is shown, so that it
    // appears in its place at once.
    create();
    placeCentred(x11::frameExtents(windowHandle()));
    // On a slow machine the window manager may tell it only after the wait
    // for it, when the window is shown: the window is centred again then,
    // unless the pupil or the window manager has moved it. QWindow's position
    // follows the X server's ConfigureNotify events in order, unlike
    // QWidget's, which comes later.
    x11::onFrameExtents(windowHandle(), [this](QMargins frame) {
        if (windowHandle()->position() == placedAt_)
            placeCentred(frame);
    });
    x11::quitWhenDestroyed(windowHandle());
    // On a screen of another pixel ratio the pictures are decoded again for
    // it, all of them at once, so that no click ever waits on a decode.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { decodePictures(false); });
    decodePictures(true);
    show();
    if (!focusWidget())
        focusNextChild();
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (firstFramePainted_)
        return;
    firstFramePainted_ = true;
    // The rest of the pictures wait until the first frame is on screen.
    QMetaObject::invokeMethod(this, [this] { decodePictures(false); }, Qt::QueuedConnection);
}

void Form1::setIndicatorColour(int k, QRgb colour)
{
    QLabel *l = Label(indicator(k));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(colour));
    l->setPalette(p);
}

void Form1::Load()
{
    for (int n = kTitlePicture + 1; n <= kPictureCount; ++n)
        Image(n)->setVisible(false);
    for (int n : kFrames)
        Frame(n)->setEnabled(false);
    for (Level level : kLevels)
        Option(levelOption(level))->setEnabled(false);
    for (char letter : kLetters)
        Option(letterOption(letter))->setEnabled(false);
    Command(kGradeButton)->setVisible(false);
    Command(kStartButton)->setVisible(false);
    Command(kGradeButton)->setEnabled(false);
    Command(kStartButton)->setEnabled(false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        Label(indicator(k))->setVisible(false);
}

void Form1::Command3_Click()
{
    Command(kOkButton)->setVisible(false);
    Command(kGradeButton)->setVisible(true);
    Command(kGradeButton)->setEnabled(false);
    Command(kStartButton)->setVisible(true);
    Command(kStartButton)->setText(QStringLiteral("начать"));
    Frame(kLevelFrame)->setEnabled(true);
    for (Level level : kLevels)
        Option(levelOption(level))->setEnabled(true);
    for (int mark = kLowestMark; mark <= kHighestMark; ++mark)
        Image(gradePicture(mark))->setVisible(false);
    state_.EasyScore = 0;
    state_.MediumScore = 0;
    state_.HardScore = 0;
}

void Form1::chooseLevel(Level level)
{
    Image(levelCard(level))->setVisible(true);
    for (Level other : kLevels)
        if (other != level)
            Image(levelCard(other))->setVisible(false);
    Command(kStartButton)->setEnabled(true);
    resetSteps();
}

void Form1::resetSteps()
{
    state_.EasyStep = 0;
    state_.MediumStep = 0;
    state_.HardStep = 0;
}

void Form1::Command2_Click()
{
    // Head: lock the level, open the answers, advance the chosen level.
    Frame(kLevelFrame)->setEnabled(false);
    for (Level level : kLevels)
        Option(levelOption(level))->setEnabled(false);
    Frame(kQuestionFrame)->setEnabled(true);
    Frame(kAnswerFrame)->setEnabled(true);
    for (char letter : kLetters)
        Option(letterOption(letter))->setEnabled(true);
    Command(kStartButton)->setText(QStringLiteral("ввод"));
    for (Level level : kLevels)
        if (Option(levelOption(level))->isChecked())
            ++state_.step(level);

    // Only the played level's counter is ever non-zero, so each of the three
    // phases below acts on at most one level; the order is that of the levels.
    for (Level level : kLevels)
        if (state_.step(level) >= 1 && state_.step(level) <= kQuestionsPerLevel)
            showQuestion(level, state_.step(level));
    for (Level level : kLevels)
        if (state_.step(level) == kQuestionsPerLevel + 1)
            endTest();
    // The question just left is judged last, after the next one is on show.
    for (Level level : kLevels)
        if (state_.step(level) >= 2 && state_.step(level) <= kQuestionsPerLevel + 1)
            judge(level, state_.step(level) - 1);
}

void Form1::showQuestion(Level level, int k)
{
    const Question &q = question(level, k);
    Label(indicator(k))->setVisible(true);
    Image(questionPicture(level, k))->setVisible(true);
    Label(kPromptLabel)->setText(QString::fromUtf8(q.prompt));
    for (char letter : kLetters)
        Label(answerLabel(letter))->setText(QString::fromUtf8(q.answers.at(letter - 'A')));
}

void Form1::endTest()
{
    Command(kStartButton)->setEnabled(false);
    Command(kGradeButton)->setEnabled(true);
    Frame(kQuestionFrame)->setEnabled(false);
    Frame(kAnswerFrame)->setEnabled(false);
    for (char letter : kLetters)
        Option(letterOption(letter))->setEnabled(false);
    Image(kEndPicture)->setVisible(true);
    Label(kPromptLabel)->setText(QString());
    for (char letter : kLetters)
        Label(answerLabel(letter))->setText(QString());
}

void Form1::judge(Level level, int k)
{
    const bool right = Option(letterOption(question(level, k).key))->isChecked();
    setIndicatorColour(k, right ? kRightAnswer : kWrongAnswer);
    if (right)
        ++state_.score(level);
}

void Form1::Command1_Click()
{
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        Label(indicator(k))->setVisible(false);
    Command(kGradeButton)->setVisible(false);
    Command(kStartButton)->setVisible(false);
    Command(kOkButton)->setVisible(true);
    for (int n = kTitlePicture + 1; n <= kPictureCount; ++n)
        Image(n)->setVisible(false);
    for (int k = 1; k <= kQuestionsPerLevel; ++k)
        setIndicatorColour(k, kPanelGrey);
    resetSteps();
    for (const GradeRule &rule : kGradeRules) {
        const int s = state_.score(rule.level);
        if (s >= rule.lowest && s <= rule.highest)
            Image(gradePicture(rule.mark))->setVisible(true);
    }
}
