#include "TestMain.h"
#include "core/ink/DrawingChange.h"
#include "core/ink/DrawingFormat.h"
#include "core/ink/StrokeRenderer.h"

#include <QCborArray>
#include <QCborMap>
#include <QPainter>
#include <QRandomGenerator>
#include <limits>

using namespace copybook;

namespace {

// Version 1 as it is written on disk, built by hand so that a change of the
// encoder cannot silently change what older files mean.
QByteArray handBuiltV1() {
    return QByteArray::fromHex(
        "a3"                                  // map of 3
        "66666f726d6174"                      // "format"
        "70636f7079626f6f6b2e64726177696e67"  // "copybook.drawing"
        "6776657273696f6e"
        "01"  // "version": 1
        "677374726f6b6573"
        "81"  // "strokes": array of 1
        "a6"  // stroke: map of 6
        "64746f6f6c"
        "6670656e63696c"  // "tool": "pencil"
        "65636f6c6f72"
        "1a80ff0000"  // "color": 0x80FF0000
        "657769647468"
        "fb4012000000000000"  // "width": 4.5
        "657374617274"
        "fb41da4fdc91100000"  // "start": 1765765700.25
        "6474696c74"
        "f5"  // "tilt": true
        "66706f696e7473"
        "5830"  // "points": 48 bytes
        "00002041"
        "0000a041"
        "0000003f"
        "00000000"
        "0000a040"
        "0000a0c0"  // 10, 20, 0.5, 0, 5, -5
        "0000f041"
        "00002042"
        "0000803f"
        "0000803e"
        "00000000"
        "00000000"  // 30, 40, 1, 0.25, 0, 0
    );
}

Drawing expectedV1() {
    InkStroke s;
    s.ink = Ink{InkTool::pencil, 0x80FF0000, 4.5};
    s.startTime = 1765765700.25;
    s.hasTilt = true;
    s.points = {InkPoint{10, 20, 0.5f, 0, 5, -5}, InkPoint{30, 40, 1, 0.25f, 0, 0}};
    return Drawing{{s}};
}

InkStroke line(QPointF from, QPointF to, Ink ink, float pressure = 1, int points = 20) {
    InkStroke s;
    s.ink = ink;
    for (int i = 0; i < points; ++i) {
        const QPointF p = from + (to - from) * (double(i) / (points - 1));
        s.points.append(InkPoint{float(p.x()), float(p.y()), pressure, i * 0.01f, 0, 0});
    }
    return s;
}

Drawing randomDrawing(int strokes, int points, quint32 seed) {
    QRandomGenerator rng(seed);
    Drawing d;
    for (int i = 0; i < strokes; ++i) {
        InkStroke s;
        s.ink = Ink{InkTool(rng.bounded(3)), QRgb(rng.generate()), 1.0 + rng.bounded(19.0)};
        s.startTime = 1.7e9 + rng.bounded(1e6);
        s.hasTilt = rng.bounded(2) == 1;
        for (int j = 0; j < points; ++j)
            s.points.append(InkPoint{float(rng.bounded(768.0)), float(rng.bounded(1024.0)),
                                     float(rng.generateDouble()), j * 0.008f,
                                     s.hasTilt ? float(rng.bounded(60.0)) : 0.f,
                                     s.hasTilt ? float(rng.bounded(60.0)) : 0.f});
        d.strokes.append(s);
    }
    return d;
}

int paintedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

int maxAlpha(const QImage& image) {
    int m = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) m = std::max(m, qAlpha(image.pixel(x, y)));
    return m;
}

}  // namespace

class InkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A change found between two drawings takes one to the other and back,
    // and holds only the run of strokes that differs.
    void drawingChanges_data() {
        QTest::addColumn<QList<int>>("before");  // stroke ids
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        QTest::newRow("stroke drawn") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3, 4} << 3 << 0 << 1;
        QTest::newRow("first stroke") << QList<int>{} << QList<int>{1} << 0 << 0 << 1;
        QTest::newRow("one erased") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 4} << 2 << 1 << 0;
        QTest::newRow("one cut in two") << QList<int>{1, 2, 3} << QList<int>{1, 5, 6, 3} << 1 << 1 << 2;
        QTest::newRow("two apart erased") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 3, 5} << 1 << 3 << 1;
        QTest::newRow("cleared") << QList<int>{1, 2, 3} << QList<int>{} << 0 << 3 << 0;
        QTest::newRow("nothing") << QList<int>{1, 2} << QList<int>{1, 2} << 2 << 0 << 0;
    }
    void drawingChanges() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        // One stroke object per id, shared by both drawings as the canvas's
        // drawings share the strokes a change leaves alone.
        QMap<int, InkStroke> strokes;
        auto drawingOf = [&](const QList<int>& ids) {
            Drawing d;
            for (int id : ids) {
                if (!strokes.contains(id)) {
                    InkStroke s;
                    s.points = {{float(id), float(id), 1, 0, 0, 0}};
                    strokes.insert(id, s);
                }
                d.strokes.append(strokes.value(id));
            }
            return d;
        };
        const Drawing a = drawingOf(before), b = drawingOf(after);
        const DrawingChange change = DrawingChange::between(a, b);
        QTEST(int(change.at), "at");
        QTEST(int(change.removed.size()), "removed");
        QTEST(int(change.inserted.size()), "inserted");
        Drawing d = a;
        change.applyTo(d);
        QCOMPARE(d, b);
        change.inverse().applyTo(d);
        QCOMPARE(d, a);
    }

    void versionOneLoads() {
        QString error;
        const auto drawing = decodeDrawing(handBuiltV1(), &error);
        QVERIFY2(drawing, qPrintable(error));
        QCOMPARE(*drawing, expectedV1());
        // The writer still produces exactly this form for version 1.
        QCOMPARE(encodeDrawing(expectedV1()).toHex(), handBuiltV1().toHex());
    }

    void roundTrip() {
        const Drawing d = randomDrawing(50, 40, 7);
        QString error;
        const auto back = decodeDrawing(encodeDrawing(d), &error);
        QVERIFY2(back, qPrintable(error));
        QVERIFY(*back == d);
        const auto empty = decodeDrawing(encodeDrawing(Drawing{}), &error);
        QVERIFY(empty && empty->isEmpty());
    }

    void rejects_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray v1 = handBuiltV1();
        auto replaced = [&](const char* from, const char* to) {
            QByteArray hex = v1.toHex();
            Q_ASSERT(hex.contains(from));
            return QByteArray::fromHex(hex.replace(from, to));
        };
        QTest::newRow("newer version")
            << replaced("6776657273696f6e01", "6776657273696f6e02") << QStringLiteral("version 2");
        QTest::newRow("version zero")
            << replaced("6776657273696f6e01", "6776657273696f6e00") << QStringLiteral("version");
        QTest::newRow("other format")
            << replaced("6b2e64726177696e67", "6b2e64726177696e68") << QStringLiteral("not a drawing");
        QTest::newRow("unknown tool")
            << replaced("6670656e63696c", "6670656e63696d") << QStringLiteral("tool");
        QTest::newRow("partial point")
            << replaced("5830", "582f").left(v1.size() - 1) << QStringLiteral("partial");
        QTest::newRow("nan coordinate") << replaced("00002041", "0000c07f") << QStringLiteral("finite");
        // Every number of a point: a NaN is not even equal to itself, so a
        // drawing holding one never equals what it was loaded from.
        auto withPoint = [](InkPoint p, bool tilt) {
            Drawing d;
            InkStroke s;
            s.hasTilt = tilt;
            s.points = {InkPoint{1, 2, 0.5f, 0, 0, 0}, p};
            d.strokes.append(s);
            return encodeDrawing(d);
        };
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("nan time") << withPoint({1, 2, 0.5f, nan, 0, 0}, false) << QStringLiteral("finite");
        QTest::newRow("infinite time")
            << withPoint({1, 2, 0.5f, -inf, 0, 0}, false) << QStringLiteral("finite");
        QTest::newRow("nan tilt x") << withPoint({1, 2, 0.5f, 0.1f, nan, 0}, true)
                                    << QStringLiteral("finite");
        QTest::newRow("infinite tilt y")
            << withPoint({1, 2, 0.5f, 0.1f, 3, inf}, true) << QStringLiteral("finite");
        QTest::newRow("truncated") << v1.left(v1.size() / 2) << QStringLiteral("not a drawing");
        QTest::newRow("not cbor at all") << QByteArray("PNG\x89 hello") << QStringLiteral("not a drawing");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("not a drawing");
        // 56 bytes that declare a 2 GiB point string: refused before any of
        // it is set aside.
        QTest::newRow("length past the end")
            << QByteArray::fromHex(
                   "a366666f726d617470636f7079626f6f6b2e64726177696e676776657273696f6e01677374726f6b65"
                   "7381a166706f696e74735a7fffffff")
            << QStringLiteral("past the end");
        QTest::newRow("stroke count past the end")
            << replaced("677374726f6b657381", "677374726f6b65739b00000000ffffffff")
            << QStringLiteral("past the end");
    }
    void rejects() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!decodeDrawing(bytes, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // A start that is no time reads as none, so the drawing equals itself
    // and what it is written back as.
    void nonFiniteStartReadsAsNone_data() {
        QTest::addColumn<double>("start");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    }
    void nonFiniteStartReadsAsNone() {
        QFETCH(double, start);
        Drawing d;
        InkStroke s;
        s.points = {InkPoint{1, 2, 0.5f, 0, 0, 0}};
        s.startTime = start;
        d.strokes.append(s);
        QString error;
        const auto back = decodeDrawing(encodeDrawing(d), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->strokes.first().startTime, 0.0);
        QVERIFY(*back == *decodeDrawing(encodeDrawing(*back)));
    }

    // A stroke that has tilt and no points is an empty stroke, not a copy
    // into no memory.
    void tiltWithoutPoints() {
        const QByteArray bytes = QByteArray::fromHex(
            "a366666f726d617470636f7079626f6f6b2e64726177696e676776657273696f6e01677374726f6b657381a564746f6f"
            "6c63"
            "70656e65636f6c6f7200657769647468016474696c74f566706f696e747340");
        QString error;
        const auto d = decodeDrawing(bytes, &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(d->strokes.size(), 1);
        QVERIFY(d->strokes.first().hasTilt);
        QVERIFY(d->strokes.first().points.isEmpty());
        // And written back, nothing to copy from either.
        const auto again = decodeDrawing(encodeDrawing(*d), &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(again->strokes.size(), 1);
    }

    // Other CBOR writers may order keys differently, add keys, use
    // indefinite lengths or whole numbers; version 1 means the same.
    void otherEncodingsOfVersionOne() {
        const Drawing expected = expectedV1();
        QCborMap stroke;
        stroke.insert(QStringLiteral("points"), QCborValue(QByteArray::fromHex("00002041"
                                                                               "0000a041"
                                                                               "0000003f"
                                                                               "00000000"
                                                                               "0000a040"
                                                                               "0000a0c0"
                                                                               "0000f041"
                                                                               "00002042"
                                                                               "0000803f"
                                                                               "0000803e"
                                                                               "00000000"
                                                                               "00000000")));
        stroke.insert(QStringLiteral("pressureCurve"), QStringLiteral("added later"));
        stroke.insert(QStringLiteral("tilt"), true);
        stroke.insert(QStringLiteral("width"), 4.5);
        stroke.insert(QStringLiteral("start"), 1765765700.25);
        stroke.insert(QStringLiteral("color"), qint64(0x80FF0000));
        stroke.insert(QStringLiteral("tool"), QStringLiteral("pencil"));
        QCborMap doc;
        doc.insert(QStringLiteral("strokes"), QCborArray{stroke});
        doc.insert(QStringLiteral("version"), 1);
        doc.insert(QStringLiteral("format"), QStringLiteral("copybook.drawing"));
        QString error;
        auto d = decodeDrawing(doc.toCborValue().toCbor(), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(*d, expected);

        QCborMap whole = stroke;
        whole.insert(QStringLiteral("width"), 4);
        doc.insert(QStringLiteral("strokes"), QCborArray{whole});
        d = decodeDrawing(doc.toCborValue().toCbor(), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(d->strokes.first().ink.width, 4.0);

        // Indefinite-length map and array (0xbf ... 0xff, 0x9f ... 0xff).
        QByteArray hex = handBuiltV1().toHex();
        hex.replace(0, 2, "bf");
        hex.replace("677374726f6b657381a6", "677374726f6b65739fa6");
        d = decodeDrawing(QByteArray::fromHex(hex + "ffff"), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(*d, expected);

        // Points in two chunks of an indefinite-length byte string.
        const QByteArray points = handBuiltV1().right(48).toHex();
        hex = handBuiltV1().toHex();
        hex.replace("5830" + points, "5f5818" + points.left(48) + "5818" + points.mid(48) + "ff");
        d = decodeDrawing(QByteArray::fromHex(hex), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(*d, expected);

        // The layout is the stroke's last word on tilt, even after the
        // points: the same 48 bytes are then three points without tilt.
        hex = handBuiltV1().toHex();
        hex.replace("81a6", "81a7");
        d = decodeDrawing(QByteArray::fromHex(hex + "6474696c74f4"), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(d->strokes.first().points,
                 (QList<InkPoint>{{10, 20, 0.5f, 0, 0, 0}, {5, -5, 30, 40, 0, 0}, {1, 0.25f, 0, 0, 0, 0}}));
    }

    // A newer file may shape its strokes differently; when they come before
    // the version, the reader still reports the version, not the strokes.
    void newerVersionWithStrokesFirst() {
        QCborMap doc;
        doc.insert(QStringLiteral("strokes"), QCborMap{{QStringLiteral("packed"), QByteArray("xyz")}});
        doc.insert(QStringLiteral("version"), 7);
        doc.insert(QStringLiteral("format"), QStringLiteral("copybook.drawing"));
        QString error;
        QVERIFY(!decodeDrawing(doc.toCborValue().toCbor(), &error));
        QVERIFY2(error.contains(QStringLiteral("version 7")), qPrintable(error));
    }

    void bounds() {
        Drawing d{{line({10, 20}, {30, 40}, Ink{InkTool::pen, 0xFF000000, 4}),
                   line({100, 5}, {110, 5}, Ink{InkTool::marker, 0xFF000000, 10})}};
        const QRectF b = d.bounds();
        QVERIFY(b.contains(QRectF(8, 0, 104, 42)));   // every painted point inside
        QVERIFY(QRectF(5, -2, 112, 48).contains(b));  // and not much more
        QVERIFY(Drawing{}.bounds().isNull());
    }

    void strokeCoversItsWidth() {
        const Drawing d{{line({10, 50}, {90, 50}, Ink{InkTool::pen, 0xFF000000, 10})}};
        const QImage image = StrokeRenderer::image(d, QRectF(0, 0, 100, 100), 1);
        QCOMPARE(image.size(), QSize(100, 100));
        QCOMPARE(qAlpha(image.pixel(50, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(50, 47)), 255);
        QCOMPARE(qAlpha(image.pixel(50, 40)), 0);
        QCOMPARE(qAlpha(image.pixel(3, 50)), 0);  // round end reaches 5 past the last point, no further
        QVERIFY(qAlpha(image.pixel(7, 50)) > 0);
    }

    void widthFollowsPressure() {
        const Ink pen{InkTool::pen, 0xFF000000, 12};
        const int light = paintedPixels(
            StrokeRenderer::image(Drawing{{line({10, 50}, {90, 50}, pen, 0.1f)}}, QRectF(0, 0, 100, 100), 1));
        const int firm = paintedPixels(
            StrokeRenderer::image(Drawing{{line({10, 50}, {90, 50}, pen, 1.0f)}}, QRectF(0, 0, 100, 100), 1));
        QVERIFY2(firm > light * 2, qPrintable(QStringLiteral("%1 vs %2").arg(firm).arg(light)));
        // A marker ignores pressure.
        const Ink marker{InkTool::marker, 0xFF000000, 12};
        QCOMPARE(paintedPixels(StrokeRenderer::image(Drawing{{line({10, 50}, {90, 50}, marker, 0.1f)}},
                                                     QRectF(0, 0, 100, 100), 1)),
                 paintedPixels(StrokeRenderer::image(Drawing{{line({10, 50}, {90, 50}, marker, 1.0f)}},
                                                     QRectF(0, 0, 100, 100), 1)));
    }

    // A translucent stroke that doubles back on itself, with many close
    // samples at its ends, is never darker than its own colour anywhere: no
    // dots at the ends or joints.
    void translucentStrokeHasNoDots() {
        InkStroke s = line({10, 50}, {90, 50}, Ink{InkTool::marker, qRgba(0, 0, 255, 128), 10}, 1, 40);
        const InkStroke back = line({90, 52}, {10, 52}, s.ink, 1, 40);
        s.points += back.points;
        for (int i = 0; i < 5; ++i) s.points.prepend(s.points.first());  // the pen resting at the start
        const QImage image = StrokeRenderer::image(Drawing{{s}}, QRectF(0, 0, 100, 100), 1);
        QVERIFY(qAlpha(image.pixel(50, 51)) >= 126);
        QVERIFY2(maxAlpha(image) <= 129, qPrintable(QString::number(maxAlpha(image))));
    }

    // A file may hold any finite numbers: points near the float limit make
    // the curve steps and caps overflow an int unless counted in doubles
    // (the sanitizer build fails here otherwise). Nothing of it is drawn.
    void outlandishPointsRenderNothing() {
        InkStroke far = line({0, 0}, {1, 1}, Ink{InkTool::pen, 0xFF000000, 3e38});
        far.points.append(InkPoint{3e38f, -3e38f, 1, 1, 0, 0});
        far.points.append(InkPoint{-3e38f, 3e38f, 1, 2, 0, 0});
        const QImage image = StrokeRenderer::image(Drawing{{far}}, QRectF(0, 0, 100, 100), 1);
        QCOMPARE(paintedPixels(image), 0);
    }

    void tapIsARoundMark() {
        InkStroke tap;
        tap.ink = Ink{InkTool::pen, 0xFF000000, 10};
        tap.points = {InkPoint{50, 50, 1, 0, 0, 0}};
        const QImage image = StrokeRenderer::image(Drawing{{tap}}, QRectF(0, 0, 100, 100), 1);
        QCOMPARE(qAlpha(image.pixel(50, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(50, 58)), 0);
    }

    void rectAndScale() {
        const Drawing d{{line({10, 10}, {90, 10}, Ink{}), line({10, 300}, {90, 300}, Ink{})}};
        const QImage image = StrokeRenderer::image(d, QRectF(0, 200, 100, 200), 0.5);
        QCOMPARE(image.size(), QSize(50, 100));
        QVERIFY(qAlpha(image.pixel(25, 50)) > 0);  // the second line, at y 300 -> (300 - 200) / 2
        QCOMPARE(paintedPixels(image.copy(0, 0, 50, 20)), 0);
        // Onto any painter: the same strokes through a transform.
        QImage other(50, 100, QImage::Format_ARGB32_Premultiplied);
        other.fill(Qt::transparent);
        QPainter p(&other);
        p.scale(0.5, 0.5);
        p.translate(0, -200);
        StrokeRenderer::render(p, d);
        p.end();
        QCOMPARE(other, image);
    }
};

COPYBOOK_TEST_MAIN(InkTest)
#include "InkTest.moc"
