/*
 * Sets up a clean run for each test and answers the game's message boxes from a script. SetUp
 * resets the process-wide state and routes every box to ScriptedAnswers. TearDown removes those
 * hooks and fails the test if any scripted box never appeared.
 */
#include "tests/support/GameTest.h"

#include "forms/Form.h"
#include "platform/AppFolder.h"
#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/Mci.h"
#include "platform/Random.h"
#include "state/modSCV.h"

MsgBox::Answer ScriptedAnswers::answer(const MsgBox::Request& request) {
    shown_.push_back(request);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        // An unscripted box still gets an answer so the code under test can go on: No for a yes/no
        // box, Ok for any other.
        return request.buttons == MsgBox::Buttons::YesNo ? MsgBox::Answer::No : MsgBox::Answer::Ok;
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(step.text.toStdString(), request.text.toStdString());
    return step.answer;
}

void GameTest::SetUp() {
    Form::destroyAll();
    modSCV = SharedState{};
    KeyState::instance().releaseAll();
    Mci::instance().stopLog();
    Foreground::clearOverride();
    Random::setSource({});
    Random::restart();
    ASSERT_TRUE(folder_.isValid());
    AppFolder::setOverride(QFile::encodeName(folder_.path()));
    // The lambda captures this, so TearDown must clear the answerer before the fixture goes away.
    MsgBox::setAnswerer([this](const MsgBox::Request& r) { return answers.answer(r); });
}

void GameTest::TearDown() {
    Form::destroyAll();
    MsgBox::setAnswerer({});
    AppFolder::setOverride({});
    Foreground::clearOverride();
    EXPECT_TRUE(answers.allUsed()) << "a scripted message box never came";
}
