#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"

#include <QPointer>
#include <QString>

class QLineEdit;

// The name prompt between the title menu's New Game and the game: the player types a name and
// confirms it with the Start key, which starts a new game under that name.
class frmName : public Form {
  public:
    frmName();
    static frmName& instance() { return FormRegistry::get<frmName>(); }

    // Polls the Start key, wherever the focus is.
    Timer tmrEnter{*this, 100, true};
    void tmrEnter_Timer();

    Label lblquestion, lblhitstart;

    // The text box's text (empty while the prompt is not loaded).
    QString txtNameText() const;
    void setTxtNameText(const QString& text);
    QLineEdit* txtName() const;

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void buildControls(QWidget& canvas) override;
    void paint(QPainter& painter) override;
    bool readsKeys() const override { return true; }

  private:
    QPointer<QLineEdit> txtName_;
};
