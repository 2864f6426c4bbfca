/*
 * Builds the search screen pushed from the home: a back button, a search field and tabs over font
 * card lists. Every committed text change, and every tab change, filters the selected tab's full
 * section through the catalogue's searchFonts and hands the result to that tab's list, which
 * re-binds its cards. Lists are made only when first shown and cached in childDic under their
 * tab's title. Tabs that are not selected are not filtered until they are selected.
 */
#include "ui/fonts/SearchLibraryViewController.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "ui/fonts/FontLibraryHeader.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Icons.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"
#include "ui/widgets/PagedContainer.h"
#include "ui/widgets/SegmentedTitleBar.h"

#include <QResizeEvent>
#include <QTimer>

namespace copybook::ui {

SearchLibraryViewController::SearchLibraryViewController(ScreenServices services,
                                                         QList<HZFontSection> searchSections,
                                                         FontOpener* opener, QWidget* parent)
    : BaseViewController(parent),
      sections(std::move(searchSections)),
      m_services(services),
      m_opener(opener) {
    // titles stays parallel to sections; selectedList and textFieldValueChanged index both by the
    // same tab index.
    for (const HZFontSection& s : sections) titles << s.title;
    m_navBar = new QWidget(this);

    backButton = new QToolButton(m_navBar);
    backButton->setIcon(Icons::icon(QStringLiteral("arrowleft2")));
    backButton->setIconSize(QSize(26, 26));
    backButton->setAutoRaise(true);
    backButton->setCursor(Qt::PointingHandCursor);
    //: Accessible name of a back button
    backButton->setAccessibleName(qtTrId("back"));
    connect(backButton, &QToolButton::clicked, this, &SearchLibraryViewController::backAction);

    textField = new QLineEdit(m_navBar);
    //: Placeholder of the font search field
    textField->setPlaceholderText(qtTrId("input_font_name"));
    textField->setFont(style::systemFont(16));
    textField->setClearButtonEnabled(true);
    textField->setTextMargins(10, 0, 0, 0);
    textField->setStyleSheet(
        QStringLiteral("QLineEdit { background: #E7E7E7; border: none; border-radius: 16px;"
                       " color: black; selection-background-color: #F5D548; }"));
    connect(textField, &QLineEdit::textChanged, this, &SearchLibraryViewController::textFieldValueChanged);
    // The return key only closes the keyboard: nothing to do on a desktop.
    connect(textField, &QLineEdit::returnPressed, this, [this] {
        // cells() binds any rows still waiting, so the first card exists; ShortcutFocusReason
        // gives it the keyboard focus frame its card draws.
        if (ListCardViewController* list = selectedList())
            if (!list->cells().isEmpty()) list->cells().first()->setFocus(Qt::ShortcutFocusReason);
    });

    segmentedView = new SegmentedTitleBar(m_navBar);
    segmentedView->setTitles(titles);
    segmentedContainerView =
        new PagedContainer([this](int index) -> QWidget* { return listForIndex(index); }, this);
    segmentedContainerView->showPage(0);
    connect(segmentedView, &SegmentedTitleBar::didSelect, this, [this](int index) {
        // The newly shown list is filtered with the current text, so it matches the field.
        segmentedContainerView->showPage(index);
        textFieldValueChanged();
    });
    setTabOrder(backButton, textField);
}

ListCardViewController* SearchLibraryViewController::listForIndex(int index) {
    if (index < 0 || index >= sections.size()) return nullptr;
    const QString title = titles[index];
    if (ListCardViewController* existing = childDic.value(title)) return existing;
    auto* list = new ListCardViewController(m_services, sections[index].list);
    connect(list, &ListCardViewController::openRequested, this, [this, list](const HZFont& font) {
        if (m_opener) m_opener->openFont(list, font);
    });
    childDic.insert(title, list);
    return list;
}

ListCardViewController* SearchLibraryViewController::selectedList() const {
    // Null when the selected tab's list has not been made yet.
    return childDic.value(titles.value(segmentedView->selectedIndex()));
}

void SearchLibraryViewController::textFieldValueChanged() {
    // QLineEdit keeps an unfinished composition out of text() and reports a
    // change only when it is committed.
    const int index = segmentedView->selectedIndex();
    ListCardViewController* list = selectedList();
    if (!list) return;
    // Filtering starts from the section's full list, not the previous result, so deleting
    // characters widens the result again.
    list->updateData(m_services.catalogue->searchFonts(sections[index].list, textField->text()));
}

void SearchLibraryViewController::backAction() {
    // Animated pop back to the screen that pushed this one.
    if (NavigationStack* stack = navigationStack()) stack->pop(true);
}

void SearchLibraryViewController::viewDidAppear() {
    // Deferred one event pass; the field as context drops the call if the field is gone by then.
    QTimer::singleShot(0, textField, [field = textField] { field->setFocus(); });
}

void SearchLibraryViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    const int w = width();
    m_navBar->setGeometry(0, 0, w, FontLibraryHeader::kHeight);
    backButton->setGeometry(18, 28, 30, 30);
    // With the back button at x 18 and 30 wide, right() is 47, so the field starts at 68.
    const int fieldX = backButton->geometry().right() + 1 + 20;
    // Centred on the button: its centre y is 42, so the 40-high field starts at y 22 and is w - 88
    // wide.
    textField->setGeometry(fieldX, backButton->geometry().center().y() - 20, qMax(0, w - fieldX - 20), 40);
    segmentedView->setGeometry(FontLibraryHeader::tabsRect(w));
    segmentedView->setSideMargin(
        FontLibraryHeader::tabsMargin(w, m_services.device && m_services.device->isPad()));
    // The lists fill everything below the header, clamped to zero height.
    segmentedContainerView->setGeometry(0, FontLibraryHeader::kHeight, w,
                                        qMax(0, height() - FontLibraryHeader::kHeight));
}

}  // namespace copybook::ui
