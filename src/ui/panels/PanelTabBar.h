#pragma once

#include <QStringList>
#include <QWidget>

namespace copybook::ui {

// Page titles across the top of a panel: the selected one black, the
// others grey; a click selects.
class PanelTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit PanelTabBar(const QStringList& titles, QWidget* parent = nullptr);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // The title's rectangle, for tests and accessibility.
    QRect tabRect(int index) const;
    QSize sizeHint() const override { return {400, kHeight}; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList m_titles;
    int m_current = 0;
};

}  // namespace copybook::ui
