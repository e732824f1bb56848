#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "platform/SafeFile.h"

#include <array>
#include <memory>

// The load/save dialog: three slots of the save file, loaded or saved by a click.
class frmLoad : public Form {
  public:
    frmLoad();
    static frmLoad& instance() { return FormRegistry::get<frmLoad>(); }

    Timer Timer1{*this, 1, true};
    Label Label1, Label2, Label3;
    std::array<std::unique_ptr<Label>, 3> lblFileName;
    Label lblOkay, lblcancel;

    void lblFileName_Click(int Index);
    void lblOkay_Click();
    void lblcancel_Click();
    void Timer1_Timer();

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Click(int x, int y) override;
    // The slots are buttons 0 to 2, then "Okay" and "Cancel" where shown.
    bool hasLabelButtons() const override { return true; }
    int labelButtonAt(int x, int y) const override;
    void buildControls(QWidget& canvas) override;
    void paint(QPainter& painter) override;
    bool opensCentred() const override { return false; }
    bool givesKeyboardBack() const override { return true; }

  private:
    void setCaptions(const QString& prefix);
    // Tells the player, once a run and at the first tick, that the save file cannot be used.
    void tellUnusableFile(const FileResult& read);
    bool toldUnusableFile_ = false;
    QString pendingMessage_;
};
