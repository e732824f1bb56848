#include <QApplication>
#include <QWidget>

// An empty Qt window of the title menu's size: what any Qt program pays before its first window
// shows.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    window.resize(517, 523);
    window.show();
    return QApplication::exec();
}
