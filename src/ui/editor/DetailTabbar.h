#pragma once

#include "ui/editor/DetailTabbarLayout.h"
#include "ui/editor/TabbarType.h"

#include <QList>
#include <QWidget>

class QScrollArea;
class QToolButton;

namespace copybook::ui {

class DetailTabbarCell;

// The editor's settings bar: the tabs side by side, centred on a tablet,
// scrolling sideways on a phone. Where tabs lie beyond an edge, a chevron
// there says so and scrolls to them; the wheel scrolls the strip, and a tab
// that takes the keyboard focus is scrolled into sight.
class DetailTabbar : public QWidget {
    Q_OBJECT
public:
    explicit DetailTabbar(QWidget* parent = nullptr);

    const QList<TabbarType>& data() const { return m_data; }

    void applyLayout(const DetailTabbarLayout& layout);
    const QList<DetailTabbarCell*>& cells() const { return m_cells; }
    DetailTabbarCell* cellFor(TabbarType type) const;
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    // The part of the bar where a tab shows whole: not under a chevron.
    QRect clearArea() const;

Q_SIGNALS:
    // A tab was tapped (clicked, or pressed from the keyboard).
    void itemTapped(copybook::ui::TabbarType type, QWidget* cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeStrip();
    void updateChevrons();
    void scrollByPage(int direction);

    QList<TabbarType> m_data;
    QScrollArea* m_scroll;
    QWidget* m_strip;
    QList<DetailTabbarCell*> m_cells;
    QToolButton* m_previous;
    QToolButton* m_next;
    DetailTabbarLayout m_layout;
};

}  // namespace copybook::ui
