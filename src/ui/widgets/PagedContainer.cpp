/*
 * Makes each page through the factory the first time showPage asks for it, then keeps it in
 * m_pages so later calls only switch the stack.
 */
#include "ui/widgets/PagedContainer.h"

namespace copybook::ui {

PagedContainer::PagedContainer(Factory factory, QWidget* parent)
    : QStackedWidget(parent), m_factory(std::move(factory)) {}

void PagedContainer::showPage(int index) {
    QWidget* page = m_pages.value(index);
    if (!page) {
        page = m_factory(index);
        // A null page from the factory leaves the shown page and m_shown as they were.
        if (!page) return;
        m_pages.insert(index, page);
        addWidget(page);
    }
    m_shown = index;
    setCurrentWidget(page);
}

}  // namespace copybook::ui
