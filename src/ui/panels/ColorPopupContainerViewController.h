#pragma once

#include "panels/BasePopupViewController.h"
#include "panels/PanelEnvironment.h"

#include <QList>
#include <QStringList>

class QStackedWidget;

namespace copybook {

class ColorPopupChildViewController;
class PanelTabBar;

// The colour panel: text, ruling and background pages under their titles.
// Pages are made when first shown. Every choice is reported with the page
// title the editor tells the pages apart by.
class ColorPopupContainerViewController : public BasePopupViewController {
    Q_OBJECT
public:
    ColorPopupContainerViewController(const QString& textColorHex, double textColorOpacity, const QString& lineColorHex,
                                      const QString& bgColorHex, const PanelEnvironment& environment,
                                      QWidget* parent = nullptr);

    // "textColor", "lineColor", "background", localised.
    static QStringList localizedTitles();
    const QStringList& titles() const { return titles_; }
    PanelTabBar* tabBar() const { return tabBar_; }
    // The page at `index`, made now if it was not yet.
    ColorPopupChildViewController* page(int index);
    // The page if it exists, without making it.
    ColorPopupChildViewController* existingPage(int index) const { return pages_.value(index); }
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
    QStackedWidget* stack_;
    QList<ColorPopupChildViewController*> pages_;
};

}  // namespace copybook
