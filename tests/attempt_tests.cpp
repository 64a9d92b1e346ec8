// Whole attempts, driven by clicks: level choice, questions, judging, grading.
#include "window_fixture.h"

Q_DECLARE_METATYPE(Level)

namespace {

const QColor kGrey(213, 214, 223), kGreen(0, 128, 0), kRed(192, 0, 0);

QList<int> visibleGradePictures(const Form1 &form)
{
    QList<int> shown;
    for (int n = 35; n <= 38; ++n)
        if (ownVisible(form.Image(n)))
            shown << n;
    return shown;
}

int firstIllustration(Level level) { return 5 + 10 * static_cast<int>(level); }

} // namespace

class AttemptTests : public QObject
{
    Q_OBJECT

private slots:
    void init() { form = startWindow(); }
    void cleanup() { form.reset(); }

    void wholeTest_data();
    void wholeTest();
    void firstOkOpensTheLevelChoice();
    void levelClickShowsCardAndArmsStart_data();
    void levelClickShowsCardAndArmsStart();
    void secondLevelClickBeforeStartWins();
    void startShowsQuestionOneAndJudgesNothing();
    void choiceCarriesToNextQuestion();
    void noAnswerChosenAtAll();
    void lastQuestionJudgedWithOptionsDisabled();
    void secondAttemptAfterGrade();

private:
    std::unique_ptr<Form1> form;
};

void AttemptTests::wholeTest_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("gradePictures");

    const QList<int> two{35}, three{35, 36}, four{35, 37}, five{35, 38};
    QTest::newRow("easy all wrong") << Level::Easy << 0 << two;
    QTest::newRow("easy 7") << Level::Easy << 7 << two;
    QTest::newRow("easy 8") << Level::Easy << 8 << three;
    QTest::newRow("easy all right") << Level::Easy << 10 << three;
    QTest::newRow("medium all wrong") << Level::Medium << 0 << two;
    QTest::newRow("medium 4") << Level::Medium << 4 << two;
    QTest::newRow("medium 5") << Level::Medium << 5 << three;
    QTest::newRow("medium 7") << Level::Medium << 7 << three;
    QTest::newRow("medium 8") << Level::Medium << 8 << four;
    QTest::newRow("medium all right") << Level::Medium << 10 << four;
    QTest::newRow("hard all wrong") << Level::Hard << 0 << two;
    QTest::newRow("hard 3") << Level::Hard << 3 << two;
    QTest::newRow("hard 4") << Level::Hard << 4 << three;
    QTest::newRow("hard 6") << Level::Hard << 6 << three;
    QTest::newRow("hard 7") << Level::Hard << 7 << four;
    QTest::newRow("hard 8") << Level::Hard << 8 << four;
    QTest::newRow("hard 9") << Level::Hard << 9 << five;
    QTest::newRow("hard all right") << Level::Hard << 10 << five;
}

