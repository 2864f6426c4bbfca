// Every colour the interface draws text in, on each surface it is drawn on,
// reads at the 4.5:1 contrast WCAG AA asks of body text.
#include "UiTestMain.h"
#include "ui/shell/Style.h"

#include <cmath>

namespace style = copybook::ui::style;

namespace {

// Undoes the sRGB curve for one channel in 0..1, giving linear light: a straight segment below
// 0.04045 and a 2.4 power above it, so 0 stays 0 and 1 stays 1.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Relative luminance is the linear channels weighted to sum to one, so white gives 1 and black 0.
// The colour's alpha plays no part here.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Text with transparency shows the surface through it.
QColor over(const QColor& text, const QColor& surface) {
    // Each channel is blended by the text's alpha, and the result is opaque; the surface's own
    // alpha is ignored. The draft card title's alpha of 230 gives a ≈ 0.902, so about a tenth of
    // the pink shows through.
    const double a = text.alphaF();
    return QColor::fromRgbF(float(text.redF() * a + surface.redF() * (1 - a)),
                            float(text.greenF() * a + surface.greenF() * (1 - a)),
                            float(text.blueF() * a + surface.blueF() * (1 - a)));
}

// The lighter luminance is divided by the darker, each plus 0.05, so argument order does not
// matter and the ratio runs from 1 to 21.
double contrast(const QColor& text, const QColor& surface) {
    const double a = luminance(over(text, surface)), b = luminance(surface);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratioMatchesKnownValues() {
        // Ratios are compared in tenths to absorb rounding: black on white is 1.05 / 0.05 = 21,
        // and any colour on itself is 1.
        QCOMPARE(qRound(contrast(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(qRound(contrast(Qt::white, Qt::white) * 10), 10);
        // The yellow on the base: what the headers used to show.
        QVERIFY(contrast(style::yellow, style::base) < 1.5);
    }

    // Each row pairs a text colour with the surface it is drawn on, with white standing for a
    // panel. Rows with the same pair are kept apart so that a failure names the place.
    void textReadsOnItsSurface_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("surface");
        const QColor white(Qt::white), black(Qt::black);
        QTest::newRow("header subtitle on the base") << style::accentText << style::base;
        QTest::newRow("drafts tip link on the base") << style::accentText << style::base;
        QTest::newRow("restore button on a panel") << style::accentText << white;
        QTest::newRow("unselected tab title on the base") << style::unselected << style::base;
        QTest::newRow("unselected panel page title on a panel") << style::unselected << white;
        QTest::newRow("text editor placeholder on the base") << style::unselected << style::base;
        QTest::newRow("settings section header on the base") << style::sectionHeader << style::base;
        QTest::newRow("draft card time on pink") << style::secondaryText << style::pink;
        QTest::newRow("draft card title on pink") << QColor(0, 0, 0, 230) << style::pink;
        QTest::newRow("text card words on pink") << black << style::pink;
        QTest::newRow("ruler hint on a panel") << style::secondaryText << white;
        QTest::newRow("shared file name in the share dialog") << style::secondaryText << white;
        QTest::newRow("fit button title on yellow") << black << style::yellow;
        QTest::newRow("selected tab title on the base") << black << style::base;
    }
    void textReadsOnItsSurface() {
        QFETCH(QColor, text);
        QFETCH(QColor, surface);
        // On failure the message gives the text with its alpha as #AARRGGBB, then the surface,
        // then the ratio to two places.
        const double ratio = contrast(text, surface);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(text.name(QColor::HexArgb), surface.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
};

COPYBOOK_UI_TEST_MAIN(PaletteContrastTest)
#include "PaletteContrastTest.moc"
