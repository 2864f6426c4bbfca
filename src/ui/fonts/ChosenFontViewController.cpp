/*
 * Shows an opened font's name as the title, a line of sample text drawn in its face on a pink
 * card, and a note under it. The nav bar's back item pops this screen, and its other item pushes
 * the text library. A text picked there replaces the sample, pops the library and lays the card
 * out again. layoutContent places both labels and also runs on every resize.
 */
#include "fonts/ChosenFontViewController.h"

#include "shell/NavigationStack.h"
#include "texts/ContentLibraryViewController.h"
#include "shell/Style.h"

#include <QResizeEvent>

namespace copybook::ui {

ChosenFontViewController::ChosenFontViewController(const HZFont& font, ScreenServices services, QWidget* parent)
    : BaseWithNavBarViewController(parent), m_font(font), m_services(services) {
    setHidesBottomBarWhenPushed(true);
    leftNavItems = {NavbarItem::back()};
    addNavButtons(leftNavItems, NavBarLayout::Side::left);
    //: Opens the text library
    rightNavItems = {NavbarItem::text(qtTrId("text_library"))};
    addNavButtons(rightNavItems, NavBarLayout::Side::right);
    onTapCustomNavItem = [this](const NavbarItem& item) {
        if (item.kind == NavbarItem::Kind::back) {
            if (NavigationStack* stack = navigationStack()) stack->pop(true);
        } else {
            openTextLibrary();
        }
    };
    // A font without a name gets an empty title, and the note below gets an empty %1.
    setTitle(font.name.value_or(QString()));

    m_sample = new QLabel(this);
    // The sample is drawn in the face named by systemName, at 44 pixels.
    QFont face(font.systemName.value_or(QString()));
    face.setPixelSize(44);
    m_sample->setFont(face);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setWordWrap(true);
    //: A line written in the chosen font
    m_sample->setText(qtTrId("font_sample_line"));
    m_sample->setStyleSheet(QStringLiteral("color: black; background: #F4B6CC; border-radius: 16px; padding: 24px;"));

    m_note = new QLabel(this);
    m_note->setFont(style::systemFont(16));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.6);"));
    //: Under the sample of a chosen font while the sheet editor is missing; %1 is the font's name
    m_note->setText(qtTrId("font_chosen_note").arg(font.name.value_or(QString())));
}

QString ChosenFontViewController::sampleText() const { return m_sample->text(); }

void ChosenFontViewController::openTextLibrary() {
    NavigationStack* stack = navigationStack();
    if (!stack) return;
    auto* library = new ContentLibraryViewController(m_services);
    // The picked text comes back here, and the library closes.
    library->onTapContent = [this, stack](const QString& text) {
        // Layout runs again after the text changes, because the card's height comes from
        // heightForWidth of the new text.
        m_sample->setText(text);
        stack->pop(true);
        layoutContent();
    };
    stack->push(library, true);
}

void ChosenFontViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    layoutContent();
}

void ChosenFontViewController::layoutContent() {
    // The card is at most 700 wide and centred in the area inset by 20: an area 1000 wide gives w
    // = 700 at 150 from its left. Its height follows the wrapped text but is never under 160. The
    // note sits 24 below it, 60 high, across the whole area.
    const QRect area = contentRect().adjusted(20, 20, -20, -20);
    const int w = qMin(area.width(), 700);
    const int sampleH = m_sample->heightForWidth(w);
    m_sample->setGeometry(area.left() + (area.width() - w) / 2, area.top() + 20, w, qMax(sampleH, 160));
    m_note->setGeometry(area.left(), m_sample->geometry().bottom() + 24, area.width(), 60);
}

}  // namespace copybook::ui
