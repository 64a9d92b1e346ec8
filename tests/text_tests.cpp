// The question texts: the characters that are easy to get wrong, the answer
// key, and every text fitting its label in the real font.
#include "control_table.h"
#include "grading.h"
#include "question_bank.h"
#include "window_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// Field 0 gives the prompt and fields 1 to 4 give answers A to D, taken from answers at index
// field - 1. Any other field number is out of range for the answers.
QString text(Level level, int k, int field) // field 0: prompt, 1 to 4: answers A to D
{
    const Question &q = question(level, k);
    return QString::fromUtf8(field == 0 ? q.prompt : q.answers.at(field - 1));
}

// One text of the bank: a level, a question number from 1 to 10, and a field numbered as text()
// numbers it.
struct Place { Level level; int k; int field; };

// Goes over each level in kLevels, then questions 1 to 10, then fields 0 to 4, giving fifty places
// per level. The check in characterRules and the label check both walk this same list.
QList<Place> everyText()
{
    QList<Place> all;
    for (Level level : kLevels)
        for (int k = 1; k <= 10; ++k)
            for (int field = 0; field <= 4; ++field)
                all.append({level, k, field});
    return all;
}

} // namespace

class TextTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useWindowLook(); }
    void everyQuestionAsWritten_data();
    void everyQuestionAsWritten();
    void exactTexts_data();
    void exactTexts();
    void characterRules();
    void everyTextFitsItsLabel();
    void captionsFit();
    void levelCardsPrintTheGradeBands_data();
    void levelCardsPrintTheGradeBands();
};

void TextTests::everyQuestionAsWritten_data()
{
    // Each row carries a level and a question number taken from one entry of kExpectedQuestions.
    // The bank's question() is then looked up with those same two values.
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("k");
    for (const ExpectedQuestion &q : kExpectedQuestions)
        QTest::addRow("%s %d", levelWord(q.level), q.k) << q.level << q.k;
}

// Every prompt, every answer and every key letter of the bank, against the
// table written out for the tests.
void TextTests::everyQuestionAsWritten()
{
    QFETCH(Level, level);
    QFETCH(int, k);
    // The prompt and the four answers are compared in order, and the answer key last. A failure
    // names the first field that differs.
    const ExpectedQuestion &want = expectedQuestion(level, k);
    QCOMPARE(text(level, k, 0), QString::fromUtf8(want.prompt));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(text(level, k, 1 + i), QString::fromUtf8(want.answers[i]));
    QCOMPARE(question(level, k).key, want.key);
}

void TextTests::exactTexts_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");

    // Written with escapes so that no look-alike letter can hide here.
    QTest::newRow("easy 5: one ellipsis character") << Level::Easy << 5 << 0
        << QString::fromUtf8("Колебания маятника часов являются примером\u2026");
    // Each ellipsis is the single character U+2026. The characterRules check forbids three dots
    // anywhere and expects exactly four such characters across the bank.
    QTest::newRow("easy 6: ellipsis") << Level::Easy << 6 << 0 << QString::fromUtf8("При волновом движении переносится\u2026");
    QTest::newRow("easy 8: ellipsis") << Level::Easy << 8 << 0 << QString::fromUtf8("Планеты движутся по\u2026");
    QTest::newRow("easy 6 D: two spaces") << Level::Easy << 6 << 4 << QString::fromUtf8("все перечисленные  факторы");
    QTest::newRow("easy 2 A: Cyrillic En") << Level::Easy << 2 << 1 << QString::fromUtf8("0,4 \u041D");
    QTest::newRow("easy 4 D: joules") << Level::Easy << 4 << 4 << QString::fromUtf8("1000 \u0414\u0436");
    QTest::newRow("easy 9 A: MeV") << Level::Easy << 9 << 1 << QString::fromUtf8("1,9 \u041C\u044D\u0412");
    QTest::newRow("easy 10 D: hyphen") << Level::Easy << 10 << 4 << QString::fromUtf8("гамма-квант");
    QTest::newRow("shared text, easy 3 D") << Level::Easy << 3 << 4 << QString::fromUtf8("для ответа не хватает данных");
    QTest::newRow("shared text, medium 1 A") << Level::Medium << 1 << 1 << QString::fromUtf8("для ответа не хватает данных");
    QTest::newRow("shared text, hard 8 D") << Level::Hard << 8 << 4 << QString::fromUtf8("для ответа не хватает данных");
    QTest::newRow("medium 1 B: hyphens") << Level::Medium << 1 << 2 << QString::fromUtf8("время - 3 с, путь - 40 м");
    QTest::newRow("medium 7: идет") << Level::Medium << 7 << 0 << QString::fromUtf8("Сколько времени идет радиосигнал с Луны до Земли?");
    // These rows are plain ASCII, so no UTF-8 decoding or escapes are needed to pin them down.
    QTest::newRow("medium 9 A: percent") << Level::Medium << 9 << 1 << QString("29%");
    QTest::newRow("hard 1 A: ASCII") << Level::Hard << 1 << 1 << QString("V=10-2t");
    QTest::newRow("hard 1 D: ASCII") << Level::Hard << 1 << 4 << QString("V=5+5t");
    QTest::newRow("hard 2 A: kilonewtons") << Level::Hard << 2 << 1 << QString::fromUtf8("0,125 \u043A\u041D");
    QTest::newRow("hard 5: Cyrillic А and Б") << Level::Hard << 5 << 0
        << QString::fromUtf8("Во сколько раз длина маятника \u0410 больше \u0411?");
    QTest::newRow("hard 5 A: раза") << Level::Hard << 5 << 1 << QString::fromUtf8("в 3 раза");
    QTest::newRow("hard 6: ellipsis") << Level::Hard << 6 << 0 << QString::fromUtf8("Громкость звука зависит от\u2026");
    QTest::newRow("hard 8: parentheses") << Level::Hard << 8 << 0 << QString::fromUtf8("Скорость планеты при движении по орбите (см рис)");
    QTest::newRow("hard 10: two questions") << Level::Hard << 10 << 0 << QString::fromUtf8("Выделяется или поглощается энергия? Сколько?");
}

