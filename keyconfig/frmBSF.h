#pragma once

#include "forms/Form.h"
#include "forms/Label.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;

// The key configuration: binds each of the twelve buttons to one of the 54 named keys.
class frmBSF : public Form {
  public:
    frmBSF();
    static frmBSF& instance() { return FormRegistry::get<frmBSF>(); }

    static constexpr int ButtonCount = 12;
    // The combo boxes in their order: A, B, C, X, Y, Z, Up, Down, Left, Right, Start, Select.
    QComboBox* combo(int index) const { return combos_[static_cast<size_t>(index)]; }
    void cmdSave_Click();

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    void buildControls(QWidget& canvas) override;
    void paint(QPainter& painter) override;
    bool givesKeyboardBack() const override { return true; }

  private:
    static int16_t& binding(int index);
    std::array<QComboBox*, ButtonCount> combos_{};
    std::vector<std::unique_ptr<Label>> labels_;
};
