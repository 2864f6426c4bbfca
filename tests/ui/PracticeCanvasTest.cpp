/*
 * Tests the practice canvas's ink handling. It covers the pressure curve, how StrokeBuilder mends
 * missing pressure and reports repaint areas, the whole and partial erasers, the practice rules
 * for opacity, content height and finger drawing, and StylusCanvasView with its undo stack and
 * cached StrokeLayer. Rendering checks compare the layer or the canvas, pixel for pixel, with one
 * StrokeRenderer pass over the whole area (untiled). They do so after loading, drawing, erasing,
 * undoing, scrolling and zooming. Input arrives as QTest mouse events or as tablet events sent
 * through sendTablet, in widget coordinates that the canvas maps onto its scrolled content.
 */
#include "UiTestMain.h"

#include "TabletInput.h"

#include "core/ink/StrokeRenderer.h"
#include "ui/practice/InkEraser.h"
#include "ui/practice/PracticeRules.h"
#include "ui/practice/PressureCurve.h"
#include "ui/practice/StrokeBuilder.h"
#include "ui/practice/StrokeLayer.h"
#include "ui/practice/StylusCanvasView.h"

#include <QBackingStore>
#include <QPainter>
#include <QPointingDevice>

#include <set>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Evenly spaced points from `from` to `to`, both ends included, each with pressure 1 and times
// 0.01 apart. For example, 21 points over 0 to 200 give one every 10. points must be at least 2.
InkStroke line(QPointF from, QPointF to, int points, double width = 4) {
    InkStroke s;
    s.ink.width = width;
    for (int i = 0; i < points; ++i) {
        const QPointF p = from + (to - from) * (double(i) / (points - 1));
        s.points.append({float(p.x()), float(p.y()), 1, 0.01f * i, 0, 0});
    }
    return s;
}

// Strokes of every tool, some translucent, crossing each other and spread
// over more than a screen, so that scrolling and erasing meet overlaps.
Drawing scribbles(int count, double height) {
    Drawing d;
    for (int s = 0; s < count; ++s) {
        InkStroke stroke;
        stroke.ink.tool = InkTool(s % 3);
        stroke.ink.width = 2 + s % 7;
        // Every fourth stroke uses a fixed translucent colour; the rest take a full-alpha colour
        // derived from the index.
        stroke.ink.color = s % 4 == 0 ? 0x80C03020 : 0xFF000000 + quint32(s * 2654435761u % 0xFFFFFF);
        // Starts are spread by the index, wrapped at 700 and at the height. For example, stroke 5
        // starts at x 485 and y 655 modulo the height.
        const double x0 = (s * 97) % 700, y0 = (s * 131) % int(height);
        // Each stroke has 30 to 49 points stepping 2.3 right along a sine of amplitude 12.
        // Pressure cycles through nine steps from 0.2 to just above 0.82.
        for (int i = 0; i < 30 + s % 20; ++i)
            stroke.points.append({float(x0 + i * 2.3), float(y0 + 12 * std::sin(i * 0.4 + s)),
                                  float(0.2 + 0.7 * (i % 9) / 9.0), 0.01f * i, 0, 0});
        d.strokes.append(stroke);
    }
    return d;
}

// What the whole area looks like rendered in one go, `offset` device pixels
// down the content.
QImage untiled(const Drawing& d, QSize pixels, double pixelsPerPoint, int offset) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The translate comes before the scale, so offset is in device pixels while the drawing is in
    // points times pixelsPerPoint.
    p.translate(0, -offset);
    p.scale(pixelsPerPoint, pixelsPerPoint);
    StrokeRenderer::render(p, d);
    return image;
}

QByteArray differingPixels(const QImage& a, const QImage& b) {
    // Returns a message for the test output rather than a bool. Pixels are compared with their
    // alpha included.
    if (a.size() != b.size()) return "sizes differ";
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return QByteArray::number(n) + " pixels differ";
}

