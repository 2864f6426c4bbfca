#include "panels/ColorPopupContainerViewController.h"

#include "panels/ColorPopupChildViewController.h"
#include "panels/PanelTabBar.h"

#include <QLabel>
#include <QStackedWidget>

namespace copybook {

QStringList ColorPopupContainerViewController::localizedTitles() {
    //: Colour panel page: the text colour
    return {qtTrId("textColor"),
            //: Colour panel page: the ruling colour
            qtTrId("lineColor"),
            //: Colour panel page: the background colour
            qtTrId("background")};
}

ColorPopupContainerViewController::ColorPopupContainerViewController(const QString& textColorHex,
                                                                     double textColorOpacity,
                                                                     const QString& lineColorHex,
                                                                     const QString& bgColorHex,
                                                                     const PanelEnvironment& environment,
                                                                     QWidget* parent)
    : BasePopupViewController(parent),
      textColorHex_(textColorHex),
      textColorOpacity_(textColorOpacity),
      lineColorHex_(lineColorHex),
      bgColorHex_(bgColorHex),
      environment_(environment),
      titles_(localizedTitles()) {
    titleLabel()->hide();  // the page titles take the title line
    tabBar_ = new PanelTabBar(titles_, this);
    stack_ = new QStackedWidget(this);
    pages_.resize(titles_.size(), nullptr);
    for (int i = 0; i < titles_.size(); ++i) stack_->addWidget(new QWidget);
    connect(tabBar_, &PanelTabBar::currentChanged, this, &ColorPopupContainerViewController::showPage);
    showPage(0);
}

ColorPopupChildViewController* ColorPopupContainerViewController::page(int index) {
    if (index < 0 || index >= pages_.size()) return nullptr;
    if (pages_[index]) return pages_[index];
    const bool textPage = index == 0;
    const QString& hex = index == 0 ? textColorHex_ : index == 1 ? lineColorHex_ : bgColorHex_;
    auto* child = new ColorPopupChildViewController(titles_[index], hex, textPage ? textColorOpacity_ : 1.0, textPage,
                                                    environment_);
    connect(child, &ColorPopupChildViewController::onTapColor, this,
            [this, title = titles_[index]](const QString& h, double opacity) { Q_EMIT onTapColor(title, h, opacity); });
    QWidget* placeholder = stack_->widget(index);
    stack_->insertWidget(index, child);
    stack_->removeWidget(placeholder);
    delete placeholder;
    pages_[index] = child;
    return child;
}

void ColorPopupContainerViewController::showPage(int index) {
    if (!page(index)) return;
    tabBar_->setCurrentIndex(index);
    stack_->setCurrentIndex(index);
}

void ColorPopupContainerViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    tabBar_->setGeometry(0, 0, width(), PanelTabBar::kHeight);
    stack_->setGeometry(0, PanelTabBar::kHeight, width(), std::max(0, height() - PanelTabBar::kHeight));
}

}  // namespace copybook
