#pragma once

#include "ui/widgets/TapRecognizer.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace copybook::ui {

// One row of the settings list: a white cell with its title and a
// disclosure arrow; a recommendation row adds an icon and a description.
class SettingsRowButton : public QWidget {
    Q_OBJECT
public:
    SettingsRowButton(const QString& title, const QString& description, const QPixmap& icon, int height,
                      QWidget* parent = nullptr);
    QString title() const { return m_title; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TapRecognizer m_tap;
    QString m_title;
    QString m_description;
    QPixmap m_icon;
    bool m_hover = false;
};

}  // namespace copybook::ui
