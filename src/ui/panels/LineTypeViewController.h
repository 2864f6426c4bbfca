#pragma once

#include "model/LineType.h"
#include "panels/BasePopupViewController.h"
#include "panels/GridMetrics.h"
#include "panels/PanelEnvironment.h"

#include <QList>

class QScrollArea;
class QVariantAnimation;

namespace copybook::ui {

class LineTypeCollectionViewCell;

// The ruling panel: a grid of the ten styles. It opens with the current
// style selected and centred, and reports each style the user picks.
class LineTypeViewController : public BasePopupViewController {
    Q_OBJECT
public:
    LineTypeViewController(LineType lineType, const PanelEnvironment& environment, QWidget* parent = nullptr);

    LineType lineType() const { return lineType_; }
    const QList<LineType>& lineTypes() const { return lineTypes_; }
    bool loaded() const { return loaded_; }
    QScrollArea* collectionView() const { return collectionView_; }
    QList<LineTypeCollectionViewCell*> cells() const { return cells_; }
    LineTypeCollectionViewCell* selectedCell() const;
    GridMetrics metrics() const;
    int targetScrollOffset() const;

Q_SIGNALS:
    void onTapType(LineType type);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutCells();
    void centre(int index, bool animated);

    LineType lineType_;
    QList<LineType> lineTypes_;
    bool loaded_ = false;
    QScrollArea* collectionView_;
    QWidget* grid_;
    QList<LineTypeCollectionViewCell*> cells_;
    QVariantAnimation* scrollAnimation_;
};

}  // namespace copybook::ui
