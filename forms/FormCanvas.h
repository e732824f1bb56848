#pragma once

#include <QWidget>

class Form;

// The top-level window of a form: closing it by its frame unloads the form.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(Form& form);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Form& form_;
    bool hasFocus_ = false;
};

// The client area of a form: it paints what the form draws and reports clicks, focus and
// key releases to the form.
class FormCanvas : public QWidget {
    Q_OBJECT
  public:
    FormCanvas(Form& form, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    Form& form_;
    int pressedButton_ = -1; // the label button the mouse went down on (-1: none)
};
