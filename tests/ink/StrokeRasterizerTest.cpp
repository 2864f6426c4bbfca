#include "TestMain.h"
#include "core/ink/StrokeRasterizer.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

using namespace copybook;

namespace {

QPolygonF star(QPointF centre, double outer, double inner, int tips) {
    QPolygonF p;
    for (int i = 0; i < 2 * tips; ++i) {
        const double r = i % 2 ? inner : outer, a = M_PI * i / tips;
        p.append(centre + QPointF(std::cos(a), std::sin(a)) * r);
    }
    return p;
}

// A closed band that crosses itself: the loop where it overlaps has
// winding two and must be covered once, like QPainter's WindingFill.
QPolygonF loopingBand() {
    QPolygonF p;
    for (int i = 0; i <= 40; ++i) {
        const double t = 2 * M_PI * i / 40;
        p.append(QPointF(40 + 25 * std::cos(t) + 20 * t, 40 + 25 * std::sin(t)));
    }
    for (int i = 40; i >= 0; --i) {
        const double t = 2 * M_PI * i / 40;
        p.append(QPointF(40 + 19 * std::cos(t) + 20 * t, 40 + 19 * std::sin(t)));
    }
    return p;
}

QImage blank(QSize size, QRgb fill = 0) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage byPainter(QImage image, const QPolygonF& outline, QRgb color) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(color));
    p.drawPolygon(outline, Qt::WindingFill);
    return image;
}

QImage byRasterizer(QImage image, const QPolygonF& outline, QRgb color,
                    QRect clip = QRect(0, 0, 1 << 20, 1 << 20)) {
    StrokeRasterizer raster(image, clip);
    raster.fill(outline.constData(), outline.size(), qPremultiply(color));
    return image;
}

struct Difference {
    int worst = 0;
    double mean = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int diff = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                       std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            d.worst = std::max(d.worst, diff);
            total += diff;
        }
    }
    d.mean = double(total) / (a.width() * a.height());
    return d;
}

}  // namespace

class StrokeRasterizerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The same coverage as QPainter's own antialiased fill, give or take the
    // rounding of an edge's position: both compute the exact area per pixel.
    void agreesWithThePainter_data() {
        QTest::addColumn<QPolygonF>("outline");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QRgb>("background");
        QTest::newRow("star, opaque") << star({50, 50}, 45, 18, 7) << QRgb(0xFF000000) << QRgb(0);
        QTest::newRow("sub-pixel sliver")
            << QPolygonF(QList<QPointF>{{5.3, 20.2}, {95.7, 20.4}, {95.7, 20.9}, {5.3, 21.0}})
            << QRgb(0xFF204080) << QRgb(0);
        QTest::newRow("steep needle")
            << QPolygonF(QList<QPointF>{{50.1, 2.2}, {50.9, 2.2}, {52.3, 97.6}, {51.6, 97.6}})
            << QRgb(0xFF000000) << QRgb(0);
        QTest::newRow("self-overlapping band, translucent") << loopingBand() << QRgb(0x80C03020) << QRgb(0);
        QTest::newRow("translucent over paper")
            << star({50, 50}, 45, 30, 5) << QRgb(0x6020A040) << QRgb(0xFFF0F0E0);
        QTest::newRow("partly off the image") << star({5, 95}, 40, 20, 6) << QRgb(0xFF3366CC) << QRgb(0);
    }
    void agreesWithThePainter() {
        QFETCH(QPolygonF, outline);
        QFETCH(QRgb, color);
        QFETCH(QRgb, background);
        const QImage expected = byPainter(blank({100, 100}, background), outline, color);
        const QImage actual = byRasterizer(blank({100, 100}, background), outline, color);
        QVERIFY(expected != blank({100, 100}, background));  // the case paints something
        const Difference d = difference(expected, actual);
        QVERIFY2(d.worst <= 8 && d.mean < 0.25,
                 qPrintable(QStringLiteral("worst %1, mean %2").arg(d.worst).arg(d.mean)));
    }

    // A band of rows or columns renders to exactly the pixels the whole
    // image has there, and nothing outside it changes: the canvas renders
    // its layer in bands on several threads.
    void clippedRegionMatchesTheWhole() {
        const QPolygonF outline = loopingBand();
        const QImage whole = byRasterizer(blank({100, 100}), outline, 0xC0304050);
        for (const QRect clip : {QRect(0, 33, 100, 17), QRect(61, 0, 9, 100), QRect(20, 30, 3, 3)}) {
            const QImage part = byRasterizer(blank({100, 100}), outline, 0xC0304050, clip);
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    QCOMPARE(part.pixel(x, y), clip.contains(x, y) ? whole.pixel(x, y) : QRgb(0));
        }
    }

    // An outline snapped once and filled at a whole-pixel shift paints what
    // the outline moved there paints: the canvas keeps snapped outlines
    // and moves them as it scrolls.
    void shiftedOutlineMatchesTheMovedOne() {
        const QPolygonF outline = loopingBand();
        std::vector<qint32> snapped;
        QVERIFY(StrokeRasterizer::snap(outline.constData(), outline.size(), QPointF(), snapped));
        for (const QPoint shift : {QPoint(0, 0), QPoint(7, -3), QPoint(-20, 41), QPoint(-40, 50)}) {
            const QImage moved = byRasterizer(blank({100, 100}), outline.translated(shift), 0xC0304050);
            QImage shifted = blank({100, 100});
            StrokeRasterizer raster(shifted, QRect(0, 0, 100, 100));
            raster.fill(snapped.data(), outline.size(), qPremultiply(0xC0304050), shift);
            QVERIFY(moved != blank({100, 100}));
            QCOMPARE(shifted, moved);
        }
    }

    // Outlines no stroke can make are skipped, not given a cell buffer the
    // size of their box; one merely far wider than a page is still filled.
    void outsizedOutlines() {
        const QImage before = blank({50, 50});
        const double nan = std::nan("");
        const QList<QPolygonF> skipped = {QList<QPointF>{{0, 0}, {1e12, 10}, {0, 20}},
                                          QList<QPointF>{{0, 0}, {nan, 10}, {10, 20}},
                                          QList<QPointF>{{1, 1}, {20, 20}}};
        for (const QPolygonF& outline : skipped) {
            QCOMPARE(byRasterizer(before, outline, 0xFF000000), before);
        }
        const QPolygonF wide(QList<QPointF>{{-15000, 2}, {15000, 390}, {15000, 398}, {-15000, 10}});
        const QImage tall = blank({16, 400});
        const Difference d =
            difference(byPainter(tall, wide, 0xFF000000), byRasterizer(tall, wide, 0xFF000000));
        QVERIFY(byPainter(tall, wide, 0xFF000000) != tall);
        QVERIFY2(d.worst <= 8, qPrintable(QStringLiteral("worst %1").arg(d.worst)));
    }
};

COPYBOOK_TEST_MAIN(StrokeRasterizerTest)
#include "StrokeRasterizerTest.moc"
