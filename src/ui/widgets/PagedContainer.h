#pragma once

#include <QHash>
#include <QStackedWidget>
#include <functional>

namespace copybook::ui {

// The pages under a segmented title bar: each page is made the first time
// its tab is shown and kept afterwards.
class PagedContainer : public QStackedWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(int index)>;
    explicit PagedContainer(Factory factory, QWidget* parent = nullptr);

    void showPage(int index);
    // The page of `index`, or null while it has not been made.
    QWidget* existingPage(int index) const { return m_pages.value(index); }
    int shownIndex() const { return m_shown; }

private:
    Factory m_factory;
    QHash<int, QWidget*> m_pages;
    int m_shown = -1;
};

}  // namespace copybook::ui
