/*
 * Declares the credits box, which owns its credit labels through unique pointers, treats labels as
 * click buttons, does not open centred and gives the keyboard back when it closes.
 */
#pragma once

#include "forms/Form.h"
#include "forms/Label.h"

#include <memory>
#include <vector>

// The credits box: the game's credits over its picture, and "Okay".
class frmAbout : public Form {
  public:
    frmAbout();
    static frmAbout& instance() { return FormRegistry::get<frmAbout>(); }

    void lblokayy_Click();
    Label lblokayy;

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Click(int x, int y) override;
    bool hasLabelButtons() const override { return true; }
    int labelButtonAt(int x, int y) const override;
    void paint(QPainter& painter) override;
    bool opensCentred() const override { return false; }
    bool givesKeyboardBack() const override { return true; }

  private:
    // Each credit label is owned here, one pointer per label.
    std::vector<std::unique_ptr<Label>> credits_;
};
