// Whole attempts, driven by clicks: level choice, questions, judging, grading.
#include "window_fixture.h"

#include <QKeyEvent>

// Drives Form1 only through clicks, key events and its public accessors, then checks the controls
// and state_ that each step should leave.
class AttemptTests : public QObject
{
    Q_OBJECT

private slots:
    // The look is set once for the whole run, as main sets it before creating the window.
    void initTestCase() { useWindowLook(); }
    // Each test function and each data row gets a new window and drops it afterwards, so no state
    // carries over between rows.
    void init() { form = startWindow(); }
    void cleanup() { form.reset(); }

    void wholeTest_data();
    void wholeTest();
    void okClearsTheGrade_data();
    void okClearsTheGrade();
    void sameLevelTwice_data();
    void sameLevelTwice();
    void eachHandlerSetsItsState_data();
    void eachHandlerSetsItsState();
    void firstOkOpensTheLevelChoice();
    void levelClickShowsCardAndArmsStart_data();
    void levelClickShowsCardAndArmsStart();
    void secondLevelClickBeforeStartWins();
    void startShowsQuestionOneAndJudgesNothing();
    void choiceCarriesToNextQuestion();
    void noAnswerChosenAtAll();
    void lastQuestionJudgedWithOptionsDisabled();
    void secondAttemptAfterGrade();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void aHeldKeyClicksOnce_data();
    void aHeldKeyClicksOnce();
    void keyboardOnlyAttempt();

private:
    void playWholeTest(Level level, int right, const QList<int> &gradePictures);
    std::unique_ptr<Form1> form;
};

void AttemptTests::wholeTest_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("gradePictures");

    // The variable names give the mark each list stands for; Image 35 shows in every list, alone
    // or with the mark's own picture. Each pair of rows sits either side of a boundary: easy 7
    // gives only 35, and easy 8 adds 36.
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
    playWholeTest(level, right, gradePictures);
}

// From a state where "Ok" shows: "Ok", the level, its ten questions answered
// with `right` right letters, the end and the grade, each step checked.
void AttemptTests::playWholeTest(Level level, int right, const QList<int> &gradePictures)
{
    // The fixture gives the letters for the requested count of right answers; the indicator check
    // after the end expects those right answers to be the first `right` questions.
    const QString letters = answersWithScore(level, right);

    // Ok, then the level button; the level's card must then be the top picture.
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(expected_roles::levelOption(level)));
    QCOMPARE(topVisiblePicture(*form), expected_roles::levelCard(level));
    for (int k = 1; k <= 10; ++k) {
        // Click k shows question k. The first click is "начать" and judges nothing, so question k
        // is still grey here and turns green or red only on click k + 1.
        clickOn(*form, form->Command(2));
        // Question k is on show, on top of everything before it.
        QCOMPARE(topVisiblePicture(*form), expected_roles::firstIllustration(level) + k - 1);
        const ExpectedQuestion &q = expectedQuestion(level, k);
        QCOMPARE(form->Label(1)->text(), QString::fromUtf8(q.prompt));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form->Label(2 + i)->text(), QString::fromUtf8(q.answers[i]));
        // Indicators for questions 1 to k show, Label6 to Label(k + 5), and the later ones stay
        // hidden.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(ownVisible(form->Label(i + 5)), i <= k);
        QCOMPARE(indicatorColour(*form, k), colour::grey);
        // Nothing of the other levels ever shows.
        for (Level other : kLevels)
            if (other != level) {
                const int first = expected_roles::firstIllustration(other);
                for (int n = first; n < first + 10; ++n)
                    QVERIFY(!ownVisible(form->Image(n)));
            }
        // The letter is chosen after the checks, so the next Command2 click judges it.
        clickOn(*form, form->Option(expected_roles::letterOption(letters[k - 1].toLatin1())));
    }
    clickOn(*form, form->Command(2)); // the eleventh click ends the test

    QCOMPARE(topVisiblePicture(*form), 39);
    // Questions 1 to `right` must be green and the rest red.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(indicatorColour(*form, k), k <= right ? colour::green : colour::red);
    QCOMPARE(form->state().score(level), right);
    // The sum confirms that the other two levels scored nothing.
    QCOMPARE(form->state().EasyScore + form->state().MediumScore + form->state().HardScore, right);
    QVERIFY(ownEnabled(form->Command(1)));
    QVERIFY(!ownEnabled(form->Command(2)));
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(form->Label(n)->text(), QString());

    // After grading, only the expected grade pictures may show among Images 2 to 39, and the last
    // one in the list is on top.
    clickOn(*form, form->Command(1));
    QCOMPARE(visibleGradePictures(*form), gradePictures);
    QCOMPARE(topVisiblePicture(*form), gradePictures.last());
    for (int n = 2; n <= 34; ++n)
        QVERIFY(!ownVisible(form->Image(n)));
    QVERIFY(!ownVisible(form->Image(39)));
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!ownVisible(form->Label(k + 5)));
        QCOMPARE(indicatorColour(*form, k), colour::grey);
    }
    QVERIFY(form->Command(3)->isVisible());
    QVERIFY(!form->Command(1)->isVisible());
    QVERIFY(!form->Command(2)->isVisible());
    const AttemptState &after = form->state();
    // Command1_Click zeroes the steps, so the next attempt's counter starts from 0.
    QCOMPARE(after.EasyStep + after.MediumStep + after.HardStep, 0);
    QCOMPARE(after.score(level), right); // grading leaves the score alone
}

