/*
 * Builds the colour panel as a tab bar over a paged container holding text, ruling and background
 * pages. The container's factory makes each page when it is first needed, handing it that page's
 * stored hex. The text page also gets the text opacity. Each page's onTapColor is forwarded with
 * the page's untranslated key, so listeners get stable ids whatever the language. showPage and the
 * tab bar's currentChanged keep the visible page and the selected tab together.
 */
#include "ui/panels/ColorPopupContainerViewController.h"

#include "ui/panels/ColorPopupChildViewController.h"
#include "ui/panels/PanelTabBar.h"

#include "ui/widgets/PagedContainer.h"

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
      m_textColorHex(textColorHex),
      m_textColorOpacity(textColorOpacity),
      m_lineColorHex(lineColorHex),
      m_bgColorHex(bgColorHex),
      m_environment(environment),
      m_titles(localizedTitles()) {
    titleLabel()->hide();  // the page titles take the title line
    m_tabBar = new PanelTabBar(m_titles, this);
    m_pages = new PagedContainer(
        [this](int index) -> QWidget* {
            if (index < 0 || index >= m_titles.size()) return nullptr;
            const bool textPage = index == 0;
            // Positions 0, 1 and 2 take the text, ruling and background colours, matching the
            // order of pageKeys and the titles.
            const QString& hex = index == 0 ? m_textColorHex : index == 1 ? m_lineColorHex : m_bgColorHex;
            auto* child = new ColorPopupChildViewController(
                m_titles[index], hex, textPage ? m_textColorOpacity : 1.0, textPage, m_environment);
            connect(child, &ColorPopupChildViewController::onTapColor, this,
                    [this, key = pageKeys().value(index)](const QString& h, double opacity) {
                        Q_EMIT onTapColor(key, h, opacity);
                    });
            return child;
        },
        this);
    connect(m_tabBar, &PanelTabBar::currentChanged, this, &ColorPopupContainerViewController::showPage);
    // Shows the text page first, which also makes it through the factory.
    showPage(0);
}

ColorPopupChildViewController* ColorPopupContainerViewController::page(int index) const {
    // The cast relies on the factory only ever making ColorPopupChildViewController pages.
    return static_cast<ColorPopupChildViewController*>(m_pages->existingPage(index));
}

void ColorPopupContainerViewController::showPage(int index) {
    // Ignores out-of-range positions, so a bad index leaves both the page and the tab unchanged.
    if (index < 0 || index >= m_titles.size()) return;
    m_pages->showPage(index);
    m_tabBar->setCurrentIndex(index);
}

void ColorPopupContainerViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    m_tabBar->setGeometry(0, 0, width(), PanelTabBar::kHeight);
    // The pages fill the space under the tab bar, with a height that never goes below zero.
    m_pages->setGeometry(0, PanelTabBar::kHeight, width(), std::max(0, height() - PanelTabBar::kHeight));
}

}  // namespace copybook::ui
