// Draws the sample image the font lists show for a font: its display name
// set in the font itself, dark grey on a transparent background.
//
//   copybook_font_sample FONT_FILE TEXT OUT.png [WIDTH HEIGHT]
//   copybook_font_sample --built-ins OUT_DIR [WIDTH HEIGHT]
//
// The second form draws every built-in font of the catalogue in the face
// this machine draws it with (its own or its stand-in), as
// OUT_DIR/<systemName without "0">abC.png.
#include "core/catalog/BuiltInFaces.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/services/Bootstrap.h"
#include "core/util/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

using namespace copybook;

namespace {

// The largest size at which the text fits the image with a margin.
QByteArray drawSample(const QString& family, const QString& text, int width, int height) {
    // Starts at the image height in pixels and steps down by half a pixel until the text fits. Its
    // advance must fit the width less a margin on each side, and its line height the height less
    // one margin. For 240 by 80 the margin is 9.6, so the text must be at most 220.8 wide and 70.4
    // high. If nothing fits above 6, the font keeps the last size tried.
    QFont font(family);
    const double margin = height * 0.12;
    double size = height;
    for (; size > 6; size -= 0.5) {
        font.setPixelSize(qRound(size));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= width - 2 * margin && metrics.height() <= height - margin)
            break;
    }

    // A premultiplied ARGB image filled with transparency keeps the PNG's background clear.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope so it ends before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        const QFontMetricsF metrics(font);
        // Centres the line box vertically, with half the spare height above it and then the ascent
        // down to the baseline; the text starts one margin from the left edge.
        const double baseline = (height - metrics.height()) / 2 + metrics.ascent();
        painter.drawText(QPointF(margin, baseline), text);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An empty array tells write that encoding failed.
    if (!image.save(&buffer, "PNG")) return {};
    return png;
}

bool write(const QString& path, const QByteArray& png) {
    QString error;
    if (png.isEmpty()) error = QStringLiteral("cannot encode the image");
    // Either failure prints the path and a reason to stderr; the reason is the encode message
    // above or whatever writeFileAtomically reports.
    if (png.isEmpty() || !writeFileAtomically(path, png, &error)) {
        std::fprintf(stderr, "copybook_font_sample: %s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

int drawBuiltIns(const QString& folder, int width, int height) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "copybook_font_sample: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    const BuiltInFaces faces;
    // The catalogue is read from the built-in resource; without it the run fails with code 1.
    QFile catalogueResource(QStringLiteral(":/data/f"));
    if (!catalogueResource.open(QIODevice::ReadOnly)) return 1;
    SystemNameMap names;
    const LanguageConvertor convertor;
    const FontLibraryViewModel catalogue(catalogueResource.readAll(), names, convertor, faces);
    for (const HZFont& font : catalogue.cache) {
        // Only catalogue entries with the built-in identifier are drawn, each in the face that
        // faceFor gives for its system name.
        if (font.identifier != QString::fromLatin1(kBuiltInIdentifier)) continue;
        const QString systemName = font.systemName.value_or(QString());
        const auto face = faces.faceFor(systemName);
        if (!face) continue;  // the catalogue leaves such a font out
        // Every "0" is stripped from the system name before the fixed "abC.png" suffix, so a name
        // "a0b" writes "ababC.png".
        const QString out = folder + QLatin1Char('/') + QString(systemName).remove(QLatin1Char('0')) +
                            QStringLiteral("abC.png");
        // The sample shows the font's display name, or its system name when it has none; the first
        // failed write stops the run with code 1.
        if (!write(out, drawSample(*face, font.name.value_or(systemName), width, height))) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The --built-ins form takes three arguments counting the program name, and the file form
    // takes four; either may add WIDTH and HEIGHT at the end.
    const bool builtIns = args.size() >= 2 && args[1] == QLatin1String("--built-ins");
    const int fixed = builtIns ? 3 : 4;
    if (args.size() != fixed && args.size() != fixed + 2) {
        std::fprintf(stderr,
                     "usage: copybook_font_sample FONT_FILE TEXT OUT.png [WIDTH HEIGHT]\n"
                     "       copybook_font_sample --built-ins OUT_DIR [WIDTH HEIGHT]\n");
        return 2;
    }
    // Setting a temporary home before bootstrapCore keeps the run off any real home folder.
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    bootstrapCore(QStringLiteral("en"));
    // The defaults are 240 by 80; a non-numeric size converts to 0 and is rejected below with code
    // 2.
    const int width = args.size() == fixed + 2 ? args[fixed].toInt() : 240;
    const int height = args.size() == fixed + 2 ? args[fixed + 1].toInt() : 80;
    if (width < 16 || height < 16 || width > 2000 || height > 2000) {
        std::fprintf(stderr, "copybook_font_sample: the size must lie between 16 and 2000\n");
        return 2;
    }
    if (builtIns) return drawBuiltIns(args[2], width, height);

    // Loading the font file gives the family to draw with, or nothing when the file is not usable.
    const auto family = LanguageConvertor::loadFontWithPath(args[1]);
    if (!family) {
        std::fprintf(stderr, "copybook_font_sample: %s is not a usable font\n", qPrintable(args[1]));
        return 1;
    }
    return write(args[3], drawSample(*family, args[2], width, height)) ? 0 : 1;
}
