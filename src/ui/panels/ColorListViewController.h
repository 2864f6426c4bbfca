#pragma once

#include "ui/panels/StripMetrics.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QScrollArea;
class QToolButton;
class QVariantAnimation;

namespace copybook::ui {

// A horizontally scrolling strip of colour swatches with a shuffle button.
// It marks the current colour, centres the marked swatch, and reports every
// choice (tap or shuffle) with the swatch's hex text.
class ColorSwatchesView;

class ColorListViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 124;
    static constexpr int kSwatchWidth = 46;
    static constexpr int kTrailingSpace = 24;
    static constexpr int kShuffleWidth = 60;

    // `colorHex` null: no current colour (position 0 is marked, no centring).
    explicit ColorListViewController(const QString& colorHex, QWidget* parent = nullptr);

    void setList(const QStringList& list);
    const QStringList& list() const { return m_list; }
    int indexPath() const { return m_indexPath; }
    QString colorHex() const { return m_colorHex; }
    bool firstLoad() const { return m_firstLoad; }
    QScrollArea* collectionView() const { return m_collectionView; }
    QToolButton* randomButton() const { return m_randomButton; }
    StripMetrics metrics() const { return {kSwatchWidth, int(m_list.size()), kTrailingSpace}; }
    // Where the strip is heading (or is, when it is not moving).
    int targetScrollOffset() const;

    // Chooses the swatch at `index` as a tap would.
    void chooseSwatch(int index);
    void randomAction();
    // Shuffle's randomness, for tests: given n, a position in [0, n).
    void setRandomSource(std::function<int(int)> source) { m_random = std::move(source); }

Q_SIGNALS:
    void tapCompletion(const QString& hex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centre(int index, bool animated);

    QString m_colorHex;
    QStringList m_list;
    int m_indexPath = 0;
    bool m_firstLoad = false;
    QScrollArea* m_collectionView;
    ColorSwatchesView* m_swatches;
    QToolButton* m_randomButton;
    QVariantAnimation* m_scrollAnimation;
    std::function<int(int)> m_random;
};

}  // namespace copybook::ui
