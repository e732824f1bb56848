#pragma once

#include "platform/MessageBox.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

// Answers message boxes from a script; a box nobody expected fails the test.
class ScriptedAnswers {
  public:
    void expect(const QString& text, MsgBox::Answer answer) { script_.push_back({text, answer}); }
    const std::vector<MsgBox::Request>& shown() const { return shown_; }
    bool allUsed() const { return script_.empty(); }
    MsgBox::Answer answer(const MsgBox::Request& request);

  private:
    struct Step {
        QString text;
        MsgBox::Answer answer;
    };
    std::deque<Step> script_;
    std::vector<MsgBox::Request> shown_;
};

// A clean run for every test: fresh shared state, no windows, keys up, no log of the media
// commands kept, the random sequence from its start, message boxes scripted and the
// application folder in a temporary place.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    QString appFolder() const { return folder_.path(); }
    ScriptedAnswers answers;

  private:
    QTemporaryDir folder_;
};