void TextTests::exactTexts()
{
    QFETCH(Level, level);
    QFETCH(int, k);
    QFETCH(int, field);
    QFETCH(QString, expected);
    QCOMPARE(text(level, k, field), expected);
}

// Over every place, a text must be non-empty with no outer whitespace, must have no three-dot run,
// and must contain neither ё nor Ё.
void TextTests::characterRules()
{
    static const QRegularExpression latin("[A-Za-z]");
    int withEllipsis = 0;
    for (const Place &p : everyText()) {
        const QString t = text(p.level, p.k, p.field);
        const QByteArray where = QStringLiteral("level %1 question %2 field %3: %4")
                                     .arg(int(p.level)).arg(p.k).arg(p.field).arg(t).toUtf8();
        QVERIFY2(!t.isEmpty() && t.trimmed() == t, where);
        QVERIFY2(!t.contains("..."), where);
        QVERIFY2(!t.contains(QChar(0x0451)) && !t.contains(QChar(0x0401)), where); // ё
        if (t.contains(QChar(0x2026)))
            ++withEllipsis;
        // The test compares for equality, so it works both ways: other texts may not hold two
        // spaces, and easy 6 D fails if it loses its pair.
        const bool doubleSpaceAllowed = p.level == Level::Easy && p.k == 6 && p.field == 4;
        QVERIFY2(t.contains("  ") == doubleSpaceAllowed, where);
        // Latin letters are allowed only in the answers of hard question 1, such as V=10-2t. A
        // Latin letter standing in for a Cyrillic one anywhere else fails here.
        const bool latinAllowed = p.level == Level::Hard && p.k == 1 && p.field > 0;
        QVERIFY2(t.contains(latin) == latinAllowed, where);
    }
    // The four are the prompts of easy 5, 6 and 8 and of hard 6, as listed in exactTexts.
    QCOMPARE(withEllipsis, 4);
}

void TextTests::everyTextFitsItsLabel()
{
    auto form = startWindow();
    for (const Place &p : everyText()) {
        // The prompt goes into Label1 and answers A to D into Label2 to Label5, matching the field
        // numbers.
        QLabel *label = form->Label(1 + p.field);
        const QString t = text(p.level, p.k, p.field);
        label->setText(t);
        const QByteArray what = t.toUtf8();
        // heightForWidth at the label's present width gives the height the wrapped text needs. If
        // that is more than the label's height, the last lines would be cut off.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), what);
        const QFontMetrics metrics(label->font());
        // Wrapping happens only at spaces, so a single word wider than the content area can't be
        // split. Each word must therefore fit on its own.
        for (const QString &word : t.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->contentsRect().width(), what);
    }
}

void TextTests::captionsFit()
{
    auto form = startWindow();
    for (const ControlRow &c : kControls) {
        auto *w = form->findChild<QWidget *>(QString::fromLatin1(c.name));
        const QString caption = QString::fromUtf8(c.caption);
        // Controls with no caption in the table, such as pictures and indicators, have nothing to
        // measure.
        if (caption.isEmpty())
            continue;
        // Room left beside the caption: button faces and frame lines need a few pixels.
        QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(caption) <= c.geometry.width() - 8, c.name);
    }
    const QFontMetrics metrics(form->Command(2)->font());
    // The table holds a single caption for each control, so Command2's second caption, ввод, is
    // measured on its own with the same 8-pixel margin.
    QVERIFY(metrics.horizontalAdvance(QString("ввод")) <= 137 - 8);
}

void TextTests::levelCardsPrintTheGradeBands_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("card");
    for (Level level : kLevels)
        QTest::newRow(levelWord(level)) << level << QString("Image%1").arg(expected_roles::levelCard(level));
}

// What a card prints must be what grading does: "0-7" beside "2", and so on.
void TextTests::levelCardsPrintTheGradeBands()
{
    QFETCH(Level, level);
    QFETCH(QString, card);
    QFile f(QStringLiteral(ASSET_DIR "/%1.svg").arg(card));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    QStringList printed;
    // This matches a text element ending in a band such as 0-7, followed by the next text element
    // holding a mark from 2 to 5. The pair is recorded as "0-7 2".
    static const QRegularExpression band(">\\s*(\\d+-\\d+)\\s*</text>\\s*<text[^>]*>\\s*([2-5])\\s*<");
    for (auto m = band.globalMatch(svg); m.hasNext();) {
        const auto match = m.next();
        printed << match.captured(1) + " " + match.captured(2);
    }
    QStringList graded;
    for (const GradeRule &rule : kGradeRules)
        if (rule.level == level)
            graded << QStringLiteral("%1-%2 %3").arg(qMax(rule.lowest, 0)).arg(qMin(rule.highest, 10)).arg(rule.mark);
    // The lists are compared in order, so the bands on the card must follow the same order as that
    // level's rules in kGradeRules.
    QCOMPARE(printed, graded);
}

QTEST_MAIN(TextTests)
#include "text_tests.moc"
