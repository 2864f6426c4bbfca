/*
 * A fixed-height card widget showing a text's title, a shortened excerpt and like and detail
 * buttons. bind() fills it for one item and cancels any fade, since the list rebinds the same card
 * to other rows. animateLiked() fades the like button out, swaps its icon and fades it in, while
 * m_liked changes at once. Clicks are checked by TapRecognizer, and Enter, Return or Space also
 * emit tapped(). paintEvent draws only a focus ring, and only when FocusRing allows it.
 */
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/FocusRing.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ElidedText.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

ContentTableViewCell::ContentTableViewCell(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kRowHeight);
    // Strong focus lets Tab reach the card, so keyPressEvent can emit tapped().
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    contentBackgroundView = new QWidget(this);
    contentBackgroundView->setAttribute(Qt::WA_StyledBackground);
    // The background lets mouse events through, so presses reach the card itself.
    contentBackgroundView->setAttribute(Qt::WA_TransparentForMouseEvents);
    contentBackgroundView->setStyleSheet(QStringLiteral("background: #F4B6CC; border-radius: 12px;"));
    subtileLabel = new QLabel(contentBackgroundView);
    subtileLabel->setFont(style::systemFont(18));
    // Wrapped by elideToLines(): whole lines, the last one ending in "…".
    subtileLabel->setWordWrap(false);
    subtileLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    subtileLabel->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    arrowImageView = new QLabel(this);
    arrowImageView->setPixmap(Icons::pixmap(QStringLiteral("right_arrow"), 14, style::arrowGrey));
    titleLabel = new QLabel(this);
    titleLabel->setFont(style::systemFont(18));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    const auto makeButton = [this](const QString& icon) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; }"
                           "QToolButton:focus { background: rgba(0,0,0,0.08); border-radius: 6px; }"));
        if (!icon.isEmpty()) b->setIcon(Icons::icon(icon));
        return b;
    };
    detailButton = makeButton(QStringLiteral("detail"));
    //: Accessible name of a text card's button that opens the text's detail screen
    detailButton->setAccessibleName(qtTrId("details"));
    favorButton = makeButton({});
    favorButton->setAccessibleName(qtTrId("like"));
    m_fade = new QGraphicsOpacityEffect(favorButton);
    favorButton->setGraphicsEffect(m_fade);
    // A single animation serves both halves of the like fade.
    m_fadeAnimation = new QPropertyAnimation(m_fade, "opacity", this);
    connect(detailButton, &QToolButton::clicked, this, &ContentTableViewCell::detailClicked);
    connect(favorButton, &QToolButton::clicked, this, &ContentTableViewCell::favorClicked);
}

void ContentTableViewCell::bind(const Content& content, bool liked) {
    titleLabel->setText(content.title);
    m_text = content.content;
    // Uses the label's current size: before the first resize it may be empty, and resizeEvent
    // fills it again.
    updateSubtitle();
    setAccessibleName(content.title);
    // Cancels a fade left over from the card's previous row and shows the button fully.
    m_fadeAnimation->stop();
    m_fade->setOpacity(1);
    setLikeImage(liked);
}

void ContentTableViewCell::updateSubtitle() {
    const QFontMetricsF metrics(subtileLabel->font());
    // Whole lines only: with an 82 px label and a line spacing of 25, this gives 3 lines.
    const int lines = int(subtileLabel->height() / metrics.lineSpacing());
    subtileLabel->setText(elideToLines(m_text, subtileLabel->font(), subtileLabel->width(), lines));
}

void ContentTableViewCell::setLikeImage(bool liked) {
    m_liked = liked;
    favorButton->setIcon(Icons::icon(liked ? QStringLiteral("archive-1") : QStringLiteral("archive")));
}

void ContentTableViewCell::animateLiked(bool liked) {
    // Set before the icon changes, so showsLiked() already reports the new state.
    m_liked = liked;
    m_fadeAnimation->stop();
    // Drops a finish handler from an earlier tap, so only one icon swap happens.
    disconnect(m_fadeAnimation, &QPropertyAnimation::finished, this, nullptr);
    m_fadeAnimation->setDuration(300);
    // Starting from the current opacity lets a second tap mid-fade continue without a jump.
    m_fadeAnimation->setStartValue(m_fade->opacity());
    m_fadeAnimation->setEndValue(0.0);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, [this, liked] {
        // Disconnected first, so the fade-in's own finish does not run this again.
        disconnect(m_fadeAnimation, &QPropertyAnimation::finished, this, nullptr);
        setLikeImage(liked);
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        m_fadeAnimation->start();
    });
    m_fadeAnimation->start();
}

void ContentTableViewCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The card is inset 20 px at the left and top and 32 px at the right, and is 102 px high.
    const QRect card(20, 20, qMax(0, width() - 20 - 32), 102);
    contentBackgroundView->setGeometry(card);
    subtileLabel->setGeometry(10, 10, qMax(0, card.width() - 20), card.height() - 20);
    updateSubtitle();
    // The arrow sits 4 px right of the card, in the right margin, centred vertically.
    arrowImageView->setGeometry(card.right() + 1 + 6 - 2, card.center().y() - 7, 14, 14);
    // With the fixed height of 182 this is 132: the buttons lie 10 px below the card's bottom at
    // 122.
    const int buttonsY = height() - 20 - 30;
    detailButton->setGeometry(card.right() + 1 - 30, buttonsY, 30, 30);
    favorButton->setGeometry(detailButton->x() - 15 - 30, buttonsY, 30, 30);
    // The title leaves 80 px at the right for the two buttons.
    titleLabel->setGeometry(card.left(), buttonsY, qMax(0, card.width() - 80), 30);
}

void ContentTableViewCell::mousePressEvent(QMouseEvent* event) {
    FocusRing::pointerPressed(*this);
    m_tap.press(*event);
    // Only noted: the press goes on up as it always has.
    QWidget::mousePressEvent(event);
}

void ContentTableViewCell::mouseReleaseEvent(QMouseEvent* event) {
    // tapped() is emitted only if the recognizer accepts this release within the card.
    if (m_tap.release(*event, rect())) Q_EMIT tapped();
}

void ContentTableViewCell::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContentTableViewCell::paintEvent(QPaintEvent*) {
    if (!FocusRing::shown(*this)) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The ring is drawn 1 px outside the card with the card's 12 px corner radius.
    p.drawRoundedRect(QRectF(contentBackgroundView->geometry()).adjusted(-1, -1, 1, 1), 12, 12);
}

}  // namespace copybook::ui
