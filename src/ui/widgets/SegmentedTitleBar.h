#pragma once

#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

namespace copybook::ui {

// A row of tab titles with a line under the selected one: black when
// selected, grey otherwise, 24 apart. Left and right keys move between tabs.
class SegmentedTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedTitleBar(QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    int selectedIndex() const { return m_selected; }
    // Selects without telling anyone.
    void setSelectedIndex(int index);
    // Selects as a click does.
    void selectIndex(int index);
    // Side margins of the row (a tablet header centres its tabs).
    void setSideMargin(int margin);
    QList<QPushButton*> buttons() const { return m_buttons; }

Q_SIGNALS:
    void didSelect(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void restyle();
    QRectF indicatorFor(int index) const;

    QStringList m_titles;
    QList<QPushButton*> m_buttons;
    int m_selected = 0;
    int m_margin = 14;
    QVariantAnimation m_indicator;
    QRectF m_indicatorRect;
};

}  // namespace copybook::ui