// "Ok" takes the grade picture away, whichever mark it shows, so that the
// title and then the chosen level's card are what the pupil sees.
void AttemptTests::okClearsTheGrade_data()
{
    QTest::addColumn<Level>("played");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("mark");
    QTest::addColumn<Level>("next");

    // Each row plays one level to a given mark, then clicks a level after Ok, sometimes the same
    // one, to check that the card rises over the title with no grade picture left.
    QTest::newRow("2") << Level::Easy << 0 << 2 << Level::Hard;
    QTest::newRow("3") << Level::Medium << 6 << 3 << Level::Easy;
    QTest::newRow("4") << Level::Hard << 8 << 4 << Level::Medium;
    QTest::newRow("5") << Level::Hard << 9 << 5 << Level::Hard;
}

void AttemptTests::okClearsTheGrade()
{
    QFETCH(Level, played);
    QFETCH(int, right);
    QFETCH(int, mark);
    QFETCH(Level, next);
    playTest(*form, played, answersWithScore(played, right));
    clickOn(*form, form->Command(1));
    QCOMPARE(topVisiblePicture(*form), expected_roles::gradePicture(mark));

    // Command3_Click hides the grade pictures, leaving Image 1 on top.
    clickOn(*form, form->Command(3));
    QCOMPARE(visibleGradePictures(*form), QList<int>{});
    QCOMPARE(topVisiblePicture(*form), 1);

    clickOn(*form, form->Option(expected_roles::levelOption(next)));
    QCOMPARE(topVisiblePicture(*form), expected_roles::levelCard(next));
}

// The same level played again right after its grade: its button is still
// pressed from the first time, and the second run must go as the first.
void AttemptTests::sameLevelTwice_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("firstRight");
    QTest::addColumn<QList<int>>("firstGrade");
    QTest::addColumn<int>("secondRight");
    QTest::addColumn<QList<int>>("secondGrade");

    // The second score always gives a different grade from the first, so a grade picture left over
    // from the first run would fail the comparison.
    QTest::newRow("easy") << Level::Easy << 10 << QList<int>{35, 36} << 3 << QList<int>{35};
    QTest::newRow("medium") << Level::Medium << 8 << QList<int>{35, 37} << 5 << QList<int>{35, 36};
    QTest::newRow("hard") << Level::Hard << 9 << QList<int>{35, 38} << 7 << QList<int>{35, 37};
}

void AttemptTests::sameLevelTwice()
{
    QFETCH(Level, level);
    QFETCH(int, firstRight);
    QFETCH(QList<int>, firstGrade);
    QFETCH(int, secondRight);
    QFETCH(QList<int>, secondGrade);
    playWholeTest(level, firstRight, firstGrade);
    // A failing QCOMPARE returns only from playWholeTest, so this caller stops itself rather than
    // start a second attempt from a broken state.
    if (QTest::currentTestFailed())
        return;
    // No handler unchecks a level button, so it is still pressed after grading.
    QVERIFY(form->Option(expected_roles::levelOption(level))->isChecked());
    playWholeTest(level, secondRight, secondGrade);
}

