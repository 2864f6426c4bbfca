/*
 * Checks how ViewportScroller shares pointer input with what lies under it, across every
 * scrollable screen of the app. A quick tap still selects, a drag pans the content point for point
 * and selects nothing, a flick glides on until it rests, a press during a glide only stops it, and
 * where nothing scrolls a press reaches its button at once. make() builds one named screen into a
 * Scrolling record holding the screen's owner, its scroll area and axis, the widget to press, the
 * global press point and a QSignalSpy on the signal that means a tap. Events go through
 * sendMouseAt with explicit millisecond timestamps, so speeds follow from the numbers here, and
 * the glide tests also replace the frame ticker's clock.
 */
#include "PointerInput.h"
#include "PracticeFixture.h"
#include "UiTestMain.h"

#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "ui/drafts/PencilDraftCell.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/editor/DetailTabbar.h"
#include "ui/editor/DetailTabbarCell.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/panels/ColorListViewController.h"
#include "ui/panels/ColorPopupChildViewController.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/ColorSwatchesView.h"
#include "ui/panels/LineTypeCollectionViewCell.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/panels/WorksheetViewController.h"
#include "ui/settings/AboutViewController.h"
#include "ui/settings/DocumentViewController.h"
#include "ui/settings/PreferencesViewController.h"
#include "ui/settings/SettingsListViewController.h"
#include "ui/settings/SettingsRowButton.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/UiSettings.h"
#include "ui/texts/ContentDetailViewController.h"
#include "ui/texts/ContentListController.h"
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/FrameTicker.h"
#include "ui/widgets/ViewportScroller.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

using namespace copybook;
using namespace copybook::ui;
using test::sendMouseAt;

namespace {

// A scroll area of the app as the user meets it, with one thing inside that
// a tap selects.
struct Scrolling {
    // What the screen was made with (its stores, its services), kept until
    // after the screen is gone.
    std::shared_ptr<void> world;
    // Members are destroyed in reverse order of declaration. The spy therefore goes before the
    // widget it watches, and owner goes before world, which the screen may still point into.
    std::unique_ptr<QWidget> owner;
    // The area is not owned here. It lives inside owner or inside world's window.
    QAbstractScrollArea* area = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    QWidget* target = nullptr;  // takes the press
    QPointF at;                 // where on the screen the finger goes down
    std::unique_ptr<QSignalSpy> taps;