// What the window shows of `w` once the paints it waits for are made: the
// pixels its backing store holds, not a fresh paint of the widget as
// grab() makes.
QImage onScreen(QWidget& w) {
    // Flushes the pending update request so that the backing store holds the latest paint before
    // it is read.
    QCoreApplication::sendPostedEvents(&w, QEvent::UpdateRequest);
    QPaintDevice* device = w.backingStore() ? w.backingStore()->paintDevice() : nullptr;
    // Gives an empty image when there is no backing store or it is not a QImage, so the size
    // comparisons that follow fail.
    if (!device || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

// Widest painted run of ink across the column at x, in pixels.
int inkHeightAt(const QImage& image, int x) {
    // Counts every pixel in the column with alpha above half, so separate marks in one column add
    // together.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) > 128) ++count;
    return count;
}

}  // namespace

class PracticeCanvasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressureCurve() {
        // 0 maps to 0 and 1 maps to 1, and input outside that range is clamped.
        QCOMPARE(PressureCurve::map(0), 0.0f);
        QCOMPARE(PressureCurve::map(1), 1.0f);
        QCOMPARE(PressureCurve::map(-0.5), 0.0f);
        QCOMPARE(PressureCurve::map(3), 1.0f);
        float last = 0;
        // Sampled at 100 steps, the curve must rise strictly and never fall below its input.
        for (int i = 1; i <= 100; ++i) {
            const float p = PressureCurve::map(i / 100.0);
            QVERIFY2(p > last, "the curve rises everywhere");
            // Light touches are lifted, never lowered.
            QVERIFY(p >= float(i / 100.0) - 1e-6f);
            last = p;
        }
    }

    void builderMendsPressure() {
        // A press that arrives with pressure 0 takes the first real pressure;
        // the lift's 0 keeps the last one; the lift point is kept unfiltered.
        StrokeBuilder b(Ink{}, {QPointF(10, 10), 0.0, 100.0, {}});
        b.add({QPointF(20, 10), 0.5, 100.01, {}});
        b.add({QPointF(30, 10), 0.8, 100.02, {}});
        b.finish({QPointF(40, 12), 0.0, 100.03, {}});
        const InkStroke& s = b.stroke();
        // All four events become points; the lift is kept, not dropped.
        QCOMPARE(s.points.size(), 4);
        // The press takes the next event's 0.5, passed through the curve.
        QCOMPARE(s.points[0].pressure, PressureCurve::map(0.5));
        QCOMPARE(s.points[3].pressure, PressureCurve::map(0.8));
        QCOMPARE(QPointF(s.points[3].x, s.points[3].y), QPointF(40, 12));
        // startTime keeps the press's absolute time. Point times are relative to it, so the lift
        // at 100.03 stores about 0.03.
        QCOMPARE(s.startTime, 100.0);
        QVERIFY(qAbs(s.points[3].time - 0.03f) < 1e-4f);
    }

    void builderKeepsTaps() {
        StrokeBuilder tap(Ink{}, {QPointF(5, 5), 0.6, 1, {}});
        tap.finish({QPointF(5, 5), 0.0, 1.05, {}});
        // A press and a lift at the same spot make a single point carrying the press pressure.
        QCOMPARE(tap.stroke().points.size(), 1);
        QCOMPARE(tap.stroke().points[0].pressure, PressureCurve::map(0.6));

        // A stylus that never reports pressure draws a middle width, not a hairline.
        StrokeBuilder none(Ink{}, {QPointF(5, 5), 0.0, 1, {}});
        none.add({QPointF(9, 5), 0.0, 1.01, {}});
        none.finish({QPointF(12, 5), 0.0, 1.02, {}});
        // Every point gets kUnknownPressure when no event reported any pressure.
        for (const InkPoint& p : none.stroke().points) QCOMPARE(p.pressure, StrokeBuilder::kUnknownPressure);
    }

    void dirtyRect() {
        const InkStroke s = line(QPointF(0, 0), QPointF(100, 0), 11, 6);
        // From point 10 on: points 8..10 (x 80 to 100), padded by 3 + 1 px at 2 px/pt.
        const QRectF r = StrokeBuilder::dirtyRect(s, 10, 2);
        // Half the width, 3, plus the 1 px pad, which is 0.5 points at 2 px per point, gives 3.5
        // on each side of points 8 to 10.
        QCOMPARE(r, QRectF(QPointF(80 - 3.5, -3.5), QPointF(100 + 3.5, 3.5)));
        // From point 0, the whole stroke is covered, and at 1 px per point the pad is 3 + 1 = 4.
        QCOMPARE(StrokeBuilder::dirtyRect(s, 0, 1), QRectF(QPointF(-4, -4), QPointF(104, 4)));
    }

    void partialEraserSplits() {
        Drawing d;
        d.strokes = {line(QPointF(0, 50), QPointF(200, 50), 21),
                     line(QPointF(0, 300), QPointF(200, 300), 21)};
        bool changed = false;
        // A radius-15 circle at x 100 takes the points at 90, 100 and 110. The two halves keep 80
        // and 120, the nearest samples outside it.
        const Drawing out = InkEraser::erasePartial(d, QPointF(100, 50), 15, &changed);
        QVERIFY(changed);
        QCOMPARE(out.strokes.size(), 3);
        QCOMPARE(out.strokes[0].points.last().x, 80.0f);
        QCOMPARE(out.strokes[1].points.first().x, 120.0f);
        // The stroke at y 300 is far from the circle and comes through equal.
        QCOMPARE(out.strokes[2], d.strokes[1]);
        // Between two samples: the segment 0..200 with only its ends crosses the circle.
        Drawing sparse;
        sparse.strokes = {line(QPointF(0, 0), QPointF(200, 0), 2)};
        // Neither sample lies within 5 of x 100, yet the stroke is still split, so the eraser
        // tests segments as well as points.
        QCOMPARE(InkEraser::erasePartial(sparse, QPointF(100, 0), 5).strokes.size(), 2);
        // Missing everything leaves the same value.
        QVERIFY(!InkEraser::erasePartial(d, QPointF(100, 200), 15, &changed).isEmpty());
        // changed was true from the last call; a miss resets it to false.
        QVERIFY(!changed);
    }

    void wholeEraser() {
        Drawing d;
        d.strokes = {line(QPointF(0, 50), QPointF(200, 50), 21),
                     line(QPointF(0, 300), QPointF(200, 300), 21)};
        bool changed = false;
        // The pen's half width (2) counts: 51.5 + 0... reaches y = 50 from 56.
        const Drawing out = InkEraser::eraseWhole(d, QPointF(100, 56), 4.5, &changed);
        QVERIFY(changed);
        QCOMPARE(out.strokes.size(), 1);
        QCOMPARE(out.strokes[0], d.strokes[1]);
        // At y 57 the line is 7 away, beyond 6.5, so both strokes stay and changed is reset.
        QCOMPARE(InkEraser::eraseWhole(d, QPointF(100, 57), 4.5, &changed).strokes.size(), 2);
        QVERIFY(!changed);
    }

    void opacityRules_data() {
        // Mode 0 is tracing and 1 is copying. In tracing, 0.9 is capped at 0.6 silently, while a
        // lower value is kept and the user is told. In copying, 0.3 is shown solid.
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("configured");
        QTest::addColumn<double>("shown");
        QTest::addColumn<bool>("message");
        QTest::newRow("tracing 0.9 capped silently") << 0 << 0.9 << 0.6 << false;
        QTest::newRow("tracing 0.6 stays") << 0 << 0.6 << 0.6 << false;
        QTest::newRow("tracing 0.4 kept, told") << 0 << 0.4 << 0.4 << true;
        QTest::newRow("copying 0.3 solid") << 1 << 0.3 << 1.0 << false;
    }
    void opacityRules() {
        QFETCH(int, mode);
        QFETCH(double, configured);
        const auto r = PracticeRules::sheetOpacity(ModeType(mode), configured);
        QTEST(r.opacity, "shown");
        QTEST(r.tellUser, "message");
    }

    void contentHeight_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("canvas");
        QTest::addColumn<double>("lowest");  // < 0: no strokes
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("stroke at 900, zoom 1.5") << 0 << 800.0 << 900.0 << 1.5 << 1000.0 << 2100.0;
        // No strokes and a short text: the height is the canvas height.
        QTest::newRow("no strokes: canvas") << 0 << 800.0 << -1.0 << 1.5 << 300.0 << 800.0;
        // A text longer than the canvas gives text + 12, so 1000 becomes 1012.
        QTest::newRow("no strokes: long text + 12") << 0 << 800.0 << -1.0 << 1.5 << 1000.0 << 1012.0;
        // Copying adds the two other metrics, 40 and 10, on top of text + 12.
        QTest::newRow("copying adds a row") << 1 << 800.0 << -1.0 << 1.0 << 1000.0 << 1012.0 + 40 + 10;
        // A tall text outweighs a low stroke: 3000 + 12.
        QTest::newRow("text beyond strokes") << 0 << 800.0 << 100.0 << 1.0 << 3000.0 << 3012.0;
    }
    void contentHeight() {
        QFETCH(int, mode);
        QFETCH(double, canvas);
        QFETCH(double, lowest);
        QFETCH(double, zoom);
        QFETCH(double, text);
        // A negative lowest becomes nullopt, the no-strokes case.
        const std::optional<double> edge = lowest < 0 ? std::nullopt : std::optional<double>(lowest);
        QTEST(PracticeRules::contentHeight(canvas, edge, zoom, ModeType(mode), {text, 40, 10}), "expected");
    }

    void fingerPreference_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<bool>("stylusSeen");
        QTest::addColumn<bool>("allowed");
        // With nothing stored, finger drawing is off only on a tablet where a stylus has been
        // seen.
        QTest::newRow("absent, tablet with a stylus") << QVariant() << true << true << false;
        // Without a stylus the mouse and the finger are all there is.
        QTest::newRow("absent, tablet, no stylus yet") << QVariant() << true << false << true;
        QTest::newRow("absent, phone") << QVariant() << false << false << true;
        QTest::newRow("absent, phone with a stylus") << QVariant() << false << true << true;
        // A stored "1" forbids finger drawing on any device, while "0" or any other string allows
        // it.
        QTest::newRow("1 stylus only") << QVariant(QStringLiteral("1")) << false << false << false;
        QTest::newRow("1 stylus only, no stylus yet")
            << QVariant(QStringLiteral("1")) << true << false << false;
        QTest::newRow("0 finger") << QVariant(QStringLiteral("0")) << true << true << true;
        QTest::newRow("other finger") << QVariant(QStringLiteral("x")) << true << true << true;
    }
    void fingerPreference() {
        QFETCH(QVariant, stored);
        QFETCH(bool, pad);
        QFETCH(bool, stylusSeen);
        QTEST(PracticeRules::allowsFingerDrawing(stored, pad, stylusSeen), "allowed");
        const bool allowed = PracticeRules::allowsFingerDrawing(stored, pad, stylusSeen);
        // Round trip: storing the decision and reading it back on the same device must give the
        // same answer.
        QCOMPARE(
            PracticeRules::allowsFingerDrawing(PracticeRules::storedFingerDrawing(allowed), pad, stylusSeen),
            allowed);
    }

    void pressureRampWidens() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.setContentHeight(2000);
        canvas.show();
        CanvasTool pen;
        pen.ink.width = 12;
        canvas.setTool(pen);
        // Pressure climbs from 0.05 to about 0.97 over 60 moves, 10 px apart, then lifts at 0.
        sendTablet(&canvas, QEvent::TabletPress, QPointF(50, 100), 0.05);
        for (int i = 1; i <= 60; ++i)
            sendTablet(&canvas, QEvent::TabletMove, QPointF(50 + i * 10, 100), 0.05 + i / 65.0);
        sendTablet(&canvas, QEvent::TabletRelease, QPointF(660, 100), 0);
        QCOMPARE(canvas.drawing().strokes.size(), 1);
        const InkStroke& s = canvas.drawing().strokes[0];
        QVERIFY(s.points.first().pressure < 0.2f);
        QVERIFY(s.points.last().pressure > 0.95f);  // the lift kept its pressure
        // Renders the top 200 points at 2 px per point, so stroke x 100 and x 620 become image
        // columns 200 and 1240.
        const QImage img = StrokeRenderer::image(canvas.drawing(), QRectF(0, 0, 768, 200), 2);
        const int thin = inkHeightAt(img, 2 * 100), thick = inkHeightAt(img, 2 * 620);
        // The heavy end must be more than twice as tall as the light start.
        QVERIFY2(thick > 2 * thin, qPrintable(QStringLiteral("%1 vs %2").arg(thin).arg(thick)));
        // The repaint of the last sample covered only the end of the stroke.
        QVERIFY(canvas.lastDirtyRect().width() < 100);
        QVERIFY(canvas.lastDirtyRect().contains(660, 100));
    }

    void stylusOnlyScrollsOnFinger() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.setContentHeight(3000);
        canvas.show();
        canvas.setAllowsFingerDrawing(false);
        // With finger drawing off, dragging the mouse up by 150 scrolls the content 150 instead of
        // drawing.
        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseMove(&canvas, QPoint(300, 250));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(300, 250));
        QVERIFY(canvas.drawing().isEmpty());
        QCOMPARE(canvas.contentOffset(), 150.0);

        // The stylus draws in the same mode, where the content has scrolled.
        sendTablet(&canvas, QEvent::TabletPress, QPointF(100, 100), 0.5);
        sendTablet(&canvas, QEvent::TabletMove, QPointF(120, 100), 0.5);
        sendTablet(&canvas, QEvent::TabletRelease, QPointF(140, 100), 0);
        QCOMPARE(canvas.drawing().strokes.size(), 1);
        // The stylus press at screen y 100 lands at content y 250, shifted by the 150 scrolled.
        QCOMPARE(canvas.drawing().strokes[0].points[0].y, 250.0f);

        canvas.setAllowsFingerDrawing(true);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(300, 400));
        QCOMPARE(canvas.drawing().strokes.size(), 2);  // a tap is a mark
        // The tap did not scroll, so the offset stays where the drag left it.
        QCOMPARE(canvas.contentOffset(), 150.0);
    }

    void clearUndoRedo() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.setAllowsFingerDrawing(true);
        canvas.show();
        for (int y : {100, 200}) {
            // Finger drawing is on, so each mouse drag draws one horizontal stroke, at y 100 and y
            // 200.
            QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(100, y));
            QTest::mouseMove(&canvas, QPoint(200, y));
            QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(300, y));
        }
        const Drawing drawn = canvas.drawing();
        QCOMPARE(drawn.strokes.size(), 2);
        // The clear goes on the undo stack as a single step.
        canvas.replaceDrawing(Drawing{}, QStringLiteral("clear"));
        QVERIFY(canvas.drawing().isEmpty());
        canvas.undoStack().undo();
        QCOMPARE(canvas.drawing(), drawn);
        canvas.undoStack().redo();
        QVERIFY(canvas.drawing().isEmpty());
        // The first undo takes back the redone clear, and the second removes the later stroke,
        // leaving one.
        canvas.undoStack().undo();
        canvas.undoStack().undo();
        QCOMPARE(canvas.drawing().strokes.size(), 1);
        // The cached layer follows the undo: only the first stroke is painted.
        const QImage shot = canvas.grab().toImage();
        // A spot away from both strokes gives the background to compare against.
        const QRgb empty = shot.pixel(700, 500);
        QVERIFY(shot.pixel(150, 100) != empty);
        QCOMPARE(shot.pixel(150, 200), empty);
    }

    // The history keeps its last steps only, and they still undo exactly.
    void undoHistoryIsBounded() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.setAllowsFingerDrawing(true);
        canvas.show();
        // Twenty taps beyond the limit, each tap one mark and one undo step.
        const int strokes = StylusCanvasView::kUndoLimit + 20;
        for (int i = 0; i < strokes; ++i) {
            // Taps step one pixel right and start a new row 40 down after every 700.
            const QPoint at(20 + i % 700, 20 + (i / 700) * 40);
            QTest::mousePress(&canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&canvas, Qt::LeftButton, {}, at);
        }
        QCOMPARE(canvas.drawing().strokes.size(), strokes);
        QCOMPARE(canvas.undoStack().count(), StylusCanvasView::kUndoLimit);
        while (canvas.undoStack().canUndo()) canvas.undoStack().undo();
        // Undoing all the stack holds leaves the 20 oldest strokes, whose steps were dropped.
        QCOMPARE(canvas.drawing().strokes.size(), 20);
        canvas.undoStack().redo();
        QCOMPARE(canvas.drawing().strokes.size(), 21);
    }

    void layerPaintsWhatTheRendererPaints_data() {
        QTest::addColumn<double>("dpr");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
        QTest::newRow("ratio 1.5") << 1.5;  // where the rows move rather than wrap round
    }
    void layerPaintsWhatTheRendererPaints() {
        QFETCH(double, dpr);
        // Layer size in device pixels; for example, 1728 × 1200 at ratio 1.5.
        const QSize pixels = (QSizeF(1152, 800) * dpr).toSize();
        // s is the points-to-pixels scale of the reference render, reset below whenever zoom
        // changes.
        double zoom = 1.5, s = zoom * dpr;
        StrokeLayer layer;
        layer.setGeometry(pixels, dpr, zoom);
        auto check = [&](const char* step) {
            // The reference renders the layer's own drawing at its current offset, so each check
            // tests only the cached image.
            const QImage expected = untiled(layer.drawing(), pixels, s, layer.offsetPixels());
            const QImage& got = layer.image();
            QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: ").arg(QLatin1String(step)) +
                                                 QString::fromLatin1(differingPixels(got, expected))));
        };
        const Drawing page = scribbles(120, 1500);
        layer.setDrawing(page);
        check("first paint");

        Drawing added = page;
        added.strokes.append(scribbles(3, 400).strokes);
        // A ruled line: two points, its edges far longer than a pen's steps.
        InkStroke ruled;
        ruled.points = {{380, 700, 0.8f, 0, 0, 0}, {760, 1450, 0.8f, 0.4f, 0, 0}};
        added.strokes.append(ruled);
        layer.setDrawing(added);
        check("strokes added");

        // Whole strokes gone from the middle, one split in two.
        const Drawing erased = InkEraser::erasePartial(InkEraser::eraseWhole(added, QPointF(300, 200), 40),
                                                       QPointF(150, 300), 8);
        // The erasers must change the stroke count; otherwise this step would test nothing.
        QVERIFY(erased.strokes.size() != added.strokes.size());
        layer.setDrawing(erased);
        check("erased");
        layer.setDrawing(added);
        check("erase undone");
        // Going through an empty drawing and back is what an undone clear does.
        layer.setDrawing(Drawing{});
        layer.setDrawing(added);
        check("clear undone");

        // Offsets include a jump of more than a screen, a step back of one point, and a return to
        // the top.
        for (int offset : {int(137 * dpr), int(40 * dpr), int(1400 * dpr), int(1399 * dpr), 0}) {
            layer.scrollTo(offset);
            check("scrolled");
        }
        layer.scrollTo(int(300 * dpr));
        layer.setDrawing(erased);  // a change while scrolled
        check("erased after a scroll");
        // The first crosses where the layer's rows wrap round: the top of
        // the rows that scrolled in, 80 points above the bottom, at 733.
        layer.scrollTo(int(420 * dpr));
        Drawing appended = erased;
        appended.strokes.append(line(QPointF(100, 700), QPointF(600, 760), 40, 6));
        appended.strokes.append(line(QPointF(50, 500), QPointF(700, 520), 40, 3));
        layer.setDrawing(appended);  // painted over what is there
        check("strokes added after a scroll");

        // The outlines kept for scrolling are of one scale only.
        zoom = 1.25;
        s = zoom * dpr;
        // A new zoom must repaint everything at the new scale, scrolled or not.
        layer.setGeometry(pixels, dpr, zoom);
        check("zoomed");
        layer.scrollTo(int(250 * dpr));
        check("zoomed and scrolled");
    }

    void canvasShowsTheLayer() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.setContentHeight(3000);
        canvas.setPaperColor(Qt::white);
        canvas.show();
        // The expected picture is white paper with the untiled render drawn over it, at the
        // canvas's zoom, device ratio and rounded offset.
        auto check = [&](const char* step) {
            const QImage layer =
                untiled(canvas.drawing(), canvas.size() * canvas.devicePixelRatio(),
                        canvas.zoom() * canvas.devicePixelRatio(),
                        int(std::lround(canvas.contentOffset() * canvas.devicePixelRatio())));
            QImage expected(layer.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter(&expected).drawImage(0, 0, layer);
            // grab() paints the widget afresh. The result is converted to RGB32 to match the
            // expected picture.
            const QImage got = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: ").arg(QLatin1String(step)) +
                                                 QString::fromLatin1(differingPixels(got, expected))));
        };
        canvas.setDrawing(scribbles(80, 1200));
        check("loaded");
        sendTablet(&canvas, QEvent::TabletPress, QPointF(100, 100), 0.3);
        for (int i = 1; i < 20; ++i)
            sendTablet(&canvas, QEvent::TabletMove, QPointF(100 + i * 15, 100 + i * 4), 0.3 + i / 30.0);
        sendTablet(&canvas, QEvent::TabletRelease, QPointF(400, 180), 0);
        check("stroke drawn");
        CanvasTool eraser;
        eraser.kind = CanvasTool::Kind::eraseWhole;
        eraser.eraserRadius = 20;
        canvas.setTool(eraser);
        sendTablet(&canvas, QEvent::TabletPress, QPointF(200, 300), 1);
        sendTablet(&canvas, QEvent::TabletMove, QPointF(400, 320), 1);
        sendTablet(&canvas, QEvent::TabletRelease, QPointF(400, 320), 0);
        check("erased");
        // Undo brings the erased strokes back, and the layer must repaint them.
        canvas.undoStack().undo();
        check("erase undone");
        // A fractional offset: the reference rounds 233.3 × ratio to the nearest pixel, for
        // example 233 at ratio 1.
        canvas.setContentOffset(233.3);
        check("scrolled");
        canvas.setContentOffset(90);
        check("scrolled back");
    }

    // A scrolled canvas moves what it had painted and paints what came in;
    // the screen then shows exactly what a canvas opened at that offset
    // shows, a stroke being drawn included. Run at ratio 1 and 2.
    void scrolledCanvasShowsWhatAFreshOneShows_data() {
        QTest::addColumn<QList<double>>("offsets");  // each painted before the next, if `painted`
        QTest::addColumn<bool>("painted");
        QTest::addColumn<bool>("live");
        QTest::newRow("a wheel step down") << QList<double>{60} << true << false;
        QTest::newRow("down, then up") << QList<double>{300, 240, 180} << true << false;
        QTest::newRow("two steps, one paint") << QList<double>{60, 150} << false << false;
        QTest::newRow("by a device pixel") << QList<double>{60.5, 61} << true << false;
        QTest::newRow("more than a screen") << QList<double>{90, 900} << true << false;
        QTest::newRow("round the layer's rows") << QList<double>{170, 340, 510, 680, 520} << true << false;
        QTest::newRow("while a stroke is drawn") << QList<double>{45, 15} << true << true;
    }
    void scrolledCanvasShowsWhatAFreshOneShows() {
        QFETCH(QList<double>, offsets);
        QFETCH(bool, painted);
        QFETCH(bool, live);
        // Black at 30% alpha, a translucent paper under the strokes.
        QColor paper(Qt::black);
        paper.setAlphaF(0.3f);
        const Drawing page = scribbles(150, 1500);
        // The live stroke, in drawing points.
        QList<QPointF> pen;
        for (int i = 0; i < 12; ++i) pen.append(QPointF(120 + i * 21, 260 + 9 * std::sin(i * 0.7)));
        // Opens a canvas the same way for both sides of the comparison. With live set, the pen
        // points go out as a press and moves with no release, so a stroke is still in progress.
        auto open = [&](StylusCanvasView& canvas, double offset) {
            canvas.resize(768, 600);
            canvas.setContentHeight(3000);
            canvas.setPaperColor(paper);
            canvas.setDrawing(page);
            canvas.setContentOffset(offset);
            canvas.show();
            QVERIFY(QTest::qWaitForWindowExposed(&canvas));
            // Flushes the first paint, so later scrolls start from a painted screen.
            onScreen(canvas);
            if (!live) return;
            const double z = canvas.zoom();
            for (int i = 0; i < pen.size(); ++i)
                sendTablet(&canvas, i ? QEvent::TabletMove : QEvent::TabletPress,
                           QPointF(pen[i].x() * z, pen[i].y() * z - canvas.contentOffset()), 0.3 + i / 20.0);
        };
        StylusCanvasView scrolled;
        open(scrolled, 0);
        for (double offset : offsets) {
            scrolled.setContentOffset(offset);
            // Without painted, the offsets pile up and only the final one reaches the screen.
            if (painted) onScreen(scrolled);
        }
        // Taken before another window comes up and has this one repainted.
        const QImage got = onScreen(scrolled);
        StylusCanvasView fresh;
        open(fresh, scrolled.contentOffset());
        // The final offset must stand as set, so both canvases are compared at the same place.
        QCOMPARE(fresh.contentOffset(), offsets.last());
        const QImage expected = onScreen(fresh);
        QCOMPARE(got.size(), scrolled.size() * scrolled.devicePixelRatio());
        QVERIFY2(got == expected, differingPixels(got, expected).constData());
        // Not a screen of nothing: the strokes and the paper show.
        QVERIFY(got.pixel(0, 0) != QColor(Qt::white).rgb());
        // More than 20 distinct colours means strokes are on screen, not only the paper.
        QVERIFY(std::set<QRgb>(reinterpret_cast<const QRgb*>(got.constBits()),
                               reinterpret_cast<const QRgb*>(got.constBits()) + got.width() * got.height())
                    .size() > 20);
    }

    void partialEraserOnCanvas() {
        StylusCanvasView canvas;
        canvas.resize(768, 600);
        canvas.show();
        Drawing d;
        d.strokes = {line(QPointF(0, 50), QPointF(200, 50), 21)};
        canvas.setDrawing(d);
        CanvasTool eraser;
        eraser.kind = CanvasTool::Kind::erasePartial;
        eraser.eraserRadius = 10;
        canvas.setTool(eraser);
        // A vertical drag through the line at x 100, with radius 10, cuts it in two.
        sendTablet(&canvas, QEvent::TabletPress, QPointF(100, 20), 1);
        sendTablet(&canvas, QEvent::TabletMove, QPointF(100, 80), 1);
        sendTablet(&canvas, QEvent::TabletRelease, QPointF(100, 80), 0);
        QCOMPARE(canvas.drawing().strokes.size(), 2);
        QCOMPARE(canvas.undoStack().count(), 1);  // one gesture, one step
        canvas.undoStack().undo();
        // One undo brings back the original single stroke exactly.
        QCOMPARE(canvas.drawing(), d);
    }
};

// Expands to the program's main for this test class; the moc include supplies its Q_OBJECT code.
COPYBOOK_UI_TEST_MAIN(PracticeCanvasTest)
#include "PracticeCanvasTest.moc"