// After each handler, all six variables, the caption of Command2 and the
// buttons' and frames' flags, from a state where a fault would show.
void AttemptTests::eachHandlerSetsItsState_data()
{
    QTest::addColumn<QString>("before"); // clicks that lead to the state
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("after");

    // The nine-right string is followed by C, the key of hard question 10, so the click under test
    // is the eleventh and the score reaches ten.
    const QString hardAllRight = "ok hard start" + answering(rightLetters(Level::Hard));
    const QString hardNineRight = "ok hard start" + answering(rightLetters(Level::Hard).left(9));
    // In each button's pair of signs, the first matches whether it shows and the second whether it
    // is enabled, as firstOkOpensTheLevelChoice checks for the same state.
    QTest::newRow("first Ok opens the level choice") << "" << "ok"
        << "steps 0 0 0, scores 0 0 0, Command1 +-, Command2 +-, Command3 -+, caption начать, "
           "Frame1 +, Frame2 -, Frame3 -, levels +, letters -";
    QTest::newRow("a level arms the start") << "ok" << "medium"
        << "steps 0 0 0, scores 0 0 0, Command1 +-, Command2 ++, Command3 -+, caption начать, "
           "Frame1 +, Frame2 -, Frame3 -, levels +, letters -";
    QTest::newRow("start locks the level, opens the answers") << "ok medium" << "start"
        << "steps 0 1 0, scores 0 0 0, Command1 +-, Command2 ++, Command3 -+, caption ввод, "
           "Frame1 -, Frame2 +, Frame3 +, levels -, letters +";
    QTest::newRow("a right answer counts") << "ok medium start D" << "next"
        << "steps 0 2 0, scores 0 1 0, Command1 +-, Command2 ++, Command3 -+, caption ввод, "
           "Frame1 -, Frame2 +, Frame3 +, levels -, letters +";
    QTest::newRow("a wrong answer does not") << "ok medium start A" << "next"
        << "steps 0 2 0, scores 0 0 0, Command1 +-, Command2 ++, Command3 -+, caption ввод, "
           "Frame1 -, Frame2 +, Frame3 +, levels -, letters +";
    QTest::newRow("the eleventh click ends the test") << hardNineRight + " C" << "next"
        << "steps 0 0 11, scores 0 0 10, Command1 ++, Command2 +-, Command3 -+, caption ввод, "
           "Frame1 -, Frame2 -, Frame3 -, levels -, letters -";
    // Command1 hides itself but stays enabled from endTest, hence its minus then plus.
    QTest::newRow("grading keeps the score, zeroes the counters") << hardAllRight << "grade"
        << "steps 0 0 0, scores 0 0 10, Command1 -+, Command2 --, Command3 ++, caption ввод, "
           "Frame1 -, Frame2 -, Frame3 -, levels -, letters -";
    QTest::newRow("Ok after a grade zeroes the score, recaptions start") << hardAllRight + " grade" << "ok"
        << "steps 0 0 0, scores 0 0 0, Command1 +-, Command2 +-, Command3 -+, caption начать, "
           "Frame1 +, Frame2 -, Frame3 -, levels +, letters -";
    // chooseLevel zeroes only the steps, which are already 0, so the scores stay as Ok left them.
    QTest::newRow("a level after a grade zeroes nothing more") << hardAllRight + " grade ok" << "easy"
        << "steps 0 0 0, scores 0 0 0, Command1 +-, Command2 ++, Command3 -+, caption начать, "
           "Frame1 +, Frame2 -, Frame3 -, levels +, letters -";
}

void AttemptTests::eachHandlerSetsItsState()
{
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(QString, after);
    // The state is reached by clicks first, so the handler under test runs from it alone.
    play(*form, before);
    play(*form, click);
    QCOMPARE(handlerState(*form), after);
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
        // A fresh window has no level checked; later attempts keep theirs, as sameLevelTwice
        // checks.
        QVERIFY(!form->Option(n)->isChecked());
    }
    for (int n = 4; n <= 7; ++n)
        QVERIFY(!form->Option(n)->isEnabled());
    // Load leaves Image 1 shown and nothing here shows another picture.
    QCOMPARE(topVisiblePicture(*form), 1);
}

void AttemptTests::levelClickShowsCardAndArmsStart_data()
{
    QTest::addColumn<Level>("level");
    for (Level level : kLevels)
        QTest::newRow(levelWord(level)) << level;
}

void AttemptTests::levelClickShowsCardAndArmsStart()
{
    QFETCH(Level, level);
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(expected_roles::levelOption(level)));
    QVERIFY(form->Option(expected_roles::levelOption(level))->isChecked());
    const int card = expected_roles::levelCard(level);
    // Exactly the chosen card among Images 2 to 4 shows.
    for (int n = 2; n <= 4; ++n)
        QCOMPARE(ownVisible(form->Image(n)), n == card);
    QVERIFY(form->Command(2)->isEnabled());
    QCOMPARE(form->Command(2)->text(), QString("начать"));
}

