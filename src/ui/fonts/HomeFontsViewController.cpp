/*
 * Builds the font library's home screen: a bar with the title and the search button, a tab bar
 * whose selection pages a container of card lists, and a continue button between the two. A tab's
 * list is made only when first asked for, then cached in childDic under its tab's title.
 * Recent-sheet preference changes and like-list changes both go through queueRefreshRecent, which
 * gathers them into one refreshRecent on the next event-loop pass. That pass updates the continue
 * button and a My collection list if one exists. layoutContent must run again whenever the button
 * shows or hides, since the container starts below it.
 */
#include "ui/fonts/HomeFontsViewController.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/platform/Preferences.h"
#include "core/stores/LikeManager.h"
#include "core/stores/RecentSheets.h"
#include "ui/fonts/ContinueSheetButton.h"
#include "ui/fonts/FontLibraryHeader.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/fonts/SearchLibraryViewController.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Icons.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"
#include "ui/widgets/PagedContainer.h"
#include "ui/widgets/SegmentedTitleBar.h"

#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>

namespace copybook::ui {

HomeFontsViewController::HomeFontsViewController(ScreenServices services, QList<HZFontSection> homeSections,
                                                 QList<HZFontSection> searchSections, FontOpener* opener,
                                                 QWidget* parent)
    : BaseViewController(parent),
      sections(std::move(homeSections)),
      m_services(services),
      m_searchSections(std::move(searchSections)),
      m_opener(opener) {
    // titles stays parallel to sections, so titles[i] is sections[i]'s title; listForIndex,
    // didSelect and refreshRecent all rely on this.
    for (const HZFontSection& s : sections) titles << s.title;

    m_navBar = new QWidget(this);
    titleLabel = new QLabel(qtTrId("app_name"), m_navBar);
    titleLabel->setFont(style::systemFont(36, QFont::Medium));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    searchButton = new QToolButton(m_navBar);
    searchButton->setIcon(Icons::icon(QStringLiteral("nav_search")));
    searchButton->setIconSize(QSize(26, 26));
    searchButton->setAutoRaise(true);
    searchButton->setCursor(Qt::PointingHandCursor);
    //: Accessible name of the search button
    searchButton->setAccessibleName(qtTrId("search"));
    searchButton->setToolTip(searchButton->accessibleName() + QStringLiteral(" (Ctrl+F)"));
    connect(searchButton, &QToolButton::clicked, this, &HomeFontsViewController::searchAction);

    segmentedView = new SegmentedTitleBar(m_navBar);
    segmentedView->setTitles(titles);
    connect(segmentedView, &SegmentedTitleBar::didSelect, this, &HomeFontsViewController::didSelect);

    // The container asks for pages through listForIndex, so a tab's list is made only when it is
    // first shown; showPage(0) makes the first one now.
    segmentedContainerView =
        new PagedContainer([this](int index) -> QWidget* { return listForIndex(index); }, this);
    segmentedContainerView->showPage(0);

    // Stays hidden until refreshRecent finds a last sheet whose font is still in the catalogue.
    continueButton = new ContinueSheetButton(this);
    continueButton->hide();
    connect(continueButton, &QAbstractButton::clicked, this, &HomeFontsViewController::continueLastSheet);
    // Tab reaches it after the tab titles, before the cards below it.
    if (!segmentedView->buttons().isEmpty()) setTabOrder(segmentedView->buttons().last(), continueButton);
    if (m_services.preferences)
        connect(m_services.preferences, &Preferences::changed, this, [this](const QString& key) {
            // Other preference keys are ignored.
            if (RecentSheets::isRecentKey(key)) queueRefreshRecent();
        });
    // A font liked or unliked anywhere (a search, the editor) joins or
    // leaves My collection.
    if (m_services.likedFonts)
        connect(m_services.likedFonts, &LikeManagerSignals::listChanged, this,
                &HomeFontsViewController::queueRefreshRecent);
    // Run once at once, so the button's state is known before the first layout.
    refreshRecent();

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, &HomeFontsViewController::searchAction);
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    nextTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextTab, &QShortcut::activated, this,
            [this] { selectTab((segmentedView->selectedIndex() + 1) % int(titles.size())); });
    auto* prevTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    prevTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(prevTab, &QShortcut::activated, this, [this] {
        // The tab count is added before the modulo because % keeps a negative sign in C++: from
        // index 0 with three tabs, (0 + 3 - 1) % 3 = 2, the last tab.
        selectTab((segmentedView->selectedIndex() + int(titles.size()) - 1) % int(titles.size()));
    });
}

ListCardViewController* HomeFontsViewController::listForIndex(int index) {
    if (index < 0 || index >= sections.size()) return nullptr;
    const QString title = titles[index];
    // A list is made at most once per title, so two sections with the same title would share one
    // list.
    if (ListCardViewController* existing = childDic.value(title)) return existing;
    auto* list = new ListCardViewController(m_services, sections[index].list);
    // The last tab gets the no-liked texts, but only when there is more than one tab; other lists
    // keep the default no-result texts.
    if (index == sections.size() - 1 && index != 0) {
        //: Shown when no font is liked yet
        //: How to like a font
        list->setEmptyTexts(qtTrId("no_liked"), qtTrId("no_liked_message"));
    }
    connect(list, &ListCardViewController::openRequested, this, [this, list](const HZFont& font) {
        // The list is passed so the opener knows which list the font came from.
        if (m_opener) m_opener->openFont(list, font);
    });
    childDic.insert(title, list);
    return list;
}

