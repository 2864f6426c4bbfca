#include "panels/ColorPopupContainerViewController.h"

#include "panels/ColorPopupChildViewController.h"
#include "panels/PanelTabBar.h"

#include "widgets/PagedContainer.h"

#include <QLabel>

namespace copybook::ui {

QStringList ColorPopupContainerViewController::pageKeys() {
    return {QStringLiteral("textColor"), QStringLiteral("lineColor"), QStringLiteral("background")};
}

QStringList ColorPopupContainerViewController::localizedTitles() {
    //: Colour panel page: the text colour
    return {qtTrId("textColor"),
            //: Colour panel page: the ruling colour
            qtTrId("lineColor"),
            //: Colour panel page: the background colour
            qtTrId("background")};
}

ColorPopupContainerViewController::ColorPopupContainerViewController(
    const QString& textColorHex, double textColorOpacity, const QString& lineColorHex,
    const QString& bgColorHex, const PanelEnvironment& environment, QWidget* parent)
    : BasePopupViewController(parent),
      textColorHex_(textColorHex),
      textColorOpacity_(textColorOpacity),
      lineColorHex_(lineColorHex),
      bgColorHex_(bgColorHex),
      environment_(environment),
      titles_(localizedTitles()) {
    titleLabel()->hide();  // the page titles take the title line
    tabBar_ = new PanelTabBar(titles_, this);
    pages_ = new PagedContainer(
        [this](int index) -> QWidget* {
            if (index < 0 || index >= titles_.size()) return nullptr;
            const bool textPage = index == 0;
            const QString& hex = index == 0 ? textColorHex_ : index == 1 ? lineColorHex_ : bgColorHex_;
            auto* child = new ColorPopupChildViewController(
                titles_[index], hex, textPage ? textColorOpacity_ : 1.0, textPage, environment_);
            connect(child, &ColorPopupChildViewController::onTapColor, this,
                    [this, key = pageKeys().value(index)](const QString& h, double opacity) {
                        Q_EMIT onTapColor(key, h, opacity);
                    });
            return child;
        },
        this);
    connect(tabBar_, &PanelTabBar::currentChanged, this, &ColorPopupContainerViewController::showPage);
    showPage(0);
}

ColorPopupChildViewController* ColorPopupContainerViewController::page(int index) const {
    return static_cast<ColorPopupChildViewController*>(pages_->existingPage(index));
}

void ColorPopupContainerViewController::showPage(int index) {
    if (index < 0 || index >= titles_.size()) return;
    pages_->showPage(index);
    tabBar_->setCurrentIndex(index);
}

void ColorPopupContainerViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    tabBar_->setGeometry(0, 0, width(), PanelTabBar::kHeight);
    pages_->setGeometry(0, PanelTabBar::kHeight, width(), std::max(0, height() - PanelTabBar::kHeight));
}

}  // namespace copybook::ui
