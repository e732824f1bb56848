#include "forms/Form.h"
#include "platform/KeyState.h"

#include <QApplication>

namespace {
// Stands in for the start-up window until it exists.
class Placeholder : public Form {
  public:
    Placeholder() : Form(QStringLiteral("Scorchvale"), 324, 359) {}
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scorchvale"));
    KeyState::instance().installOnApplication();
    FormRegistry::get<Placeholder>().show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    const int status = QApplication::exec();
    Form::destroyAll();
    return status;
}