void AttemptTests::secondLevelClickBeforeStartWins()
{
    clickOn(*form, form->Command(3));
    clickOn(*form, form->Option(1));
    // The second level unchecks the first through auto-exclusion and hides its card; "начать" then
    // follows the second level.
    clickOn(*form, form->Option(3));
    QVERIFY(!form->Option(1)->isChecked());
    QCOMPARE(topVisiblePicture(*form), 4);
    QVERIFY(!ownVisible(form->Image(2)));
    QVERIFY(form->Command(2)->isEnabled());
    clickOn(*form, form->Command(2));
    QCOMPARE(topVisiblePicture(*form), 25);
    // Image 25 is hard question 1's picture, and only the hard counter has moved.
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
    const ExpectedQuestion &q = expectedQuestion(Level::Easy, 1);
    QCOMPARE(form->Label(1)->text(), QString::fromUtf8(q.prompt));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(form->Label(2 + i)->text(), QString::fromUtf8(q.answers[i]));
    QCOMPARE(topVisiblePicture(*form), 5);
    QVERIFY(ownVisible(form->Image(2))); // the card stays beneath
    // Only question 1's indicator shows, still grey because "начать" judges nothing.
    QVERIFY(ownVisible(form->Label(6)) && !ownVisible(form->Label(7)));
    QCOMPARE(indicatorColour(*form, 1), colour::grey);
    QCOMPARE(int(form->state().EasyScore), 0);
}

void AttemptTests::choiceCarriesToNextQuestion()
{
    // B is right for easy question 1 and wrong for question 2 (its key is A).
    playTest(*form, Level::Easy, "B-");
    QVERIFY(form->Option(5)->isChecked());
    QCOMPARE(indicatorColour(*form, 1), colour::green);
    QCOMPARE(indicatorColour(*form, 2), colour::red);
    QCOMPARE(int(form->state().EasyScore), 1);
    // A choice changed after judging leaves the judged question alone.
    clickOn(*form, form->Option(4));
    QCOMPARE(indicatorColour(*form, 1), colour::green);
    QCOMPARE(indicatorColour(*form, 2), colour::red);
}

void AttemptTests::noAnswerChosenAtAll()
{
    // No letter button has been checked in this fresh window, so every judge finds the key's
    // button unchecked: all ten questions are red, the score is 0, and grading shows only Image
    // 35.
    playTest(*form, Level::Hard, "----------");
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(indicatorColour(*form, k), colour::red);
    QCOMPARE(int(form->state().HardScore), 0);
    clickOn(*form, form->Command(1));
    QCOMPARE(visibleGradePictures(*form), QList<int>{35});
}

void AttemptTests::lastQuestionJudgedWithOptionsDisabled()
{
    playTest(*form, Level::Medium, rightLetters(Level::Medium).left(9));
    clickOn(*form, form->Option(7)); // D is right for medium question 10
    clickOn(*form, form->Command(2));
    QCOMPARE(int(form->state().MediumStep), 11);
    // endTest disabled the letters before judge read Option7; the disabled button keeps its
    // checked state, so question 10 still counts.
    QVERIFY(!form->Option(7)->isEnabled());
    QVERIFY(form->Option(7)->isChecked());
    QCOMPARE(indicatorColour(*form, 10), colour::green);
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

    // The letter from the previous attempt is still checked and will be judged for medium question
    // 1.
    clickOn(*form, form->Option(2));
    clickOn(*form, form->Command(2));
    QCOMPARE(indicatorColour(*form, 1), colour::grey); // "начать" judges nothing
    QCOMPARE(topVisiblePicture(*form), 15);
    clickOn(*form, form->Command(2)); // D carried over: right for medium question 1
    QCOMPARE(indicatorColour(*form, 1), colour::green);
    QCOMPARE(int(form->state().MediumScore), 1);
    QCOMPARE(int(form->state().EasyStep), 0);
}

// Return and keypad Enter press the focused command or option button, as
// Space does.
void AttemptTests::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after"); // clicks that give the same state

    // Each row presses a key with focus on one button and compares the result with a fresh window
    // that reached the same point by clicks.
    QTest::newRow("Return on Ok") << "" << "Command3" << int(Qt::Key_Return) << "ok";
    QTest::newRow("Enter on Ok") << "" << "Command3" << int(Qt::Key_Enter) << "ok";
    QTest::newRow("Return on a level") << "ok" << "Option3" << int(Qt::Key_Return) << "ok hard";
    QTest::newRow("Return on начать") << "ok hard" << "Command2" << int(Qt::Key_Return) << "ok hard start";
    QTest::newRow("Enter on a letter") << "ok hard start" << "Option5" << int(Qt::Key_Enter) << "ok hard start B";
    QTest::newRow("Return on ввод") << "ok hard start B" << "Command2" << int(Qt::Key_Return) << "ok hard start B next";
    // Ten "ввод" clicks with no letter chosen reach the end, where "оценка" is enabled.
    QTest::newRow("Enter on оценка") << "ok easy start" + QString(" next").repeated(10) << "Command1"
                                     << int(Qt::Key_Enter) << "ok easy start" + QString(" next").repeated(10) + " grade";
}

