// The floor the app's cold start is read against: a Qt Widgets program that
// shows one window of the app's size and quits once it has been painted.
// With --text it also draws one line in the default font, which is what any
// window with text pays on top (the font database, fontconfig, one face).
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class FirstFrameWindow : public QWidget {
public:
    explicit FirstFrameWindow(bool withText) : m_withText(withText) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xF9, 0xF9, 0xF9));
        if (m_withText) painter.drawText(QPointF(24, 48), QStringLiteral("Handwriting practice"));
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool m_withText;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrameWindow window(QApplication::arguments().contains(QStringLiteral("--text")));
    window.resize(1194, 834);
    window.show();
    return app.exec();
}
