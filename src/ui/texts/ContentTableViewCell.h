#pragma once

#include "core/model/Content.h"
#include "ui/widgets/TapRecognizer.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QWidget>

namespace copybook::ui {

// One text card: the words on a pink card with an arrow, and under it the
// title, the like button and the detail button.
class ContentTableViewCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 182;

    explicit ContentTableViewCell(QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;
    QLabel* subtileLabel = nullptr;
    QWidget* contentBackgroundView = nullptr;
    QToolButton* favorButton = nullptr;
    QToolButton* detailButton = nullptr;
    QLabel* arrowImageView = nullptr;

    void bind(const Content& content, bool liked);
    void animateLiked(bool liked);
    bool showsLiked() const { return m_liked; }

Q_SIGNALS:
    void detailClicked();
    void favorClicked();
    // The card was clicked, or Enter or Space pressed on it.
    void tapped();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TapRecognizer m_tap;
    void updateSubtitle();
    void setLikeImage(bool liked);

    bool m_liked = false;
    QString m_text;  // the whole text; the label shows what fits
    QGraphicsOpacityEffect* m_fade = nullptr;
    QPropertyAnimation* m_fadeAnimation = nullptr;
};

}  // namespace copybook::ui
