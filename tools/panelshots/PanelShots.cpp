// Shows each setting panel in a bottom sheet over a stand-in editor, lets the
// sheet come to rest, and writes the window to OUTDIR/<device>_<panel>.png.
#include "core/model/BookConfig.h"
#include "core/services/Bootstrap.h"
#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/panels/TextAdjustViewController.h"
#include "ui/panels/TextRowHeightViewController.h"
#include "ui/panels/TextSizeViewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Runs the event loop until `done` or `ms` have passed.
bool runUntil(const std::function<bool()>& done, int ms) {
    // Polls the predicate, handling events for up to 5 ms per round and sleeping 2 ms between
    // rounds. It returns the predicate's value at the end, so a caller can tell a timeout from
    // success.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return done();
}
void pause(int ms) {
    // A predicate that is never true makes runUntil spend the whole time handling events.
    runUntil([] { return false; }, ms);
}

// The editor's place: a pale page with a few rows, so the dimming shows.
class StandInEditor : public QWidget {
protected:
    // Paints a pale background with pink ruling every 60 pixels from y 120, inset 24 pixels on
    // each side, and a line of black sample text above the first rule.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xF9, 0xF9, 0xF9));
        p.setPen(QColor(0xF4, 0xB6, 0xCC));
        for (int y = 120; y < height(); y += 60) p.drawLine(24, y, width() - 24, y);
        QFont f = font();
        f.setPixelSize(28);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(24, 60, width() - 48, 60), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("The quick brown fox"));
    }
};

bool shoot(const QString& path, const QSize& size, bool tablet,
           const std::function<QWidget*(const PanelEnvironment&)>& make,
           const std::function<void(QWidget*)>& after = {}) {
    StandInEditor host;
    host.resize(size);
    host.show();
    // A short pause lets the host be shown before the sheet is presented over it.
    pause(50);
    const PanelEnvironment env{tablet, size, nullptr};
    BottomSheetParameters parameters;
    // The sheet gets a single content height of 300.
    parameters.contentHeights = {300};
    BottomSheetPresentationController sheet(parameters);
    QWidget* panel = make(env);
    // The panel is handed to the sheet, which is presented over the host.
    BottomSheetView* view = sheet.present(panel, &host, true);
    // A sheet whose spring is still running after five seconds fails the shot without writing a
    // file.
    if (!runUntil([&] { return !view->springAnimator().isRunning(); }, 5000)) return false;
    pause(400);  // panels' own opening scrolls
    // The optional after step runs once the sheet is at rest, with its own pause before the grab.
    if (after) {
        after(panel);
        pause(400);
    }
    // The grab of the host is the file written; the shot returns false when saving fails.
    return host.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    bootstrapCore(QStringLiteral("en"));
    // The output folder is the first argument, or panel-shots in the working directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("panel-shots");
    QDir().mkpath(out);
    const BookConfig config;
    struct Device {
        const char* name;
        QSize size;
        bool tablet;
    };
    // Each device gives a window size and whether the panels are set up for a tablet.
    const Device devices[] = {{"tablet", {1024, 768}, true}, {"phone", {390, 844}, false}};
    int failures = 0;
    for (const Device& d : devices) {
        // Names each shot folder/device_panel.png.
        const auto file = [&](const char* panel) {
            return QStringLiteral("%1/%2_%3.png").arg(out, QLatin1String(d.name), QLatin1String(panel));
        };
        const auto colour = [&](const PanelEnvironment& env) -> QWidget* {
            return new ColorPopupContainerViewController(config.textColorHex, 0.6, config.lineColorHex,
                                                         config.backgroundColorHex, env);
        };
        // Each failed shot adds one to the count, and the loop still goes on to the others.
        failures += !shoot(file("colour_text"), d.size, d.tablet, colour);
        // The same colour panel is shot a second time after switching to page 2.
        failures += !shoot(file("colour_background"), d.size, d.tablet, colour, [](QWidget* w) {
            static_cast<ColorPopupContainerViewController*>(w)->showPage(2);
        });
        failures += !shoot(file("text_size"), d.size, d.tablet, [&](const PanelEnvironment& env) {
            return new TextSizeViewController(config.fontSize, env);
        });
        failures += !shoot(file("row_height_end"), d.size, d.tablet, [&](const PanelEnvironment& env) {
            // The row height passed is 396 on the tablet and 246 on the phone.
            return new TextRowHeightViewController(d.tablet ? 396 : 246, env);
        });
        failures += !shoot(file("ruling"), d.size, d.tablet, [&](const PanelEnvironment& env) {
            return new LineTypeViewController(config.lineType, env);
        });
        failures += !shoot(file("offset"), d.size, d.tablet, [&](const PanelEnvironment& env) {
            return new TextAdjustViewController(QPointF(-20, 35), env);
        });
    }
    std::printf("%s\n", failures ? "some shots failed" : "all shots written");
    // The exit code is 1 when any shot failed.
    return failures ? 1 : 0;
}
