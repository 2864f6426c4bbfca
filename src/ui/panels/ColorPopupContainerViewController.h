#pragma once

#include "ui/panels/BasePopupViewController.h"
#include "ui/panels/PanelEnvironment.h"

#include <QStringList>

namespace copybook::ui {

class ColorPopupChildViewController;
class PagedContainer;
class PanelTabBar;

// The colour panel: text, ruling and background pages under their titles.
// Pages are made when first shown. Every choice is reported with the page's
// key ("textColor", "lineColor", "background": the ids of the titles), which
// the editor tells the pages apart by; the translated title is only shown.
class ColorPopupContainerViewController : public BasePopupViewController {
    Q_OBJECT
public:
    ColorPopupContainerViewController(const QString& textColorHex, double textColorOpacity,
                                      const QString& lineColorHex, const QString& bgColorHex,
                                      const PanelEnvironment& environment, QWidget* parent = nullptr);

    // The pages' keys, in order, and their titles: the keys localised.
    static QStringList pageKeys();
    static QStringList localizedTitles();
    const QStringList& titles() const { return m_titles; }
    PanelTabBar* tabBar() const { return m_tabBar; }
    // The page at `index`, or null while it has not been shown.
    ColorPopupChildViewController* page(int index) const;
    void showPage(int index);

Q_SIGNALS:
    void onTapColor(const QString& pageKey, const QString& hex, double opacity);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_textColorHex;
    double m_textColorOpacity;
    QString m_lineColorHex;
    QString m_bgColorHex;
    PanelEnvironment m_environment;
    QStringList m_titles;
    PanelTabBar* m_tabBar;
    PagedContainer* m_pages;
};

}  // namespace copybook::ui
