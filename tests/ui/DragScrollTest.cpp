#include "PointerInput.h"
#include "UiTestMain.h"

#include "ui/editor/DetailTabbar.h"
#include "ui/editor/DetailTabbarCell.h"
#include "ui/panels/ColorListViewController.h"
#include "ui/panels/ColorPopupChildViewController.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/ColorSwatchesView.h"
#include "ui/panels/LineTypeCollectionViewCell.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/widgets/FrameTicker.h"
#include "ui/widgets/ViewportScroller.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace copybook;
using namespace copybook::ui;
using test::sendMouseAt;

namespace {

// A scroll area of the app as the user meets it, with one thing inside that
// a tap selects.
struct Scrolling {
    std::unique_ptr<QWidget> owner;
    QAbstractScrollArea* area = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    QWidget* target = nullptr;  // takes the press
    QPointF at;                 // where on the screen the finger goes down
    std::unique_ptr<QSignalSpy> taps;

    QScrollBar* bar() const {
        return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    }
    ViewportScroller* scroller() const { return area->findChild<ViewportScroller*>(); }
    // A point `d` further along the scrolling axis.
    QPointF along(double d) const {
        return at + (orientation == Qt::Horizontal ? QPointF(d, 0) : QPointF(0, d));
    }
    // A finger travel the content can follow from where it is now: the
    // content moves the other way, so a bar at its start needs a leftward
    // (upward) finger.
    double room(double d) const { return bar()->value() - bar()->minimum() >= d ? d : -d; }
};

PanelEnvironment phone() { return {false, QSize(390, 844), nullptr}; }

// The visible middle of `w`'s part inside the viewport, on the screen.
QPointF visibleMiddle(QAbstractScrollArea* area, QWidget* w) {
    const QRect shown = QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()) & area->viewport()->rect();
    return area->viewport()->mapToGlobal(QPointF(shown.center()));
}

bool isWhollyShown(QAbstractScrollArea* area, QWidget* w) {
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

std::unique_ptr<Scrolling> make(const QString& which) {
    auto s = std::make_unique<Scrolling>();
    if (which == QLatin1String("tab bar")) {
        auto* bar = new DetailTabbar;
        s->owner.reset(bar);
        bar->resize(390, 68);
        bar->applyLayout(DetailTabbarLayout::compute(QSizeF(390, 844), 0, false, int(bar->data().size())));
        bar->show();
        s->area = bar->findChild<QScrollArea*>();
        s->target = bar->cells().at(2);
        s->taps = std::make_unique<QSignalSpy>(bar->cells().at(2), &QAbstractButton::clicked);
    } else if (which == QLatin1String("ruling list")) {
        auto* panel = new LineTypeViewController(LineType::xuxiangezi, phone());
        s->owner.reset(panel);
        panel->resize(390, 300);
        panel->show();
        s->area = panel->collectionView();
        s->orientation = Qt::Vertical;
        if (!QTest::qWaitFor([&] { return s->bar()->value() == panel->targetScrollOffset(); }))
            return nullptr;
        for (LineTypeCollectionViewCell* cell : panel->cells())
            if (!cell->isChecked() && isWhollyShown(s->area, cell)) s->target = cell;
        s->taps = std::make_unique<QSignalSpy>(panel, &LineTypeViewController::onTapType);
    } else {
        auto* panel = new ColorPopupContainerViewController(
            QStringLiteral("000000"), 1.0, QStringLiteral("ff0000"), QStringLiteral("ffffff"), phone());
        s->owner.reset(panel);
        panel->resize(390, 300);
        panel->show();
        ColorListViewController* strip = panel->page(0)->colorListVc();
        s->area = strip->collectionView();
        if (!QTest::qWaitFor([&] { return s->bar()->value() == strip->targetScrollOffset(); }))
            return nullptr;
        auto* swatches = strip->collectionView()->findChild<ColorSwatchesView*>();
        s->target = swatches;
        s->taps = std::make_unique<QSignalSpy>(swatches, &ColorSwatchesView::swatchClicked);
    }
    if (!s->area || !s->target || !s->scroller() || s->bar()->maximum() <= s->bar()->minimum())
        return nullptr;
    s->at = visibleMiddle(s->area, s->target);
    return s;
}

// Drags the finger `d` points along the axis in six moves 10 ms apart from
// `t`, then holds it still before lifting it, so nothing glides.
void drag(Scrolling& s, double d, quint64 t) {
    sendMouseAt(s.target, QEvent::MouseButtonPress, s.at, t);
    for (int i = 1; i <= 6; ++i) sendMouseAt(s.target, QEvent::MouseMove, s.along(d * i / 6), t += 10);
    t += 150;
    sendMouseAt(s.target, QEvent::MouseMove, s.along(d), t);
    sendMouseAt(s.target, QEvent::MouseButtonRelease, s.along(d), t);
}

// A flick of `d` points in 24 ms, lifted while moving.
void flick(Scrolling& s, double d, quint64 t) {
    sendMouseAt(s.target, QEvent::MouseButtonPress, s.at, t);
    for (int i = 1; i <= 3; ++i) sendMouseAt(s.target, QEvent::MouseMove, s.along(d * i / 3), t += 8);
    sendMouseAt(s.target, QEvent::MouseButtonRelease, s.along(d), t);
}

void addAreas() {
    QTest::addColumn<QString>("which");
    QTest::newRow("tab bar") << QStringLiteral("tab bar");
    QTest::newRow("ruling list") << QStringLiteral("ruling list");
    QTest::newRow("colour strip") << QStringLiteral("colour strip");
}

}  // namespace

class DragScrollTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTapSelectsAtOnce_data() { addAreas(); }
    void aTapSelectsAtOnce() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        const int before = s->bar()->value();
        sendMouseAt(s->target, QEvent::MouseButtonPress, s->at, 1000);
        QCOMPARE(s->taps->size(), 0);  // held until it is known not to be a drag
        sendMouseAt(s->target, QEvent::MouseButtonRelease, s->at, 1080);
        QCOMPARE(s->taps->size(), 1);
        QVERIFY(!s->scroller()->isGliding());
        if (which == QLatin1String("tab bar")) QCOMPARE(s->bar()->value(), before);
    }

    void aDragPansAndSelectsNothing_data() { addAreas(); }
    void aDragPansAndSelectsNothing() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        const int before = s->bar()->value();
        const double d = s->room(60);
        drag(*s, d, 1000);
        // The content followed the finger point for point and stays there.
        QCOMPARE(s->bar()->value(), before - int(d));
        QVERIFY(!s->scroller()->isGliding());
        QVERIFY(!s->scroller()->isDragging());
        QCOMPARE(s->taps->size(), 0);
    }

    void aFlickGlidesOnThenRests_data() { addAreas(); }
    void aFlickGlidesOnThenRests() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        // One 60 Hz frame per tick, however late the timer fires.
        qint64 clock = 0;
        s->scroller()->frameTicker()->setClock([&] { return clock += 16'666'667; });
        const int before = s->bar()->value();
        const double d = s->room(30);
        flick(*s, d, 1000);
        QCOMPARE(s->bar()->value(), before - int(d));
        QVERIFY(s->scroller()->isGliding());
        QVERIFY(QTest::qWaitFor([&] { return !s->scroller()->isGliding(); }, 5000));
        const int glided = s->bar()->value() - before;
        // 1250 points a second glides several hundred points on, or to the end.
        const int end = d > 0 ? s->bar()->minimum() : s->bar()->maximum();
        QVERIFY2(std::abs(glided) > 60 || s->bar()->value() == end, qPrintable(QString::number(glided)));
        QVERIFY((glided < 0) == (d > 0));
        QCOMPARE(s->taps->size(), 0);
    }

    void aPressStopsAGlideAndSelectsNothing_data() { addAreas(); }
    void aPressStopsAGlideAndSelectsNothing() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        qint64 clock = 0;
        s->scroller()->frameTicker()->setClock([&] { return clock += 16'666'667; });
        flick(*s, s->room(30), 1000);
        QVERIFY(s->scroller()->isGliding());
        const QPointF at = s->at;
        QWidget* viewport = s->area->viewport();
        QWidget* under = viewport->childAt(viewport->mapFromGlobal(at).toPoint());
        if (!under) under = viewport;
        sendMouseAt(under, QEvent::MouseButtonPress, at, 1100);
        QVERIFY(!s->scroller()->isGliding());
        const int caught = s->bar()->value();
        sendMouseAt(under, QEvent::MouseButtonRelease, at, 1180);
        QCOMPARE(s->bar()->value(), caught);
        QCOMPARE(s->taps->size(), 0);
    }

    // Up and down across the tab bar is not a scroll of it: the tab takes
    // the press, and the strip stays.
    void aDragAcrossGoesToWhatWasPressed() {
        auto s = make(QStringLiteral("tab bar"));
        QVERIFY(s);
        auto* tab = qobject_cast<DetailTabbarCell*>(s->target);
        QVERIFY(tab);
        const int before = s->bar()->value();
        sendMouseAt(tab, QEvent::MouseButtonPress, s->at, 1000);
        QVERIFY(!tab->isDown());
        sendMouseAt(tab, QEvent::MouseMove, s->at + QPointF(2, 12), 1010);
        QVERIFY(tab->isDown());
        QCOMPARE(s->bar()->value(), before);
        sendMouseAt(tab, QEvent::MouseMove, s->at + QPointF(2, 4), 1020);
        sendMouseAt(tab, QEvent::MouseButtonRelease, s->at + QPointF(2, 4), 1030);
        QCOMPARE(s->taps->size(), 1);
        QCOMPARE(s->bar()->value(), before);
    }
};

COPYBOOK_UI_TEST_MAIN(DragScrollTest)
#include "DragScrollTest.moc"
