#pragma once

#include "editor/DetailTabbarLayout.h"
#include "editor/TabbarType.h"

#include <QList>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace copybook::ui {

class DetailTabbarCell;

// The editor's settings bar: the six tabs side by side, scrolling sideways
// on a phone, centred on a tablet.
class DetailTabbar : public QWidget {
    Q_OBJECT
public:
    explicit DetailTabbar(QWidget* parent = nullptr);

    const QList<TabbarType>& data() const { return m_data; }
    std::function<void(TabbarType, QWidget* cell)> onTapItem;

    void applyLayout(const DetailTabbarLayout& layout);
    const QList<DetailTabbarCell*>& cells() const { return m_cells; }
    DetailTabbarCell* cellFor(TabbarType type) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeStrip();

    QList<TabbarType> m_data;
    QScrollArea* m_scroll;
    QWidget* m_strip;
    QList<DetailTabbarCell*> m_cells;
    DetailTabbarLayout m_layout;
};

}  // namespace copybook::ui
