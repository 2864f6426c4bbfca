#include "panels/BasePopupViewController.h"

#include <QLabel>

namespace copybook::ui {

BasePopupViewController::BasePopupViewController(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    titleLabel_ = new QLabel(this);
    QFont font = titleLabel_->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    titleLabel_->setFont(font);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BasePopupViewController::setCustomTitle(const QString& title) {
    customTitle_ = title;
    titleLabel_->setText(title);
}

void BasePopupViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    titleLabel_->setGeometry(20, 0, std::max(0, width() - 20), kTitleHeight);
}

}  // namespace copybook::ui