    // Picks the bar along the scrolling axis; the rest of the test reads and compares only this
    // one.
    QScrollBar* bar() const {
        return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    }
    // The scroller is looked up as a child of the area, and make() rejects a screen that has none.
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

// A phone-sized environment, 390 by 844, used by the editor panels built below.
PanelEnvironment phone() { return {false, QSize(390, 844), nullptr}; }

// The visible middle of `w`'s part inside the viewport, on the screen.
QPointF visibleMiddle(QAbstractScrollArea* area, QWidget* w) {
    // The widget's rectangle in viewport coordinates, clipped to the viewport, so a half-hidden
    // widget is pressed in the part that shows.
    const QRect shown = QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()) & area->viewport()->rect();
    return area->viewport()->mapToGlobal(QPointF(shown.center()));
}

bool isPartlyShown(QAbstractScrollArea* area, QWidget* w) {
    return area->viewport()->rect().intersects(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

bool isWhollyShown(QAbstractScrollArea* area, QWidget* w) {
    return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

HZFont fontNamed(int i) {
    HZFont f;
    f.name = QStringLiteral("F%1").arg(i);
    // One bundled sample for all: read once, drawn on every card.
    f.systemName = QStringLiteral("Andika-Regular");
    return f;
}

PencilDraft draftNamed(int i) {
    PencilDraft d;
    d.title = QString::number(i);
    // Increasing times keep each draft's timestamp, and so its drawing name, distinct. Each draft
    // always has a book, so a tap on its card asks for it to open.
    const double t = 1765765700.5 + i;
    d.timestamp = t;
    d.fileName = PencilDraft::drawingFileName(t);
    d.book = BookConfig{};
    return d;
}

// Opens nothing: the test sees the link through the browser's signal.
class NoDesktop : public DesktopServices {
public:
    // Reports success without doing anything, so the link test depends only on the browser's
    // anchorClicked signal.
    bool openUrl(const QUrl&) override { return true; }
};

// A screen and its scroll area, `target` inside it; false when the screen
// is not as the test needs it.
bool makeEditorAndPanels(Scrolling& s, const QString& which) {
    if (which == QLatin1String("tab bar")) {
        auto* bar = new DetailTabbar;
        s.owner.reset(bar);
        bar->resize(390, 68);
        // Laid out for a 390 by 844 phone with the bar's own cell count. The area scrolls
        // horizontally, the Scrolling default.
        bar->applyLayout(DetailTabbarLayout::compute(QSizeF(390, 844), 0, false, int(bar->data().size())));
        bar->show();
        s.area = bar->findChild<QScrollArea*>();
        s.target = bar->cells().at(2);
        s.taps = std::make_unique<QSignalSpy>(bar->cells().at(2), &QAbstractButton::clicked);
    } else if (which == QLatin1String("ruling list")) {
        auto* panel = new LineTypeViewController(LineType::xuxiangezi, phone());
        s.owner.reset(panel);
        panel->resize(390, 300);
        panel->show();
        s.area = panel->collectionView();
        s.orientation = Qt::Vertical;
        // The panel scrolls itself to its target offset first. Until that motion ends, the value
        // checks in the tests would see it.
        if (!QTest::qWaitFor([&] { return s.bar()->value() == panel->targetScrollOffset(); })) return false;
        // The loop keeps the last cell that is wholly shown and not checked, so a tap on it
        // changes the choice. If no cell qualifies, target stays null and make() gives up.
        for (LineTypeCollectionViewCell* cell : panel->cells())
            if (!cell->isChecked() && isWhollyShown(s.area, cell)) s.target = cell;
        s.taps = std::make_unique<QSignalSpy>(panel, &LineTypeViewController::onTapType);
    } else if (which == QLatin1String("colour strip")) {
        auto* panel = new ColorPopupContainerViewController(
            QStringLiteral("000000"), 1.0, QStringLiteral("ff0000"), QStringLiteral("ffffff"), phone());
        s.owner.reset(panel);
        panel->resize(390, 300);
        panel->show();
        ColorListViewController* strip = panel->page(0)->colorListVc();
        // The colour strip is horizontal, so the default orientation stands.
        s.area = strip->collectionView();
        if (!QTest::qWaitFor([&] { return s.bar()->value() == strip->targetScrollOffset(); })) return false;
        auto* swatches = strip->collectionView()->findChild<ColorSwatchesView*>();
        s.target = swatches;
        s.taps = std::make_unique<QSignalSpy>(swatches, &ColorSwatchesView::swatchClicked);
    } else if (which == QLatin1String("worksheet option")) {
        auto* panel = new WorksheetViewController(Worksheet{}, phone());
        s.owner.reset(panel);
        panel->resize(390, 200);
        panel->show();
        s.area = panel->findChild<QScrollArea*>(QStringLiteral("worksheetScroll"));
        s.orientation = Qt::Vertical;
        // The button with id 1 in the fill group is the target, and the group's idClicked signal
        // counts as the tap.
        s.target = panel->fillGroup()->button(1);
        s.taps = std::make_unique<QSignalSpy>(panel->fillGroup(), &QButtonGroup::idClicked);
    } else {
        return false;
    }
    return true;
}

// Eight fonts, more than the first screenful the list binds at once.
bool makeFontList(Scrolling& s, const QString& which) {
    QList<HZFont> fonts;
    for (int i = 0; i < 8; ++i) fonts << fontNamed(i);
    auto* list = new ListCardViewController(ScreenServices{}, fonts);
    s.owner.reset(list);
    list->resize(600, 700);
    // Counted before show(), so it is the number of cards that exist before any frame has painted.
    const qsizetype boundAtFirst = list->findChildren<HZFontCellTableViewCell*>().size();
    list->show();
    s.area = list->scrollArea();
    s.orientation = Qt::Vertical;
    // The rest are bound once the first card has painted.
    if (!QTest::qWaitFor(
            [&] { return list->findChildren<HZFontCellTableViewCell*>().size() == fonts.size(); }))
        return false;
    const QList<HZFontCellTableViewCell*> cards = list->cells();
    if (which == QLatin1String("font card")) {
        s.target = cards[0];
        s.taps = std::make_unique<QSignalSpy>(list, &ListCardViewController::openRequested);
    } else if (which == QLatin1String("like button")) {
        s.target = cards[0]->likeButton;
        s.taps = std::make_unique<QSignalSpy>(cards[0], &HZFontCellTableViewCell::likeTapped);
    } else if (boundAtFirst < 7) {
        // A card made after the first frame, brought into view.
        s.target = cards[6];
        s.taps = std::make_unique<QSignalSpy>(list, &ListCardViewController::openRequested);
    }
    return true;
}

bool makeDraftList(Scrolling& s, const QString& which) {
    auto world = std::make_shared<PracticeWorld>(QSize(390, 844));
    s.world = world;
    for (int i = 0; i < 12; ++i) world->core->drafts().addDraft(draftNamed(i));
    // The list is a child of the world's window, so owner stays empty and s.world keeps both
    // alive.
    auto* list = new PencilDraftListViewController(world->services, &world->window);
    list->setGeometry(world->window.rect());
    list->show();
    s.area = list->collectionView;
    s.orientation = Qt::Vertical;
    // The draft cards must be bound right after show(). If none are, make() gives up.
    if (list->cells().isEmpty()) return false;
    PencilDraftCell* card = list->cells().first();
    if (which == QLatin1String("draft card")) {
        s.target = card;
        s.taps = std::make_unique<QSignalSpy>(list, &PencilDraftListViewController::openDraftRequested);
    } else {
        s.target = card->moreButton;
        s.taps = std::make_unique<QSignalSpy>(card, &PencilDraftCell::moreTapped);
    }
    return true;
}

bool makeTexts(Scrolling& s, const QString& which) {
    s.orientation = Qt::Vertical;
    if (which == QLatin1String("text lines")) {
        Content text;
        text.title = QStringLiteral("Counting");
        for (int i = 0; i < 30; ++i) text.content += QStringLiteral("Line %1 of the rhyme,\n").arg(i);
        auto* detail = new ContentDetailViewController(text);
        s.owner.reset(detail);
        detail->resize(390, 500);
        detail->show();
        QListWidget* lines = detail->tableView;
        s.area = lines;
        s.target = lines->viewport();
        // The lines view's own viewport takes the press, at the centre of its third row, and
        // itemClicked counts as the tap.
        s.at = lines->viewport()->mapToGlobal(QPointF(lines->visualItemRect(lines->item(2)).center()));
        s.taps = std::make_unique<QSignalSpy>(lines, &QListWidget::itemClicked);
        return true;
    }
    auto* list = new ContentListController({}, ContentType::poesy);
    s.owner.reset(list);
    list->resize(390, 600);
    list->show();
    QList<Content> texts;
    for (int i = 0; i < 8; ++i) {
        Content c;
        c.title = QStringLiteral("Text %1").arg(i);
        c.content = c.title + QStringLiteral(" words");
        texts << c;
    }
    // The texts arrive after show(), and the scroll area and cells are read only afterwards.
    list->updateData(texts);
    s.area = list->findChild<QScrollArea*>();
    ContentTableViewCell* card = list->cells().first();
    if (which == QLatin1String("text card")) {
        s.target = card;
        s.taps = std::make_unique<QSignalSpy>(list, &ContentListController::contentTapped);
    } else {
        s.target = card->detailButton;
        s.taps = std::make_unique<QSignalSpy>(list, &ContentListController::detailRequested);
    }
    return true;
}

// A long page of text with a link at its top.
QString longPageWithALink() {
    QString html = QStringLiteral("<p>See <a href=\"https://example.org/copy\">the hosted copy</a>.</p>");
    for (int i = 0; i < 40; ++i) html += QStringLiteral("<p>Paragraph %1 of the page.</p>").arg(i);
    return html;
}

// The middle of the link's text, on the screen.
QPointF linkMiddle(QTextBrowser* browser) {
    // Walks each block's fragments to the first anchor and puts a cursor halfway through its
    // characters. The centre of that cursor's rectangle is the point.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) {
                QTextCursor cursor(browser->document());
                cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
                return browser->viewport()->mapToGlobal(QPointF(browser->cursorRect(cursor).center()));
            }
    // A null point makes make() fall back to the viewport's visible middle.
    return {};
}

bool makeSettings(Scrolling& s, const QString& which) {
    s.orientation = Qt::Vertical;
    if (which == QLatin1String("settings row")) {
        auto settings = std::make_shared<UiSettings>();
        s.world = settings;
        ScreenServices services;
        services.settings = settings.get();
        auto* page = new SettingsListViewController(services, QStringLiteral("en"));
        s.owner.reset(page);
        page->resize(390, 400);
        page->show();
        s.area = page->findChild<QScrollArea*>();
        // Rating asks for a rater, which this screen has not: the tap does nothing more.
        SettingsRowButton* row = page->rowButton(Settings::rateUs);
        s.target = row;
        s.taps = std::make_unique<QSignalSpy>(row, &SettingsRowButton::clicked);
    } else if (which == QLatin1String("preferences button")) {
        // paths is declared before settings, so it is constructed first, and settings is built
        // from it.
        struct Files {
            AppPaths paths;  // the test's home
            AppSettings settings{paths};
        };
        auto files = std::make_shared<Files>();
        s.world = files;
        ScreenServices services;
        services.paths = &files->paths;
        services.appSettings = &files->settings;
        auto* page = new PreferencesViewController(services);
        s.owner.reset(page);
        page->resize(390, 500);
        page->show();
        s.area = page->findChild<QScrollArea*>();
        s.target = page->saveServerButton;
        s.taps = std::make_unique<QSignalSpy>(page->saveServerButton, &QPushButton::clicked);
    } else if (which == QLatin1String("document link")) {
        // Kept in s.world, which outlives the page that is given it by reference.
        auto desktop = std::make_shared<NoDesktop>();
        s.world = desktop;
        auto* page =
            new DocumentViewController(DocumentViewController::Document::privacy, QStringLiteral("en"),
                                       QString(), QStringLiteral("/home"), *desktop);
        s.owner.reset(page);
        page->resize(390, 500);
        // The page's own text is replaced with a long page before it is shown, so it has both a
        // range and a link.
        page->browser()->setHtml(longPageWithALink());
        page->show();
        s.area = page->browser();
        s.target = page->browser()->viewport();
        s.at = linkMiddle(page->browser());
        s.taps = std::make_unique<QSignalSpy>(page->browser(), &QTextBrowser::anchorClicked);
    } else {
        auto* page = new AboutViewController;
        s.owner.reset(page);
        page->resize(390, 500);
        page->show();
        s.area = page->browser();
        s.target = page->browser()->viewport();
        // A tap puts the text cursor where it lands.
        s.taps = std::make_unique<QSignalSpy>(page->browser(), &QTextEdit::cursorPositionChanged);
    }
    return true;
}

std::unique_ptr<Scrolling> make(const QString& which) {
    auto s = std::make_unique<Scrolling>();
    bool made = false;
    // The name picks a builder. Names starting with "text" come first, then any with "font" (the
    // late font card too) or the like button, then drafts, then the settings pages (the about page
    // by "about"). Everything else goes to the editor panels, which reject names they do not know.
    if (which.startsWith(QLatin1String("text")))
        made = makeTexts(*s, which);
    else if (which.contains(QLatin1String("font")) || which == QLatin1String("like button"))
        made = makeFontList(*s, which);
    else if (which.startsWith(QLatin1String("draft")))
        made = makeDraftList(*s, which);
    else if (which.contains(QLatin1String("settings")) || which.contains(QLatin1String("preferences")) ||
             which.contains(QLatin1String("document")) || which.contains(QLatin1String("about")))
        made = makeSettings(*s, which);
    else
        made = makeEditorAndPanels(*s, which);
    // Any builder failure, a missing area or target, or no scroller turns into a null result,
    // which the tests check with QVERIFY.
    if (!made || !s->area || !s->target || !s->scroller()) return nullptr;
    // A content laid out on the next turn of the event loop has its range then.
    if (!QTest::qWaitFor([&] { return s->bar()->maximum() > s->bar()->minimum(); })) return nullptr;
    // Only a QScrollArea can bring a child widget into view. A target not even partly shown is
    // scrolled to with zero margins and must then be wholly visible.
    if (auto* scroll = qobject_cast<QScrollArea*>(s->area); scroll && !isPartlyShown(scroll, s->target)) {
        scroll->ensureWidgetVisible(s->target, 0, 0);
        if (!isWhollyShown(scroll, s->target)) return nullptr;
    }
    // A point the builder chose (text lines, document link) is kept; otherwise the target's
    // visible middle is used.
    if (s->at.isNull()) s->at = visibleMiddle(s->area, s->target);
    // The press must land inside the viewport, where the scroller receives it.
    if (!s->area->viewport()->rect().contains(s->area->viewport()->mapFromGlobal(s->at).toPoint()))
        return nullptr;
    return s;
}

// Drags the finger `d` points along the axis in six moves 10 ms apart from
// `t`, then holds it still before lifting it, so nothing glides.
void drag(Scrolling& s, double d, quint64 t) {
    // Timeline from t = 1000: press at 1000, six moves at 1010 to 1060 each adding a sixth of d,
    // then a still move at 1210 and the release at the same instant. The 150 ms hold leaves no
    // speed to glide with.
    sendMouseAt(s.target, QEvent::MouseButtonPress, s.at, t);
    for (int i = 1; i <= 6; ++i) sendMouseAt(s.target, QEvent::MouseMove, s.along(d * i / 6), t += 10);
    t += 150;
    sendMouseAt(s.target, QEvent::MouseMove, s.along(d), t);
    sendMouseAt(s.target, QEvent::MouseButtonRelease, s.along(d), t);
}

// A flick of `d` points in 24 ms, lifted while moving.
void flick(Scrolling& s, double d, quint64 t) {
    sendMouseAt(s.target, QEvent::MouseButtonPress, s.at, t);
    // Moves come at t + 8, 16 and 24, and the release comes with the last one. For d = 30 that is
    // 30 points in 24 ms, the 1250 points a second the glide test mentions.
    for (int i = 1; i <= 3; ++i) sendMouseAt(s.target, QEvent::MouseMove, s.along(d * i / 3), t += 8);
    sendMouseAt(s.target, QEvent::MouseButtonRelease, s.along(d), t);
}

// The sixteen screens that every general test runs over. The seventh row's data, "late font card",
// differs from its tag.
void addAreas() {
    QTest::addColumn<QString>("which");
    QTest::newRow("tab bar") << QStringLiteral("tab bar");
    QTest::newRow("ruling list") << QStringLiteral("ruling list");
    QTest::newRow("colour strip") << QStringLiteral("colour strip");
    QTest::newRow("worksheet option") << QStringLiteral("worksheet option");
    QTest::newRow("font card") << QStringLiteral("font card");
    QTest::newRow("like button") << QStringLiteral("like button");
    QTest::newRow("font card bound after the first frame") << QStringLiteral("late font card");
    QTest::newRow("draft card") << QStringLiteral("draft card");
    QTest::newRow("draft more button") << QStringLiteral("draft more button");
    QTest::newRow("text card") << QStringLiteral("text card");
    QTest::newRow("text detail button") << QStringLiteral("text detail button");
    QTest::newRow("text lines") << QStringLiteral("text lines");
    QTest::newRow("settings row") << QStringLiteral("settings row");
    QTest::newRow("preferences button") << QStringLiteral("preferences button");
    QTest::newRow("document link") << QStringLiteral("document link");
    QTest::newRow("about page") << QStringLiteral("about page");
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
        // Released 80 ms later at the same point, so with no movement the held press goes through
        // as one tap.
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
        // Sixty points in whichever direction the content can follow from its current position.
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
        // 16'666'667 ns is a sixtieth of a second, and each read of the clock advances it by that
        // much.
        s->scroller()->frameTicker()->setClock([&] { return clock += 16'666'667; });
        const int before = s->bar()->value();
        const double d = s->room(30);
        flick(*s, d, 1000);
        // At release the content already sits d back, as after a drag. The glide then adds to
        // that.
        QCOMPARE(s->bar()->value(), before - int(d));
        QVERIFY(s->scroller()->isGliding());
        // The glide may take up to five seconds to come to rest.
        QVERIFY(QTest::qWaitFor([&] { return !s->scroller()->isGliding(); }, 5000));
        const int glided = s->bar()->value() - before;
        // 1250 points a second glides several hundred points on, or to the end.
        const int end = d > 0 ? s->bar()->minimum() : s->bar()->maximum();
        QVERIFY2(std::abs(glided) > 60 || s->bar()->value() == end, qPrintable(QString::number(glided)));
        // The glide carries on in the flick's direction: positive finger travel lowers the value.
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
        // The press goes to whatever widget lies under the point now that the content has moved,
        // or to the viewport when nothing is there.
        QWidget* under = viewport->childAt(viewport->mapFromGlobal(at).toPoint());
        if (!under) under = viewport;
        sendMouseAt(under, QEvent::MouseButtonPress, at, 1100);
        QVERIFY(!s->scroller()->isGliding());
        const int caught = s->bar()->value();
        sendMouseAt(under, QEvent::MouseButtonRelease, at, 1180);
        // After the release the value stays where the press caught it, so the glide did not
        // resume.
        QCOMPARE(s->bar()->value(), caught);
        QCOMPARE(s->taps->size(), 0);
    }

    // A page that fits scrolls nothing: a press is its button's at once, as
    // it would be outside a scroll area.
    void aPressWhereNothingScrollsGoesThroughAtOnce_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("worksheet option") << QStringLiteral("worksheet option");
        QTest::newRow("preferences button") << QStringLiteral("preferences button");
    }
    void aPressWhereNothingScrollsGoesThroughAtOnce() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        auto* button = qobject_cast<QAbstractButton*>(s->target);
        QVERIFY(button);
        // At 2000 points tall the whole page fits, so the bar's range closes to nothing.
        s->owner->resize(s->owner->width(), 2000);
        QVERIFY(QTest::qWaitFor([&] { return s->bar()->maximum() <= s->bar()->minimum(); }));
        // The layout changed, so the press point is worked out again.
        s->at = visibleMiddle(s->area, button);
        sendMouseAt(button, QEvent::MouseButtonPress, s->at, 1000);
        // The button is down as soon as it is pressed, with no hold, as it would be outside a
        // scroll area.
        QVERIFY(button->isDown());
        sendMouseAt(button, QEvent::MouseButtonRelease, s->at, 1080);
        QCOMPARE(s->taps->size(), 1);
    }