void AttemptTests::wholeTest()
{
    QFETCH(Level, level);
    QFETCH(int, right);
    QFETCH(QList<int>, gradePictures);
    const QString letters = answersWithScore(level, right);

    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(levelOption(level)));
    QCOMPARE(topVisiblePicture(*form), 2 + static_cast<int>(level));
    for (int k = 1; k <= 10; ++k) {
        clickOn(*form, form->Command(2));
        // Question k is on show, on top of everything before it.
        QCOMPARE(topVisiblePicture(*form), firstIllustration(level) + k - 1);
        QCOMPARE(form->Label(1)->text(), QString::fromUtf8(question(level, k).prompt));
        QCOMPARE(form->Label(5)->text(), QString::fromUtf8(question(level, k).answers[3]));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(ownVisible(form->Label(i + 5)), i <= k);
        QCOMPARE(indicatorColour(*form, k), kGrey);
        // Nothing of the other levels ever shows.
        for (Level other : kLevels)
            if (other != level)
                for (int n = firstIllustration(other); n < firstIllustration(other) + 10; ++n)
                    QVERIFY(!ownVisible(form->Image(n)));
        clickOn(*form, form->Option(letterOption(letters[k - 1].toLatin1())));
    }
    clickOn(*form, form->Command(2)); // the eleventh click ends the test

    QCOMPARE(topVisiblePicture(*form), 39);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(indicatorColour(*form, k), k <= right ? kGreen : kRed);
    const AttemptState &s = form->state();
    const std::int16_t played = level == Level::Easy ? s.EasyScore : level == Level::Medium ? s.MediumScore : s.HardScore;
    QCOMPARE(int(played), right);
    QCOMPARE(s.EasyScore + s.MediumScore + s.HardScore, right);
    QVERIFY(ownEnabled(form->Command(1)));
    QVERIFY(!ownEnabled(form->Command(2)));
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(form->Label(n)->text(), QString());

    clickOn(*form, form->Command(1));
    QCOMPARE(visibleGradePictures(*form), gradePictures);
    QCOMPARE(topVisiblePicture(*form), gradePictures.last());
    for (int n = 2; n <= 34; ++n)
        QVERIFY(!ownVisible(form->Image(n)));
    QVERIFY(!ownVisible(form->Image(39)));
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!ownVisible(form->Label(k + 5)));
        QCOMPARE(indicatorColour(*form, k), kGrey);
    }
    QVERIFY(form->Command(3)->isVisible());
    QVERIFY(!form->Command(1)->isVisible());
    QVERIFY(!form->Command(2)->isVisible());
    QCOMPARE(s.EasyStep + s.MediumStep + s.HardStep, 0);
    QCOMPARE(int(played), right); // grading leaves the score alone
}

void AttemptTests::firstOkOpensTheLevelChoice()
{
    clickOn(*form, form->Command(3));
    QVERIFY(!form->Command(3)->isVisible());
    QVERIFY(form->Command(1)->isVisible() && !form->Command(1)->isEnabled());
    QVERIFY(form->Command(2)->isVisible() && !form->Command(2)->isEnabled());
    QCOMPARE(form->Command(2)->text(), QString("начать"));
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(form->Option(n)->isEnabled());
        QVERIFY(!form->Option(n)->isChecked());
    }
    for (int n = 4; n <= 7; ++n)
        QVERIFY(!form->Option(n)->isEnabled());
    QCOMPARE(topVisiblePicture(*form), 1);
}

void AttemptTests::levelClickShowsCardAndArmsStart_data()
{
    QTest::addColumn<Level>("level");
    QTest::newRow("easy") << Level::Easy;
    QTest::newRow("medium") << Level::Medium;
    QTest::newRow("hard") << Level::Hard;
}

void AttemptTests::levelClickShowsCardAndArmsStart()
{
    QFETCH(Level, level);
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(levelOption(level)));
    QVERIFY(form->Option(levelOption(level))->isChecked());
    const int card = 2 + static_cast<int>(level);
    for (int n = 2; n <= 4; ++n)
        QCOMPARE(ownVisible(form->Image(n)), n == card);
    QVERIFY(form->Command(2)->isEnabled());
    QCOMPARE(form->Command(2)->text(), QString("начать"));
    QCOMPARE(form->state().EasyScore + form->state().MediumScore + form->state().HardScore, 0);
}

void AttemptTests::secondLevelClickBeforeStartWins()
{
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(1));
    clickOn(*form, form->Option(3));
    QVERIFY(!form->Option(1)->isChecked());
    QCOMPARE(topVisiblePicture(*form), 4);
    QVERIFY(!ownVisible(form->Image(2)));
    QVERIFY(form->Command(2)->isEnabled());
    clickOn(*form, form->Command(2));
    QCOMPARE(topVisiblePicture(*form), 25);
    QCOMPARE(int(form->state().HardStep), 1);
    QCOMPARE(int(form->state().EasyStep), 0);
}

