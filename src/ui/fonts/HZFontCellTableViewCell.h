#pragma once

#include "core/model/HZFont.h"
#include "ui/widgets/TapRecognizer.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QWidget>
#include <optional>

namespace copybook {
class AppPaths;
}

namespace copybook::ui {

// One font card: the pink card with three rows of the font's sample, the
// font's name and the like button, and a mark while the font is not
// downloaded. Enter or a click opens the font.
class HZFontCellTableViewCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 275;
    static constexpr int kFadeMs = 300;

    // `paths` tell where downloaded archives are; without them no mark shows.
    explicit HZFontCellTableViewCell(const AppPaths* paths, QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;
    QToolButton* likeButton = nullptr;

    void bind(const HZFont& font, bool liked);
    const HZFont& font() const { return m_font; }
    bool showsLiked() const { return m_liked; }
    // The font is still to be downloaded: a cloud in the card's corner.
    // Asked at every paint, so clearing or finishing a download shows on
    // the next one.
    bool showsDownloadMark() const;
    // The card has the focus and draws its frame: only while the keyboard
    // moves the focus in its window (Tab, a shortcut), never after a tap or
    // a click, nor where a closing dialog happens to hand the focus.
    bool showsFocusFrame() const;
    // The animated icon changes: fade out, swap the image, fade in.
    void showLiked();
    void showUnliked();
    void likeTapAction();

    // Where the card and the samples go in a cell of `width`.
    static QRect cardRect(int width);
    static QRect sampleRect(int width, int row);

Q_SIGNALS:
    // The like button was tapped.
    void likeTapped();
    // The card was clicked, or Enter or Space pressed on it: open the font.
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TapRecognizer m_tap;
    void setLikeImage(bool liked);
    void fadeTo(bool liked);

    const AppPaths* m_paths;
    HZFont m_font;
    std::optional<QPixmap> m_sample;
    bool m_liked = false;
    std::optional<bool> m_iconShowsLiked;
    QGraphicsOpacityEffect* m_fade = nullptr;
    QPropertyAnimation* m_fadeAnimation = nullptr;
};

}  // namespace copybook::ui
