// Draws the sample image the font lists show for a font: its display name
// set in the font itself, dark grey on a transparent background.
//
//   copybook_font_sample FONT_FILE TEXT OUT.png [WIDTH HEIGHT]
#include "catalog/LanguageConvertor.h"
#include "services/Bootstrap.h"
#include "util/AtomicFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

using namespace copybook;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 6) {
        std::fprintf(stderr, "usage: copybook_font_sample FONT_FILE TEXT OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    QTemporaryDir home;
    bootstrapCore(home.path(), QStringLiteral("en"));
    const int width = args.size() == 6 ? args[4].toInt() : 240;
    const int height = args.size() == 6 ? args[5].toInt() : 80;
    if (width < 16 || height < 16 || width > 2000 || height > 2000) {
        std::fprintf(stderr, "copybook_font_sample: the size must lie between 16 and 2000\n");
        return 2;
    }

    const auto family = LanguageConvertor::loadFontWithPath(args[1]);
    if (!family) {
        std::fprintf(stderr, "copybook_font_sample: %s is not a usable font\n", qPrintable(args[1]));
        return 1;
    }
    const QString text = args[2];

    // The largest size at which the text fits the image with a margin.
    QFont font(*family);
    const double margin = height * 0.12;
    double size = height;
    for (; size > 6; size -= 0.5) {
        font.setPixelSize(qRound(size));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= width - 2 * margin && metrics.height() <= height - margin) break;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        const QFontMetricsF metrics(font);
        const double baseline = (height - metrics.height()) / 2 + metrics.ascent();
        painter.drawText(QPointF(margin, baseline), text);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return 1;
    QString error;
    if (!writeFileAtomically(args[3], png, &error)) {
        std::fprintf(stderr, "copybook_font_sample: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