void AttemptTests::enterPressesTheFocusedButton()
{
    QFETCH(QString, before);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, after);
    play(*form, before);
    auto *button = form->findChild<QPushButton *>(focus);
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);
    // Qt reports the keypad's Enter as Key_Enter with KeypadModifier, so it is sent that way;
    // Return is sent without it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);

    // A second window gets the equivalent clicks. The handler state, the top picture and every
    // button's checked state must then agree.
    auto clicked = startWindow();
    play(*clicked, after);
    QCOMPARE(handlerState(*form), handlerState(*clicked));
    QCOMPARE(topVisiblePicture(*form), topVisiblePicture(*clicked));
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(form->Option(n)->isChecked(), clicked->Option(n)->isChecked());
}

// A key held down on "ввод" repeats, but each press is one click: the
// questions do not run past.
void AttemptTests::aHeldKeyClicksOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AttemptTests::aHeldKeyClicksOnce()
{
    QFETCH(int, key);
    play(*form, "ok easy start");
    form->Command(2)->setFocus(Qt::TabFocusReason);
    auto send = [&](QEvent::Type type, bool repeat) {
        // Return and Enter carry the text "\r" and Space carries a blank, so each event looks like
        // one a keyboard sends.
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QString(" ") : QString("\r"), repeat);
        QApplication::sendEvent(form->Command(2), &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) { // what the keyboard sends while the key is held
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    // "начать" already set the step to 1. The press, the five repeats and the release make one
    // click, giving 2; counting each repeated press would give 7.
    QCOMPARE(int(form->state().EasyStep), 2);
    send(QEvent::KeyPress, false); // pressed again: one more
    send(QEvent::KeyRelease, false);
    QCOMPARE(int(form->state().EasyStep), 3);
}

// A whole attempt with the keyboard alone: Tab and Shift+Tab between the
// stops, the arrows within the letters, Space to choose, Enter to press.
void AttemptTests::keyboardOnlyAttempt()
{
    // Key clicks go to the window handle, so they reach whichever widget has focus.
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), k, m);
    };
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    // The window starts with focus on Command3, the only focusable button that is visible and
    // enabled after Load.
    QCOMPARE(focused(), QString("Command3"));
    key(Qt::Key_Return); // Ok
    // Hiding Command3 moves focus on to the next stop, Option1.
    QCOMPARE(focused(), QString("Option1"));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    QCOMPARE(focused(), QString("Option3"));
    // Space checks Option3, and chooseLevel shows the hard card, Image 4.
    key(Qt::Key_Space); // hard
    QCOMPARE(topVisiblePicture(*form), 4);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QString("Command2"));
    key(Qt::Key_Return); // начать
    // Hard: B D A B C A D B D C. Answer all right but question 5.
    const QString letters = "BDABAADBDC";
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(topVisiblePicture(*form), 24 + k);
        // Shift+Tab from Command2 lands on some letter button inside Frame3; which one is not
        // assumed.
        key(Qt::Key_Backtab, Qt::ShiftModifier); // into the letters
        // Same mapping as the window: B gives 4 + 1 = 5.
        const int target = 4 + letters[k - 1].toLatin1() - 'A';
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == form->Frame(3));
        // At most four moves toward the target, Down for a higher number and Up for a lower;
        // mid(6) strips "Option", so "Option5" gives 5.
        for (int moves = 0; focused() != QString("Option%1").arg(target) && moves < 4; ++moves)
            key(focused().mid(6).toInt() < target ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(focused(), QString("Option%1").arg(target));
        key(Qt::Key_Space);
        QVERIFY(form->Option(target)->isChecked());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QString("Command2"));
        key(Qt::Key_Return); // ввод
    }
    // Question 5 was answered A against key C, leaving 9 of 10.
    QCOMPARE(topVisiblePicture(*form), 39);
    QCOMPARE(int(form->state().HardScore), 9);
    // endTest disabled Command2, so focus has moved on to Command1.
    QCOMPARE(focused(), QString("Command1"));
    key(Qt::Key_Enter, Qt::KeypadModifier); // оценка
    QCOMPARE(topVisiblePicture(*form), 38);
    // Command1 hides itself and shows Command3, which takes the focus.
    QCOMPARE(focused(), QString("Command3"));
}

QTEST_MAIN(AttemptTests)
#include "attempt_tests.moc"
