/*
 * Builds the white panel base with its title line: the constructor sets the colours and the title
 * label's font, setCustomTitle stores and shows the text, and each resize lays the label across
 * the top strip.
 */
#include "ui/panels/BasePopupViewController.h"

#include <QLabel>

namespace copybook::ui {

BasePopupViewController::BasePopupViewController(QWidget* parent) : QWidget(parent) {
    // Without auto-fill the white Window colour set below would not be painted behind the panel.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    m_titleLabel = new QLabel(this);
    QFont font = m_titleLabel->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    m_titleLabel->setFont(font);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BasePopupViewController::setCustomTitle(const QString& title) {
    m_customTitle = title;
    m_titleLabel->setText(title);
}

void BasePopupViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The label starts 20 in from the left and keeps its width at zero or more on narrow panels.
    m_titleLabel->setGeometry(20, 0, std::max(0, width() - 20), kTitleHeight);
}

}  // namespace copybook::ui
