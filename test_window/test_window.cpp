/*
 * Builds and drives the test window. The constructor creates one widget for each row of kControls,
 * stacks them, and files each in a per-kind array under the number in its name; all later code
 * reaches them through Command(), Frame(), Option(), Label() and Image(). Load puts the window
 * into its waiting state before showCentred. After that the click handlers move it through an
 * attempt by showing, hiding and enabling controls and by changing the step and score counters in
 * state_. Pictures are decoded at their drawn size, the visible ones before the first frame and
 * the rest in a queued pass right after it.
 */
#include "test_window.h"

#include "control_table.h"
#include "grading.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr QRgb kWindowBackground = qRgb(0, 0, 64);

// Numbers of the controls that belong to one level, each the n passed to Option() or Image().
struct LevelControls {
    int option;            // the level's option button in Frame1
    int card;              // its level card
    int firstIllustration; // the picture of its question 1
};

// Question k's picture is firstIllustration + k - 1, so Easy uses Images 5 to 14, Medium 15 to 24
// and Hard 25 to 34. The return after the switch is reached only for a value outside the three
// enumerators.
LevelControls controlsOf(Level level)
{
    switch (level) {
    case Level::Easy: return {1, 2, 5};
    case Level::Medium: return {2, 3, 15};
    case Level::Hard: return {3, 4, 25};
    }
    return {};
}

// Question k's indicator is Label(k + 5): question 1 uses Label6 and question 10 uses Label15, the
// range that Load hides.
int indicatorOf(int k) { return k + 5; }
// 'A' gives Option4 and 'D' gives Option7; the letter must be A to D for the result to be one of
// the four letter buttons.
int optionOfLetter(char letter) { return 4 + (letter - 'A'); }

// Reads the number after the prefix without checking that the prefix matches: numberIn("Frame2",
// "Frame") is 2, and a name with no digits there gives 0.
int numberIn(const char *name, const char *kind)
{
    return std::atoi(name + std::strlen(kind));
}

// The size is set in pixels, so it does not follow the screen's point-to-pixel scaling.
QFont controlFont(int px)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(px);
    font.setBold(true);
    return font;
}

enum class WhenDisabled { Grey, Same };

// The background role is always set. The text role is set only when text is not kSystemColour;
// with that value the widget keeps its palette's own text colour.
void setColours(QWidget *w, QPalette::ColorRole backRole, QRgb back, QPalette::ColorRole textRole, QRgb text,
                WhenDisabled whenDisabled)
{
    QPalette p = w->palette();
    p.setColor(backRole, QColor(back));
    if (text != kSystemColour) {
        p.setColor(QPalette::Active, textRole, QColor(text));
        p.setColor(QPalette::Inactive, textRole, QColor(text));
        // Buttons and frame captions keep the toolkit's greyed disabled look;
        // labels have no disabled look of their own.
        if (whenDisabled == WhenDisabled::Same)
            p.setColor(QPalette::Disabled, textRole, QColor(text));
    }
    w->setPalette(p);
}

} // namespace

void BoxLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    // The rectangle loses a pixel on the right and bottom because a one-pixel pen on a QRect
    // covers its width plus one. For a 100×20 label the border runs from (0,0) to (99,19), so it
    // stays inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QPixmap decodePicture(const QString &resource, QSize area, qreal devicePixelRatio)
{
    QImageReader reader(resource);
    // The area is in logical pixels; the ratio turns it into device pixels. For example, 198×148
    // at 1.5 asks the reader for 297×222. Setting the ratio back makes the pixmap draw at 198×148.
    // A resource that fails to read gives a null pixmap.
    reader.setScaledSize(area * devicePixelRatio);
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

PictureBox::PictureBox(const QString &resource, QWidget *parent) : QWidget(parent), resource_(resource)
{
    // paintEvent fills the interior with the picture and the outer ring with the border, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A read that succeeds is not repeated. A picture that failed stays null, so each later call tries
// again. The size used is the box's size at that moment; drawPixmap scales the pixmap if the box
// is resized later.
void PictureBox::decode()
{
    if (!isDecoded())
        picture_ = decodePicture(resource_, pictureArea(), devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Decodes here only when a paint reaches the box before the window's queued decode pass has.
    decode();
    QPainter p(this);
    // The pixmap fills the area one pixel in from each edge, leaving the outer ring for the border
    // drawn next.
    p.drawPixmap(QRect(QPoint(1, 1), pictureArea()), picture_);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The icon comes from the application's compiled resources.
void useWindowLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/physics-test.ico")));
}

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тест по физике и астрономии. 9 класс"));
    // With auto-fill the window paints kWindowBackground behind all its children.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(kWindowBackground));
    setPalette(p);
    resize(800, 539);

    // The controls are created before they are stacked, since stackControls finds each one by the
    // object name that createControls gives it.
    createControls();
    stackControls();
}

// Creates the widgets in table order. A row's container must come earlier in the table than the
// row itself, because Frame() returns only what has been stored so far, and an empty slot is null.
// After the loop the command and option buttons are chained in tab order and the handlers are
// connected.
void Form1::createControls()
{
    std::vector<const ControlRow *> byTab;
    for (const ControlRow &c : kControls) {
        // Only "Form1" means the window itself; any other container name is read as FrameN.
        QWidget *container = std::strcmp(c.container, "Form1") == 0
                                 ? static_cast<QWidget *>(this)
                                 : Frame(numberIn(c.container, "Frame"));
        const QString caption = QString::fromUtf8(c.caption);
        QWidget *w = nullptr;
        switch (c.kind) {
        case ControlKind::CommandButton: {
            auto *b = new QPushButton(caption, container);
            setColours(b, QPalette::Button, c.background, QPalette::ButtonText, c.text, WhenDisabled::Grey);
            // at() throws std::out_of_range for a number past the array, as Command4 would with
            // slots 0 to 3.
            commands_.at(numberIn(c.name, "Command")) = b;
            w = b;
            break;
        }
        case ControlKind::OptionButton: {
            auto *b = new QPushButton(caption, container);
            b->setCheckable(true);
            b->setAutoExclusive(true); // one group per frame
            setColours(b, QPalette::Button, c.background, QPalette::ButtonText, c.text, WhenDisabled::Grey);
            options_.at(numberIn(c.name, "Option")) = b;
            w = b;
            break;
        }
        case ControlKind::Frame: {
            auto *f = new QGroupBox(caption, container);
            f->setAutoFillBackground(true);
            setColours(f, QPalette::Window, c.background, QPalette::WindowText, c.text, WhenDisabled::Grey);
            f->setFocusPolicy(Qt::NoFocus);
            frames_.at(numberIn(c.name, "Frame")) = f;
            w = f;
            break;
        }
        case ControlKind::Label: {
            const int n = numberIn(c.name, "Label");
            QLabel *l = nullptr;
            if (c.text == kSystemColour) { // the credit line: no border, left-aligned
                l = new QLabel(caption, container);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                // Its text colour is the window's Highlight colour, read once at creation.
                setColours(l, QPalette::Window, c.background, QPalette::WindowText,
                           palette().color(QPalette::Highlight).rgb(), WhenDisabled::Same);
            } else {
                l = new BoxLabel(caption, container);
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                l->setWordWrap(true);
                // The margins keep wrapped text clear of the one-pixel border.
                l->setContentsMargins(2, 1, 2, 1);
                setColours(l, QPalette::Window, c.background, QPalette::WindowText, c.text, WhenDisabled::Same);
            }
            // Plain text, so captions are never parsed as rich text.
            l->setTextFormat(Qt::PlainText);
            l->setAutoFillBackground(true);
            labels_.at(n) = l;
            w = l;
            break;
        }
        case ControlKind::ImageBox: {
            // Only the path is stored here, built from assetStem under the :/pictures/ prefix;
            // nothing is read until decode.
            auto *box = new PictureBox(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(assetStem(c))),
                                       container);
            images_.at(numberIn(c.name, "Image")) = box;
            w = box;
            break;
        }
        }
        // The object name is what stackControls and the tab chain below look the widget up by.
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(c.left, c.top, c.width, c.height);
        // A zero or negative fontPx keeps the inherited font.
        if (c.fontPx > 0)
            w->setFont(controlFont(c.fontPx));
        // Only command and option buttons join the tab chain; every other control is taken out of
        // focus.
        const bool takesFocus = c.kind == ControlKind::CommandButton || c.kind == ControlKind::OptionButton;
        if (takesFocus)
            byTab.push_back(&c);
        else
            w->setFocusPolicy(Qt::NoFocus);
    }

    // Rows with equal tab values end up in an unspecified order, since std::sort is not stable.
    std::sort(byTab.begin(), byTab.end(), [](auto *a, auto *b) { return a->tab < b->tab; });
    // Each call links one pair, so n buttons need n - 1 calls; with fewer than two buttons nothing
    // is linked.
    for (std::size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(findChild<QWidget *>(QString::fromLatin1(byTab[i - 1]->name)),
                    findChild<QWidget *>(QString::fromLatin1(byTab[i]->name)));

    // The three level buttons each reach chooseLevel through a one-line handler. clicked fires on
    // a user press and release, not when the checked state is set in code.
    connect(Command(3), &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Option(1), &QPushButton::clicked, this, &Form1::Option1_Click);
    connect(Option(2), &QPushButton::clicked, this, &Form1::Option2_Click);
    connect(Option(3), &QPushButton::clicked, this, &Form1::Option3_Click);
    connect(Command(2), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command(1), &QPushButton::clicked, this, &Form1::Command1_Click);
}

// Buttons and frames lie over labels and pictures of the same container; within
// each of the two layers, a control earlier in the layout lies higher.
void Form1::stackControls()
{
    auto windowed = [](const ControlRow &c) {
        return c.kind == ControlKind::CommandButton || c.kind == ControlKind::OptionButton
               || c.kind == ControlKind::Frame;
    };
    // raise() puts a widget above its siblings, so the last one raised ends up highest. Walking
    // the table backwards leaves its first row on top, and the windowed pass runs second so that
    // it lands above the rest. Controls in different containers are ordered only among their own
    // siblings.
    for (bool layer : {false, true})
        for (auto c = kControls.rbegin(); c != kControls.rend(); ++c)
            if (windowed(*c) == layer)
                findChild<QWidget *>(QString::fromLatin1(c->name))->raise();
}

// A null slot, a number that no row filled, is skipped. With onlyVisible, boxes hidden by Load or
// a handler are skipped too.
void Form1::decodePictures(bool onlyVisible)
{
    for (PictureBox *box : images_)
        if (box && (!onlyVisible || !box->isHidden()))
            box->decode();
}

void Form1::showCentred()
{
    // Moves the window's own centre onto the available area's centre; for the 800×539 window,
    // rect().center() is (399, 269).
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
    // Load must already have run; otherwise the boxes it hides would still count as visible and be
    // decoded here.
    decodePictures(true);
    show();
    // If showing gave nothing focus, focus goes to the next widget in the focus chain.
    if (!focusWidget())
        focusNextChild();
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (firstFramePainted_)
        return;
    // The flag makes the queued pass run once, after the window's first paint.
    firstFramePainted_ = true;
    // The rest of the pictures wait until the first frame is on screen.
    QMetaObject::invokeMethod(this, [this] { decodePictures(false); }, Qt::QueuedConnection);
}

// Returns a reference into state_, so ++step(level) changes the counter itself. Hard leaves the
// switch and reaches the last return.
std::int16_t &Form1::step(Level level)
{
    switch (level) {
    case Level::Easy: return state_.EasyStep;
    case Level::Medium: return state_.MediumStep;
    case Level::Hard: break;
    }
    return state_.HardStep;
}

// A reference, like step(); judge adds to it through ++score(level).
std::int16_t &Form1::score(Level level)
{
    switch (level) {
    case Level::Easy: return state_.EasyScore;
    case Level::Medium: return state_.MediumScore;
    case Level::Hard: break;
    }
    return state_.HardScore;
}

// Changes only the background, keeping the label's text colour and drawn border.
void Form1::setIndicatorColour(int indicator, QRgb colour)
{
    QLabel *l = Label(indicator);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(colour));
    l->setPalette(p);
}

// Image(1) is left shown and Images 2 to 39 are hidden. All three frames and all seven option
// buttons are disabled. Command1 and Command2 are hidden and disabled, and the ten indicators,
// Labels 6 to 15, are hidden. Command3 keeps the visible, enabled state it was created with.
void Form1::Load()
{
    for (int n = 2; n <= 39; ++n)
        Image(n)->setVisible(false);
    for (int n = 1; n <= 3; ++n)
        Frame(n)->setEnabled(false);
    for (int n = 1; n <= 7; ++n)
        Option(n)->setEnabled(false);
    Command(1)->setVisible(false);
    Command(2)->setVisible(false);
    Command(1)->setEnabled(false);
    Command(2)->setEnabled(false);
    for (int n = 6; n <= 15; ++n)
        Label(n)->setVisible(false);
}

// Command2 keeps the disabled state that Load or endTest left, so "начать" is armed only by
// chooseLevel, even when a level button is still checked from the last attempt. Scores are zeroed
// here rather than in Command1_Click, so the grade can still read them. No level or letter button
// is unchecked.
void Form1::Command3_Click()
{
    Command(3)->setVisible(false);
    Command(1)->setVisible(true);
    Command(1)->setEnabled(false);
    Command(2)->setVisible(true);
    Command(2)->setText(QStringLiteral("начать"));
    Frame(1)->setEnabled(true);
    for (int n = 1; n <= 3; ++n)
        Option(n)->setEnabled(true);
    // Command1_Click left Images 2 to 39 hidden except the pictures of matching grade rules;
    // hiding 35 to 38 brings Image 1 back on top.
    for (int n = 35; n <= 38; ++n)
        Image(n)->setVisible(false);
    state_.EasyScore = 0;
    state_.MediumScore = 0;
    state_.HardScore = 0;
}

// Shows the level's card, Image 2, 3 or 4, and hides the other two, so a second level click before
// "начать" replaces the first. All three step counters go to 0, so the next Command2 click is step
// 1 for the checked level alone.
void Form1::chooseLevel(Level level)
{
    const int card = controlsOf(level).card;
    Image(card)->setVisible(true);
    for (int other = 2; other <= 4; ++other)
        if (other != card)
            Image(other)->setVisible(false);
    Command(2)->setEnabled(true);
    state_.EasyStep = 0;
    state_.MediumStep = 0;
    state_.HardStep = 0;
}

void Form1::Command2_Click()
{
    // Head: lock the level, open the answers, advance the chosen level.
    Frame(1)->setEnabled(false);
    for (int n = 1; n <= 3; ++n)
        Option(n)->setEnabled(false);
    Frame(2)->setEnabled(true);
    Frame(3)->setEnabled(true);
    for (int n = 4; n <= 7; ++n)
        Option(n)->setEnabled(true);
    Command(2)->setText(QStringLiteral("ввод"));
    // The option buttons in Frame1 are auto-exclusive, so at most one is checked and at most one
    // counter advances.
    for (Level level : kLevels)
        if (Option(controlsOf(level).option)->isChecked())
            ++step(level);

    // Only the played level's counter is ever non-zero, so each of the three
    // phases below acts on at most one level; the order is that of the levels.
    for (Level level : kLevels)
        if (step(level) >= 1 && step(level) <= kQuestionsPerLevel)
            showQuestion(level, step(level));
    // Traced for one level: the first click after chooseLevel sets the step to 1, shows question 1
    // and judges nothing. Click k + 1, for k from 1 to 9, shows question k + 1 and judges question
    // k. The eleventh click sets the step to 11, ends the test and judges question 10; endTest has
    // just disabled its letter buttons but not unchecked them.
    for (Level level : kLevels)
        if (step(level) == kQuestionsPerLevel + 1)
            endTest();
    // The question just left is judged last, after the next one is on show.
    for (Level level : kLevels)
        if (step(level) >= 2 && step(level) <= kQuestionsPerLevel + 1)
            judge(level, step(level) - 1);
}

// Earlier question pictures and indicators are not hidden here; they stay shown until
// Command1_Click.
void Form1::showQuestion(Level level, int k)
{
    const Question &q = question(level, k);
    Label(indicatorOf(k))->setVisible(true);
    Image(controlsOf(level).firstIllustration + k - 1)->setVisible(true);
    Label(1)->setText(QString::fromUtf8(q.prompt));
    // at() bounds the four reads of the question's answers.
    for (int i = 0; i < 4; ++i)
        Label(2 + i)->setText(QString::fromUtf8(q.answers.at(i)));
}

// Disabling "ввод" leaves no way to reach a twelfth step. The question pictures and indicators
// stay, while the prompt and answer labels are emptied.
void Form1::endTest()
{
    Command(2)->setEnabled(false);
    Command(1)->setEnabled(true);
    Frame(2)->setEnabled(false);
    Frame(3)->setEnabled(false);
    for (int n = 4; n <= 7; ++n)
        Option(n)->setEnabled(false);
    Image(39)->setVisible(true);
    for (int n = 1; n <= 5; ++n)
        Label(n)->setText(QString());
}

// A question counts as right when its key's letter button is checked at this moment, even if that
// button was chosen for an earlier question; with none checked it is wrong. For example, key 'C'
// reads Option6, and question 3's verdict colours Label8.
void Form1::judge(Level level, int k)
{
    const bool right = Option(optionOfLetter(question(level, k).key))->isChecked();
    setIndicatorColour(indicatorOf(k), right ? kRight : kWrong);
    if (right)
        ++score(level);
}

// Hides Images 2 to 39 before showing grade pictures, so only those show. Every rule whose range
// holds its level's score shows its picture; the loop does not stop at the first match, so several
// can show. The steps are zeroed, but the scores are left for the next Command3_Click to zero.
void Form1::Command1_Click()
{
    for (int n = 6; n <= 15; ++n)
        Label(n)->setVisible(false);
    Command(1)->setVisible(false);
    Command(2)->setVisible(false);
    Command(3)->setVisible(true);
    for (int n = 2; n <= 39; ++n)
        Image(n)->setVisible(false);
    for (int n = 6; n <= 15; ++n)
        setIndicatorColour(n, kPanelGrey);
    state_.EasyStep = 0;
    state_.MediumStep = 0;
    state_.HardStep = 0;
    for (const GradeRule &rule : kGradeRules) {
        const int s = score(rule.level);
        if (s >= rule.lowest && s <= rule.highest)
            Image(rule.picture)->setVisible(true);
    }
}
