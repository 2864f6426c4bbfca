#pragma once

#include <QWidget>

class QLabel;

namespace copybook::ui {

// The white panel every setting panel shares: a title line across the
// top and the panel's controls below it.
class BasePopupViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 50;

    explicit BasePopupViewController(QWidget* parent = nullptr);

    QString customTitle() const { return m_customTitle; }
    void setCustomTitle(const QString& title);
    QLabel* titleLabel() const { return m_titleLabel; }
    // The area below the title line.
    QRect contentRect() const { return rect().adjusted(0, kTitleHeight, 0, 0); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_customTitle;
    QLabel* m_titleLabel;
};

}  // namespace copybook::ui
