// The floor the app's cold start is read against: a Qt Widgets program that
// shows one window of the app's size and quits once it has been painted,
// telling on stderr when that paint was done.
// With --text it also draws one line in the default font, which is what any
// window with text pays on top (the font database, fontconfig, one face).
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {
class FirstFrameWindow : public QWidget {
public:
    explicit FirstFrameWindow(bool withText) : m_withText(withText) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xF9, 0xF9, 0xF9));
        if (m_withText) painter.drawText(QPointF(24, 48), QStringLiteral("Handwriting practice"));
        // Once the paint has reached the backing store, as the app's probe
        // reports it: on CLOCK_MONOTONIC, so the shutdown is not counted.
        QTimer::singleShot(0, qApp, [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(
                stderr, "first-frame-monotonic-ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            QApplication::quit();
        });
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
