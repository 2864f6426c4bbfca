// The floor the app's cold start is read against: a Qt Widgets program that
// shows one window of the app's size and quits once it has been painted.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class FirstFrameWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0xF9, 0xF9, 0xF9));
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrameWindow window;
    window.resize(1194, 834);
    window.show();
    return app.exec();
}
