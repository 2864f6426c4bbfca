/*
 * Draws one draft card and turns pointer, key and context-menu input into signals. configure()
 * takes the texts from a draft and clears the image; setSampleImage() supplies it afterwards.
 * resizeEvent() places the labels and the more button in the bottom band, and both it and
 * configure() elide the texts to the labels' current widths. Focus changes repaint so the focus
 * ring appears or goes.
 */
#include "ui/drafts/PencilDraftCell.h"
#include "ui/widgets/FocusRing.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

PencilDraftCell::PencilDraftCell(bool isPad, QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    titleLabel = new QLabel(this);
    QFont tf = titleLabel->font();
    // Titles are larger on a tablet; the time label stays 12 pixels on both.
    tf.setPixelSize(isPad ? 18 : 15);
    titleLabel->setFont(tf);
    titleLabel->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.9); background: transparent;"));
    timeLabel = new QLabel(this);
    QFont f = timeLabel->font();
    f.setPixelSize(12);
    timeLabel->setFont(f);
    timeLabel->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(style::secondaryText.name()));
    moreButton = new QToolButton(this);
    moreButton->setAutoRaise(true);
    moreButton->setIcon(Icons::icon(QStringLiteral("more"), QColor(0, 0, 0, 230)));
    moreButton->setIconSize(QSize(24, 24));
    //: Accessible name of a draft card's more button
    moreButton->setAccessibleName(qtTrId("draft_more"));
    // The button passes itself along so the menu can hang from it.
    connect(moreButton, &QToolButton::clicked, this, [this] { Q_EMIT moreTapped(moreButton); });
}

QString PencilDraftCell::timeText(const PencilDraft& draft) {
    // A draft with no timestamp shows no time.
    if (!draft.timestamp) return {};
    // The timestamp is in seconds; it is scaled to milliseconds and shown in local time.
    return QDateTime::fromMSecsSinceEpoch(qint64(*draft.timestamp * 1000))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void PencilDraftCell::configure(const PencilDraft& draft) {
    m_title = draft.title.value_or(QString());
    m_time = timeText(draft);
    setAccessibleName(m_title);
    setToolTip(m_title);
    elideTexts();
    // Cleared so a card bound to another draft never shows the previous draft's image; the caller
    // sets the new one after this.
    m_image = {};
    update();
}

// Cut at a whole character with "…" where the band is too narrow, never
// in the middle of a letter.
void PencilDraftCell::elideTexts() {
    // Elision uses each label's current width, so it has to run again after the labels are laid
    // out.
    titleLabel->setText(titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, titleLabel->width()));
    timeLabel->setText(timeLabel->fontMetrics().elidedText(m_time, Qt::ElideRight, timeLabel->width()));
}

void PencilDraftCell::setSampleImage(const QImage& image) {
    m_image = image;
    update();
}

void PencilDraftCell::resizeEvent(QResizeEvent*) {
    const int w = width(), h = height();
    // Time sits 4 pixels above the bottom and the title right above it; both leave 60 pixels on
    // the right for the more button. With height 200, time is at 180 and title at 156.
    timeLabel->setGeometry(8, h - 4 - 16, w - 60, 16);
    titleLabel->setGeometry(8, h - 4 - 16 - 24, w - 60, 24);
    elideTexts();
    // The 36-pixel button sits 7 pixels below the band's top and 8 from the right edge: at height
    // 200 and width 240, that is (196, 157).
    moreButton->setGeometry(w - 44, h - kBandHeight + 7, 36, 36);
}

void PencilDraftCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 6, 6);
    // Everything after this, the image and the band included, stays inside the rounded corners.
    p.setClipPath(clip);
    p.fillRect(rect(), Qt::white);
    if (!m_image.isNull()) {
        // As wide as the card, from the top: the sheet's first letters and
        // the handwriting are never cut off at the sides.
        const QSizeF size = m_image.deviceIndependentSize();
        // Scaled by the card's width over the image's width, so the aspect ratio holds and any
        // height beyond the card is clipped.
        p.drawImage(QRectF(QPointF(0, 0), size * (width() / size.width())), m_image);
    }
    const QRectF band(0, height() - kBandHeight, width(), kBandHeight);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    QColor pink(QStringLiteral("#F4B6CC"));
    // The band fades from 80% opacity at its top to opaque at the bottom, letting the image show
    // through slightly at the top.
    pink.setAlphaF(0.8f);
    g.setColorAt(0, pink);
    pink.setAlphaF(1.0f);
    g.setColorAt(1, pink);
    p.fillRect(band, g);
    if (FocusRing::shown(*this)) {
        // Clipping is turned off so the ring's stroke is not cut by the rounded clip path.
        p.setClipping(false);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

void PencilDraftCell::mousePressEvent(QMouseEvent* event) {
    FocusRing::pointerPressed(*this);
    // The recognizer remembers the press so that release can decide whether it was a tap.
    m_tap.press(*event);
    // Only noted: the press goes on up as it always has.
    QWidget::mousePressEvent(event);
}

void PencilDraftCell::mouseReleaseEvent(QMouseEvent* event) {
    // Tapped is emitted only when the recognizer accepts the release against the card's rectangle.
    if (m_tap.release(*event, rect())) Q_EMIT tapped();
}

void PencilDraftCell::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Q_EMIT tapped();
            return;
        case Qt::Key_F2:
            Q_EMIT renameRequested();
            return;
        case Qt::Key_Delete:
            Q_EMIT deleteRequested();
            return;
        case Qt::Key_Menu:
            Q_EMIT menuRequested(mapToGlobal(rect().center()));
            return;
        case Qt::Key_F10:
            // Only Shift+F10 with no other modifier opens the menu; plain F10 and other
            // combinations go to the base class.
            if (event->modifiers() == Qt::ShiftModifier) {
                Q_EMIT menuRequested(mapToGlobal(rect().center()));
                return;
            }
            QWidget::keyPressEvent(event);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PencilDraftCell::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens over the card, not where the pointer is.
    const QPoint at =
        event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    Q_EMIT menuRequested(at);
}

void PencilDraftCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so paintEvent can add or remove the focus ring.
    update();
}

void PencilDraftCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace copybook::ui
