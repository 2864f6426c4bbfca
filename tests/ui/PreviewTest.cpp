/*
 * Checks the editor's content preview against the sheet renderer and PNG exporter, all painting
 * through one shared glyph cache. Each case builds a BookConfig, shows a ContentPreviewView at a
 * fixed size, sets its config and calls refresh() before scrolling or rendering. The preview's
 * pixels are grabbed with the `render` helper and compared with the exported PNG, with an
 * unscrolled render, or with a second view. Other cases count row reloads across config changes,
 * check the scroll range for text that runs past the ruled rows, and check that taps, drags and
 * wheel input are told through the view's signals.
 */
#include "UiTestMain.h"

#include "core/model/BookConfig.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/editor/ContentPreviewView.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace copybook;
using namespace copybook::ui;

namespace {

// The default sample text repeated four times, so the sheet is taller than any viewport used here;
// `subtextArray` is rebuilt from the same text so the two stay matched.
BookConfig longSheet() {
    BookConfig config = BookConfig::makeDefault(true);
    QString text;
    for (int i = 0; i < 4; ++i) text += defaultSampleText() + QLatin1Char(' ');
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    return config;
}

// Shown, so the viewport takes its size the way it does in the window.
bool showAt(ContentPreviewView& view, const QSize& size) {
    // Callers wrap this in QVERIFY, so a window that is never exposed fails the test instead of
    // being measured at a wrong size.
    view.resize(size);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

// What the preview shows of its viewport, painted the way the window paints
// it (only `region` when given).
QImage render(ContentPreviewView& view, const QImage& base = {}, const QRegion& region = {}) {
    // Without a base, the image is filled with magenta, so any pixel the preview leaves unpainted
    // shows up as a mismatch in the comparison.
    QImage image =
        base.isNull() ? QImage(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied) : base;
    if (base.isNull()) image.fill(Qt::magenta);
    // The region lands where it is in the viewport, not at the origin.
    view.viewport()->render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    // The PNG side is also converted to RGB32, so both images are compared in the same format with
    // alpha dropped.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The cache is a member so it outlives every view made in the test functions.
class PreviewTest : public QObject {
    Q_OBJECT
    // The app's preview and PNG export paint glyphs from one cache.
    GlyphCache m_glyphs;

private Q_SLOTS:
    void showsWhatThePngContains_data();
    void showsWhatThePngContains();
    void scrollingPaintsOnlyTheNewStripAndMatches();
    void hidingTheTextKeepsTheRowsAndRestoresTheColour();
    void rowsReloadOnlyWhenTheyOrTheirHeightChange_data();
    void rowsReloadOnlyWhenTheyOrTheirHeightChange();
    void scrollsToTheEndOfATextPastTheLastRuledRow();
    void tapDragAndCtrlWheelAreTold();
};

void PreviewTest::showsWhatThePngContains_data() {
    // A `lineType` is stored raw and converted in the test; `sheetWidth` is 0.0 in every row but
    // the tablet one.
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("sheetWidth");
    QTest::addColumn<double>("scrollY");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("lineType");

    QTest::newRow("top") << QSize(800, 600) << 0.0 << 0.0 << QPointF() << 1.0 << 1;
    QTest::newRow("scrolled") << QSize(800, 600) << 0.0 << 333.0 << QPointF() << 1.0 << 1;
    QTest::newRow("offset text") << QSize(800, 600) << 0.0 << 120.0 << QPointF(10, 5) << 1.0 << 1;
    QTest::newRow("translucent text") << QSize(800, 600) << 0.0 << 50.0 << QPointF(-8, 12) << 0.4 << 7;
    QTest::newRow("dashed ruling") << QSize(700, 500) << 0.0 << 200.0 << QPointF() << 1.0 << 2;
    // A tablet in portrait: the landscape sheet scaled down to the width.
    QTest::newRow("tablet portrait") << QSize(834, 700) << 1194.0 << 0.0 << QPointF(20, 0) << 1.0 << 1;
}

void PreviewTest::showsWhatThePngContains() {
    QFETCH(QSize, viewSize);
    QFETCH(double, sheetWidth);
    QFETCH(double, scrollY);
    QFETCH(QPointF, offset);
    QFETCH(double, alpha);
    QFETCH(int, lineType);

    BookConfig config = longSheet();
    config.horizontalOffsetX = offset.x();
    config.verticalOffsetY = offset.y();
    config.textColorAlpha = alpha;
    // An unknown raw value falls back to LineType::sixian rather than failing the row.
    config.lineType = lineTypeFromRaw(lineType).value_or(LineType::sixian);

    ContentPreviewView view;
    view.setGlyphCache(&m_glyphs);
    QVERIFY(showAt(view, viewSize));
    view.setSheetWidth(sheetWidth);
    view.setBookConfig(config);
    view.refresh();
    // Scrolling comes after refresh() and is given in sheet units; the scroll bar holds pixels,
    // for example scrollY 333 at scale 0.5 gives qRound(166.5) = 167.
    view.scrollToSheetY(scrollY);
    QVERIFY(view.renderer());
    const double scale = view.scale();
    const int scrolledPixels = view.verticalScrollBar()->value();
    QCOMPARE(scrolledPixels, qRound(scrollY * scale));
    const QImage shown = render(view);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    SheetExporter exporter(*view.renderer(), std::nullopt);
    // Makes sure the slice copied below lies wholly inside the PNG rather than past its bottom
    // edge.
    QVERIFY(exporter.sheetHeight() * scale > scrolledPixels + viewSize.height());
    QString error;
    QVERIFY2(exporter.writePng(path, scale, &error), qPrintable(error));
    const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!png.isNull());
    // At the preview's own scale, the exported sheet is expected to be exactly as wide as the
    // view.
    QCOMPARE(png.width(), viewSize.width());
    // The rows the view shows start at the scrolled pixel offset in the full-sheet PNG.
    const QImage same = png.copy(0, scrolledPixels, viewSize.width(), viewSize.height());
    QCOMPARE(shown, same);
}

void PreviewTest::scrollingPaintsOnlyTheNewStripAndMatches() {
    ContentPreviewView view;
    view.setGlyphCache(&m_glyphs);
    QVERIFY(showAt(view, QSize(640, 480)));
    view.setBookConfig(longSheet());
    view.refresh();
    const QImage before = render(view);

    // What the window does on a scroll: the painted pixels move up, and the
    // preview paints the strip that came in.
    const int dy = 157;
    // The view scrolls by 157 pixels, and `moved` stands in for the window's old pixels after they
    // have shifted up.
    view.verticalScrollBar()->setValue(dy);
    QImage moved(before.size(), QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::magenta);
    {
        QPainter p(&moved);
        // Drawn at -dy, the old image leaves its bottom dy rows magenta; these are the rows the
        // strip must cover.
        p.drawImage(0, -dy, before);
    }
    // With a viewport of height h, the strip spans rows h−157 to h−1 at full width.
    const QRegion strip(0, before.height() - dy, before.width(), dy);
    const QImage stitched = render(view, moved, strip);
    // Painting only the strip must give the same pixels as a full repaint, with no magenta left
    // over.
    QCOMPARE(stitched, render(view));
    // The sheet offset is expected to equal the scroll bar's pixel value in this case.
    QCOMPARE(view.scrollOffset(), double(dy));
}

void PreviewTest::hidingTheTextKeepsTheRowsAndRestoresTheColour() {
    BookConfig config = longSheet();
    config.textColorHex = QStringLiteral("2255AA");
    config.textColorAlpha = 0.6;
    ContentPreviewView view;
    QVERIFY(showAt(view, QSize(600, 400)));
    view.setBookConfig(config);
    view.refresh();
    const QImage shown = render(view);

    BookConfig empty = config;
    empty.text.clear();
    empty.subtextArray.clear();
    // A reference view with the same config but no text shows only the rows and rulings.
    ContentPreviewView rowsOnly;
    QVERIFY(showAt(rowsOnly, QSize(600, 400)));
    rowsOnly.setBookConfig(empty);
    rowsOnly.refresh();

    view.setTextHidden(true);
    // Hidden text must look exactly like no text, so hiding leaves the rows as they were.
    QCOMPARE(render(view), render(rowsOnly));
    // A refresh while hidden keeps it hidden.
    config.fontSize += 1;
    view.setBookConfig(config);
    view.refresh();
    QVERIFY(view.renderer()->isTextHidden());
    // The font size goes back to its first value so that the final render can be compared with
    // `shown`.
    config.fontSize -= 1;
    view.setBookConfig(config);
    view.refresh();
    view.setTextHidden(false);
    // Showing the text again restores its colour 2255AA at alpha 0.6 exactly as first painted.
    QCOMPARE(render(view), shown);
}

void PreviewTest::rowsReloadOnlyWhenTheyOrTheirHeightChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("reloads");
    // Changes to the text or its colour must not reload the rows, but changes to the ruling style,
    // the ruling colour or the row height must.
    QTest::newRow("same configuration") << "none" << false;
    QTest::newRow("text") << "text" << false;
    QTest::newRow("text colour") << "textColor" << false;
    QTest::newRow("ruling style") << "lineType" << true;
    QTest::newRow("ruling colour") << "lineColor" << true;
    QTest::newRow("row height") << "rowHeight" << true;
}

void PreviewTest::rowsReloadOnlyWhenTheyOrTheirHeightChange() {
    QFETCH(QString, change);
    QFETCH(bool, reloads);
    BookConfig config = longSheet();
    ContentPreviewView view;
    QVERIFY(showAt(view, QSize(600, 400)));
    view.setBookConfig(config);
    view.refresh();
    // This count is taken after the first refresh, so only the reload caused by the change below
    // is measured.
    const int before = view.rowReloadCount();
    const SheetRenderer* first = view.renderer();
    if (change == "text")
        config.text = QStringLiteral("Another text"), config.subtextArray = splitIntoCharacters(config.text);
    if (change == "textColor") config.textColorHex = QStringLiteral("00FF00");
    if (change == "lineType") config.lineType = LineType::sanxian;
    if (change == "lineColor") config.lineColorHex = QStringLiteral("0000FF");
    if (change == "rowHeight") config.rowHeight = 140;
    view.setBookConfig(config);
    view.refresh();
    // Exactly one reload, never more, is expected for each change that touches the rows.
    QCOMPARE(view.rowReloadCount() - before, reloads ? 1 : 0);
    // An unchanged configuration is not laid out again.
    if (change == "none") QCOMPARE(view.renderer(), first);
}

void PreviewTest::scrollsToTheEndOfATextPastTheLastRuledRow() {
    BookConfig config = BookConfig::makeDefault(false);
    config.fontSize = 12;
    config.keepLineBreaks = true;
    QString text;
    // With `keepLineBreaks` on, the 1100 short lines make more text lines than ruled rows, as the
    // check below confirms.
    for (int i = 0; i < 1100; ++i) text += QStringLiteral("line %1\n").arg(i);
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    ContentPreviewView view;
    QVERIFY(showAt(view, QSize(390, 500)));
    view.setBookConfig(config);
    view.refresh();
    const SheetRenderer& r = *view.renderer();
    QVERIFY(r.lineCount() > r.ruledRowCount());
    // 1e9 is far past the end, so the view clamps the scroll to its maximum.
    view.scrollToSheetY(1e9);
    // The view height of 500 added to the offset gives the bottom edge of what is shown.
    const double lastVisible = view.scrollOffset() + 500;
    QVERIFY(lastVisible > r.ruledRowTop(r.ruledRowCount()));
    // The scroll range reaches the end of the text, within one unit, not just the last ruled row.
    QVERIFY(qAbs(lastVisible - r.textContentHeight()) <= 1.0);
}

void PreviewTest::tapDragAndCtrlWheelAreTold() {
    ContentPreviewView view;
    QVERIFY(showAt(view, QSize(600, 400)));
    view.setBookConfig(longSheet());
    view.refresh();
    QSignalSpy taps(&view, &ContentPreviewView::tapped);
    QSignalSpy zooms(&view, &ContentPreviewView::zoomWheel);

    // A click with no movement counts as one tap.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(taps.size(), 1);

    // A drag scrolls and is no tap.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(100, 300));
    // The button is held in the `buttons` argument, so this move is a drag 100 pixels up, from y
    // 300 to y 200.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 200), view.viewport()->mapToGlobal(QPointF(100, 200)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(100, 200));
    QCOMPARE(taps.size(), 1);
    // The 100-pixel drag scrolls by 100 pixels, one to one.
    QCOMPARE(view.verticalScrollBar()->value(), 100);

    auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
        // The wheel delta is sent as a vertical angle delta at viewport point (50, 50).
        QWheelEvent event(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    // Ctrl+wheel emits `zoomWheel` with the raw delta, here 120, and does not scroll.
    wheel(Qt::ControlModifier, 120);
    QCOMPARE(zooms.size(), 1);
    QCOMPARE(zooms.first().first().toInt(), 120);
    QCOMPARE(view.verticalScrollBar()->value(), 100);
    // A plain wheel turn of -120 scrolls down without emitting a zoom signal.
    wheel(Qt::NoModifier, -120);
    QCOMPARE(zooms.size(), 1);
    QVERIFY(view.verticalScrollBar()->value() > 100);
}

COPYBOOK_UI_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
