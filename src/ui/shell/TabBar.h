#pragma once

#include <QList>
#include <QToolButton>
#include <QWidget>

namespace copybook::ui {

// The bottom bar: one icon per tab, no titles, the selected tab drawn with
// its filled image.
class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 59;

    struct Item {
        QString normalImage;
        QString selectedImage;
        QString accessibleName;
    };

    explicit TabBar(const QList<Item>& items, QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QList<QToolButton*> buttons() const { return m_buttons; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshIcons();

    QList<Item> m_items;
    QList<QToolButton*> m_buttons;
    int m_current = 0;
};

}  // namespace copybook::ui