void AttemptTests::startShowsQuestionOneAndJudgesNothing()
{
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(1));
    clickOn(*form, form->Command(2));
    QCOMPARE(form->Command(2)->text(), QString("ввод"));
    QVERIFY(!form->Option(1)->isEnabled() && !form->Frame(1)->isEnabled());
    for (int n = 4; n <= 7; ++n)
        QVERIFY(form->Option(n)->isEnabled());
    QCOMPARE(form->Label(1)->text(), QString("Наименьшее расстояние между началом и концом движения"));
    QCOMPARE(form->Label(2)->text(), QString("пройденный путь"));
    QCOMPARE(form->Label(3)->text(), QString("перемещение"));
    QCOMPARE(form->Label(4)->text(), QString("траектория"));
    QCOMPARE(form->Label(5)->text(), QString("отрезок"));
    QCOMPARE(topVisiblePicture(*form), 5);
    QVERIFY(ownVisible(form->Image(2))); // the card stays beneath
    QVERIFY(ownVisible(form->Label(6)) && !ownVisible(form->Label(7)));
    QCOMPARE(indicatorColour(*form, 1), kGrey);
    QCOMPARE(int(form->state().EasyScore), 0);
}

void AttemptTests::choiceCarriesToNextQuestion()
{
    // B is right for easy question 1 and wrong for question 2 (its key is A).
    playTest(*form, Level::Easy, "B-");
    QVERIFY(form->Option(5)->isChecked());
    QCOMPARE(indicatorColour(*form, 1), kGreen);
    QCOMPARE(indicatorColour(*form, 2), kRed);
    QCOMPARE(int(form->state().EasyScore), 1);
    // A choice changed after judging leaves the judged question alone.
    clickOn(*form, form->Option(4));
    QCOMPARE(indicatorColour(*form, 1), kGreen);
    QCOMPARE(indicatorColour(*form, 2), kRed);
}

void AttemptTests::noAnswerChosenAtAll()
{
    playTest(*form, Level::Hard, "----------");
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(indicatorColour(*form, k), kRed);
    QCOMPARE(int(form->state().HardScore), 0);
    clickOn(*form, form->Command(1));
    QCOMPARE(visibleGradePictures(*form), QList<int>{35});
}

void AttemptTests::lastQuestionJudgedWithOptionsDisabled()
{
    playTest(*form, Level::Medium, QString(rightLetters(Level::Medium)).left(9));
    clickOn(*form, form->Option(7)); // D is right for medium question 10
    clickOn(*form, form->Command(2));
    QCOMPARE(int(form->state().MediumStep), 11);
    QVERIFY(!form->Option(7)->isEnabled());
    QVERIFY(form->Option(7)->isChecked());
    QCOMPARE(indicatorColour(*form, 10), kGreen);
    QCOMPARE(int(form->state().MediumScore), 10);
    // The disabled "ввод" takes no twelfth click.
    clickOn(*form, form->Command(2));
    QCOMPARE(int(form->state().MediumStep), 11);
}

void AttemptTests::secondAttemptAfterGrade()
{
    playTest(*form, Level::Easy, answersWithScore(Level::Easy, 8)); // last letter chosen: D
    clickOn(*form, form->Command(1));
    QCOMPARE(topVisiblePicture(*form), 36);

    clickOn(*form, form->Command(3));
    QCOMPARE(topVisiblePicture(*form), 1);
    QVERIFY(form->Option(1)->isChecked()); // the last level stays pressed...
    QVERIFY(!form->Command(2)->isEnabled()); // ...yet "начать" waits for a level click
    QVERIFY(!form->Command(1)->isEnabled());
    QCOMPARE(form->state().EasyScore + form->state().MediumScore + form->state().HardScore, 0);
    QVERIFY(form->Option(7)->isChecked()); // the last answer stays chosen

    clickOn(*form, form->Option(2));
    clickOn(*form, form->Command(2));
    QCOMPARE(indicatorColour(*form, 1), kGrey); // "начать" judges nothing
    QCOMPARE(topVisiblePicture(*form), 15);
    clickOn(*form, form->Command(2)); // D carried over: right for medium question 1
    QCOMPARE(indicatorColour(*form, 1), kGreen);
    QCOMPARE(int(form->state().MediumScore), 1);
    QCOMPARE(int(form->state().EasyStep), 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useWindowLook();
    AttemptTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "attempt_tests.moc"