void HomeFontsViewController::selectTab(int index) { segmentedView->selectIndex(index); }

void HomeFontsViewController::didSelect(int index) {
    segmentedContainerView->showPage(index);
    // Nothing is refreshed when no list is stored under the tab's title. Each selection re-binds
    // the list, and its reload scrolls it back to the top.
    ListCardViewController* list = childDic.value(titles.value(index));
    if (!list) return;
    if (sections[index].isMyCollection())
        list->updateData(myCollectionFonts());
    else
        list->updateData(sections[index].list);
}

QList<HZFont> HomeFontsViewController::myCollectionFonts() const {
    // Without a like manager the liked part is empty.
    QList<HZFont> liked = m_services.likedFonts ? m_services.likedFonts->list() : QList<HZFont>{};
    // Without preferences or a catalogue, only the liked fonts are returned, with no recent ones.
    if (!m_services.preferences || !m_services.catalogue) return liked;
    return RecentSheets::recentFirst(RecentSheets(*m_services.preferences).recentFonts(), liked,
                                     m_services.catalogue->cache);
}

void HomeFontsViewController::queueRefreshRecent() {
    // The editor notes a sheet in several keys at once: one refresh for all.
    if (m_recentQueued) return;
    // The flag stays set until the zero timer fires, so any number of calls in one event pass give
    // a single refresh.
    m_recentQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before refreshing, so a change made during the refresh queues a new one.
        m_recentQueued = false;
        refreshRecent();
    });
}

void HomeFontsViewController::refreshRecent() {
    std::optional<RecentSheets::LastSheet> last;
    if (m_services.preferences) last = RecentSheets(*m_services.preferences).lastSheet();
    // Offered only while the catalogue still has the font, as it has it now.
    std::optional<HZFont> font;
    // Matched by name against the current cache; the catalogue's copy is shown, and if several
    // share the name, the last one wins.
    if (last && m_services.catalogue)
        for (const HZFont& f : std::as_const(m_services.catalogue->cache))
            if (f.name == last->font.name) font = f;
    if (font) continueButton->setSheet(*font, last->text);
    // isHidden rather than isVisible: isVisible is false whenever the screen itself is not shown.
    const bool wasVisible = !continueButton->isHidden();
    continueButton->setVisible(font.has_value());
    // Layout runs only when visibility flips, since the container's top moves by the button's
    // height plus 8.
    if (wasVisible != font.has_value()) layoutContent();
    // A shown My collection follows at once.
    int mine = -1;
    // mine stays -1 when no section is My collection; titles.value then returns a default string
    // instead of reading out of range.
    for (int i = 0; i < sections.size() && mine < 0; ++i)
        if (sections[i].isMyCollection()) mine = i;
    if (ListCardViewController* list = childDic.value(titles.value(mine)))
        if (mine != segmentedView->selectedIndex() || !list->isVisible())
            list->updateData(myCollectionFonts());
}

void HomeFontsViewController::continueLastSheet() {
    // The hidden check covers calls that do not come from a click; the font is the one
    // refreshRecent gave the button.
    if (continueButton->isHidden() || !m_opener) return;
    if (ListCardViewController* list = listForIndex(segmentedView->selectedIndex()))
        m_opener->openFont(list, continueButton->font());
}

// Each search makes a new screen with its own copy of the search sections; without a navigation
// stack nothing is pushed.
void HomeFontsViewController::searchAction() {
    auto* search = new SearchLibraryViewController(m_services, m_searchSections, m_opener);
    search->setHidesBottomBarWhenPushed(true);
    if (NavigationStack* stack = navigationStack()) stack->push(search, true);
}

void HomeFontsViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    layoutContent();
}

void HomeFontsViewController::layoutContent() {
    const int w = width();
    m_navBar->setGeometry(0, 0, w, FontLibraryHeader::kHeight);
    const int titleH = titleLabel->sizeHint().height();
    // The title leaves 60 pixels at the right for the search button.
    titleLabel->setGeometry(18, 20, qMax(0, w - 18 - 60), titleH);
    // The 32-pixel button is centred on the title's middle: at width 400 its x is 400 - 52 = 348.
    searchButton->setGeometry(w - 20 - 32, 20 + titleH / 2 - 16, 32, 32);
    segmentedView->setGeometry(FontLibraryHeader::tabsRect(w));
    segmentedView->setSideMargin(
        FontLibraryHeader::tabsMargin(w, m_services.device && m_services.device->isPad()));
    int top = FontLibraryHeader::kHeight;
    if (!continueButton->isHidden()) {
        // Lined up with the cards' left edge, no wider than a card reads well.
        continueButton->setGeometry(20, top + 4, qMin(w - 40, 560), ContinueSheetButton::kHeight);
        top += ContinueSheetButton::kHeight + 8;
    }
    // The container takes the rest, clamped to zero in a window shorter than the header.
    segmentedContainerView->setGeometry(0, top, w, qMax(0, height() - top));
}

}  // namespace copybook::ui