    // Across a list the card under the finger takes the press and the
    // moves, and a drag that ends on it is still no tap.
    void aDragAcrossACardOpensNothing_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("font card") << QStringLiteral("font card");
        QTest::newRow("draft card") << QStringLiteral("draft card");
        QTest::newRow("text card") << QStringLiteral("text card");
        QTest::newRow("settings row") << QStringLiteral("settings row");
    }
    void aDragAcrossACardOpensNothing() {
        QFETCH(QString, which);
        auto s = make(which);
        QVERIFY(s);
        const int before = s->bar()->value();
        sendMouseAt(s->target, QEvent::MouseButtonPress, s->at, 1000);
        // Four 8-point moves across the axis of these vertical lists, with 1 point along it, make
        // 32 points in 40 ms. The release lands 32 points from the press, far enough to be a drag
        // and not a tap.
        for (int i = 1; i <= 4; ++i)
            sendMouseAt(s->target, QEvent::MouseMove, s->at + QPointF(8 * i, 1), 1000 + 10 * i);
        sendMouseAt(s->target, QEvent::MouseButtonRelease, s->at + QPointF(32, 1), 1050);
        QCOMPARE(s->taps->size(), 0);
        QCOMPARE(s->bar()->value(), before);
        // The card is no worse for it: the next tap opens it.
        sendMouseAt(s->target, QEvent::MouseButtonPress, s->at, 2000);
        sendMouseAt(s->target, QEvent::MouseButtonRelease, s->at, 2080);
        QCOMPARE(s->taps->size(), 1);
    }

    // Up and down across the tab bar is not a scroll of it: the tab takes
    // the press, and the strip stays.
    void aDragAcrossGoesToWhatWasPressed() {
        auto s = make(QStringLiteral("tab bar"));
        QVERIFY(s);
        auto* tab = qobject_cast<DetailTabbarCell*>(s->target);
        QVERIFY(tab);
        const int before = s->bar()->value();
        // Right after the press the tab is not yet down, because the scroller holds the press.
        sendMouseAt(tab, QEvent::MouseButtonPress, s->at, 1000);
        QVERIFY(!tab->isDown());
        // A move 12 points across the horizontal strip and only 2 along it hands the press to the
        // tab, which then shows as down, and the strip keeps its value.
        sendMouseAt(tab, QEvent::MouseMove, s->at + QPointF(2, 12), 1010);
        QVERIFY(tab->isDown());
        QCOMPARE(s->bar()->value(), before);
        sendMouseAt(tab, QEvent::MouseMove, s->at + QPointF(2, 4), 1020);
        // The release, 4 points below the press and 2 to the right, counts as one click on the
        // tab.
        sendMouseAt(tab, QEvent::MouseButtonRelease, s->at + QPointF(2, 4), 1030);
        QCOMPARE(s->taps->size(), 1);
        QCOMPARE(s->bar()->value(), before);
    }
};

// The moc include supplies the Q_OBJECT code for a class defined in this .cpp file.
COPYBOOK_UI_TEST_MAIN(DragScrollTest)
#include "DragScrollTest.moc"
