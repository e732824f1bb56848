#pragma once

#include "forms/Form.h"
#include "forms/Label.h"

#include <QString>

class QComboBox;

// The options dialog: the music choice (read by the game's music keeper) and the high-score
// reset.
class frmOptions : public Form {
  public:
    frmOptions();
    static frmOptions& instance() { return FormRegistry::get<frmOptions>(); }

    // The chosen track's title as the list's text field shows it. Reading it loads the dialog
    // (hidden) when it is not loaded, as the music keeper's first read does.
    QString cmbMusicText();
    void setCmbMusicText(const QString& text);

    void cmdOkay_Click();
    void cmdReset_Click();

    // The caption of the list, sized to its text.
    Label Label1;

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Shown() override;
    void buildControls(QWidget& canvas) override;
    void paint(QPainter& painter) override;
    bool givesKeyboardBack() const override { return true; }

  private:
    QString chosen_;
    QComboBox* cmbMusic_ = nullptr;
};
