#pragma once

#include "panels/BasePopupViewController.h"
#include "panels/PanelEnvironment.h"

#include <QStringList>

namespace copybook::ui {

class ColorPopupChildViewController;
class PagedContainer;
class PanelTabBar;

// The colour panel: text, ruling and background pages under their titles.
// Pages are made when first shown. Every choice is reported with the page
// title the editor tells the pages apart by.
class ColorPopupContainerViewController : public BasePopupViewController {
    Q_OBJECT
public:
    ColorPopupContainerViewController(const QString& textColorHex, double textColorOpacity,
                                      const QString& lineColorHex, const QString& bgColorHex,
                                      const PanelEnvironment& environment, QWidget* parent = nullptr);

    // "textColor", "lineColor", "background", localised.
    static QStringList localizedTitles();
    const QStringList& titles() const { return titles_; }
    PanelTabBar* tabBar() const { return tabBar_; }
    // The page at `index`, or null while it has not been shown.
    ColorPopupChildViewController* page(int index) const;
    void showPage(int index);

Q_SIGNALS:
    void onTapColor(const QString& pageTitle, const QString& hex, double opacity);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString textColorHex_;
    double textColorOpacity_;
    QString lineColorHex_;
    QString bgColorHex_;
    PanelEnvironment environment_;
    QStringList titles_;
    PanelTabBar* tabBar_;
    PagedContainer* pages_;
};

}  // namespace copybook::ui
