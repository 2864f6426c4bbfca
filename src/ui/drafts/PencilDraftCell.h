#pragma once

#include "core/model/PencilDraft.h"
#include "ui/widgets/TapRecognizer.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace copybook::ui {

// One draft in the list: its preview image filling the card from the top,
// and a pink band along the bottom with the title, the time and the more
// button. It takes focus: Enter or Space opens it, F2 renames, Delete
// deletes, and the context menu (right click, the menu key, Shift+F10)
// offers all three.
class PencilDraftCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBandHeight = 50;

    PencilDraftCell(bool isPad, QWidget* parent = nullptr);

    void configure(const PencilDraft& draft);
    void setSampleImage(const QImage& image);
    const QImage& sampleImage() const { return m_image; }
    static QString timeText(const PencilDraft& draft);

    QLabel* titleLabel = nullptr;
    QLabel* timeLabel = nullptr;
    QToolButton* moreButton = nullptr;

Q_SIGNALS:
    void tapped();
    // The more button was tapped; the menu it opens hangs from `button`.
    void moreTapped(QToolButton* button);
    void renameRequested();
    void deleteRequested();
    // At `globalPos`, in screen coordinates.
    void menuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // The whole title and time; the labels show what fits.
    const QString& title() const { return m_title; }

private:
    TapRecognizer m_tap;
    void elideTexts();

    QImage m_image;
    QString m_title;
    QString m_time;
};

}  // namespace copybook::ui
