/*
 * Declares the ruling panel, which owns its scroll area, grid, cells and scroll animation as Qt
 * children and exposes them for reading. cells() and lineTypes() share one order, index for index.
 */
#pragma once

#include "core/model/LineType.h"
#include "ui/panels/BasePopupViewController.h"
#include "ui/panels/GridMetrics.h"
#include "ui/panels/PanelEnvironment.h"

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

    LineType lineType() const { return m_lineType; }
    const QList<LineType>& lineTypes() const { return m_lineTypes; }
    bool loaded() const { return m_loaded; }
    QScrollArea* collectionView() const { return m_collectionView; }
    QList<LineTypeCollectionViewCell*> cells() const { return m_cells; }
    LineTypeCollectionViewCell* selectedCell() const;
    GridMetrics metrics() const;
    // The offset the view is heading to: the animation's end value while it runs, otherwise the
    // bar's current value.
    int targetScrollOffset() const;

Q_SIGNALS:
    void onTapType(LineType type);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutCells();
    void centre(int index, bool animated);

    LineType m_lineType;
    QList<LineType> m_lineTypes;
    // Set on the first show, so later shows keep the user's selection and scroll position.
    bool m_loaded = false;
    QScrollArea* m_collectionView;
    QWidget* m_grid;
    QList<LineTypeCollectionViewCell*> m_cells;
    QVariantAnimation* m_scrollAnimation;
};

}  // namespace copybook::ui
