#pragma once

#include "ui/editor/TabbarType.h"

#include <QAbstractButton>

namespace copybook::ui {

// One settings tab: its icon 20 x 20 near the top, its title near the
// bottom; a pressed cell shows a light shade that goes as soon as the tap
// ends.
class DetailTabbarCell : public QAbstractButton {
    Q_OBJECT
public:
    DetailTabbarCell(TabbarType type, QWidget* parent = nullptr);
    TabbarType type() const { return m_type; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabbarType m_type;
};

}  // namespace copybook::ui
