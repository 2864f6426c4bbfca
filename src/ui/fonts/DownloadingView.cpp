/*
 * Draws a dark full-window overlay with a progress ring, a percentage, a status line, a cancel
 * button, and a retry button shown only after a failure. It emits cancelRequested and
 * retryRequested and leaves the download itself to whoever listens. showWithTitle raises and fades
 * it in, showFailedWithTitle reveals retry, and showRetryingWithTitle hides retry again. An event
 * filter on the overlay and both buttons records the last focused stop and hands focus back there
 * when it leaves for a screen below.
 */
#include "ui/fonts/DownloadingView.h"
#include "ui/widgets/FocusRing.h"

#include "ui/shell/Style.h"
#include "ui/widgets/CircleRingView.h"

#include <QFocusEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace copybook::ui {

DownloadingView::DownloadingView(QWidget* parent, bool blur) : QWidget(parent), needBlur(blur) {
    setProperty("copybook.overlay", true);
    // No system background is drawn, so the translucent fill of paintEvent lets the screen below
    // show through.
    setAttribute(Qt::WA_NoSystemBackground);
    // The overlay is a stop of its own, so that Tab from its one button does
    // not land on it again, where Space would cancel.
    setFocusPolicy(Qt::TabFocus);
    // Filtering its own events lets eventFilter see the overlay's focus changes as well as the
    // buttons'.
    installEventFilter(this);
    //: Button that stops a font download
    cancelTitle = qtTrId("cancel");
    //: Button that tries a failed font download again
    retryTitle = qtTrId("neterror_try");

    backgroundView = new QWidget(this);
    backgroundView->setAttribute(Qt::WA_TransparentForMouseEvents);
    ringView = new CircleRingView(this);
    progressLabel = new QLabel(this);
    progressLabel->setFont(style::systemFont(20, QFont::Medium));
    progressLabel->setAlignment(Qt::AlignCenter);
    progressLabel->setStyleSheet(QStringLiteral("color: white;"));
    statusLabel = new QLabel(this);
    statusLabel->setFont(style::systemFont(16));
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.9);"));

    // Each button is 40 high and its text's width plus 32 wide, fixed once from the title it is
    // made with.
    const auto makeButton = [this](const QString& text, const QString& css) {
        auto* b = new QPushButton(text, this);
        b->setFont(style::systemFont(18, QFont::Medium));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(css);
        const int w = b->fontMetrics().horizontalAdvance(text) + 32;
        b->setFixedSize(w, 40);
        return b;
    };
    retryButton = makeButton(
        retryTitle, QStringLiteral("QPushButton { color: black; background: white; border-radius: 20px; }"
                                   "QPushButton:focus { background: #F5D548; }"));
    cancelButton = makeButton(
        cancelTitle,
        QStringLiteral("QPushButton { color: rgba(255,255,255,0.7); background: transparent;"
                       " border: none; } QPushButton:focus { color: white; text-decoration: underline; }"));
    retryButton->hide();
    cancelButton->installEventFilter(this);
    retryButton->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this, &DownloadingView::cancelAction);
    connect(retryButton, &QPushButton::clicked, this, &DownloadingView::retryAction);

    // Without needBlur the overlay starts transparent and fades in on showWithTitle; with it, it
    // is opaque at once.
    m_opacity = needBlur ? 1 : 0;
    m_fade.setDuration(kFadeMs);
    // Each step sets the same opacity on the ring, labels and buttons, creating an effect where
    // one is missing. At full opacity the effects are removed so the children paint directly.
    // update repaints the dark fill, which scales with m_opacity.
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toDouble();
        for (QWidget* w : {static_cast<QWidget*>(ringView), static_cast<QWidget*>(progressLabel),
                           static_cast<QWidget*>(statusLabel), static_cast<QWidget*>(cancelButton),
                           static_cast<QWidget*>(retryButton)}) {
            auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
            if (!effect) w->setGraphicsEffect(effect = new QGraphicsOpacityEffect(w));
            effect->setOpacity(m_opacity);
            if (m_opacity >= 1) w->setGraphicsEffect(nullptr);
        }
        update();
    });
    setProgress(0);
    if (parent) setGeometry(parent->rect());
}

QString DownloadingView::percentText(double value) {
    // Clamped before printing: -0.2 shows 0%, 1.3 shows 100%, and 0.456 shows 46% since %.0lf
    // rounds.
    const double shown = value > 1 ? 100 : (value <= 0 ? 0 : value * 100);
    return QString::asprintf("%.0lf%%", shown);
}

void DownloadingView::setProgress(double value) {
    m_progress = value;
    ringView->setProgress(value);
    progressLabel->setText(percentText(value));
    updateAccessibleName();
}

void DownloadingView::updateAccessibleName() {
    setAccessibleName(statusLabel->text());
    setAccessibleDescription(progressLabel->text());
}

// Cancel takes focus so the keyboard starts on it. The fade restarts from the current opacity, so
// a call made while fading does not jump back to transparent.
void DownloadingView::showWithTitle(const QString& status) {
    title = status;
    statusLabel->setText(status);
    updateAccessibleName();
    show();
    raise();
    cancelButton->setFocus();
    m_fade.stop();
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(1.0);
    m_fade.start();
}

// Retry is shown and focused and the ring's background turns light grey; progress is left as it
// stood.
void DownloadingView::showFailedWithTitle(const QString& status) {
    title = status;
    statusLabel->setText(status);
    updateAccessibleName();
    retryButton->show();
    retryButton->setFocus();
    ringView->progerssBackgroundColor = QColor(0xD3, 0xD3, 0xD3);
    ringView->update();
}

void DownloadingView::showRetryingWithTitle(const QString& status) {
    title = status;
    statusLabel->setText(status);
    updateAccessibleName();
    ringView->progerssBackgroundColor = QColor(0xD3, 0xD3, 0xD3);
    // On the overlay rather than on cancel: a second Enter must not stop
    // the attempt it has just started.
    setFocus(Qt::OtherFocusReason);
    retryButton->hide();
    ringView->update();
}

void DownloadingView::cancelAction() { Q_EMIT cancelRequested(); }

void DownloadingView::retryAction() { Q_EMIT retryRequested(); }

bool DownloadingView::handleEscape() {
    cancelAction();
    return true;
}

QList<QWidget*> DownloadingView::focusStops() {
    QList<QWidget*> stops{this};
    for (QWidget* b : {static_cast<QWidget*>(cancelButton), static_cast<QWidget*>(retryButton)})
        if (!b->isHidden() && b->isEnabled()) stops << b;
    return stops;
}

// Moves round focusStops and wraps. With stops overlay, cancel, retry and focus on cancel, Tab
// goes to retry and Shift+Tab to the overlay. Focus outside the stops goes to the overlay.
// Returning true keeps Qt's own chain from moving focus.
bool DownloadingView::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = focusStops();
    const int at = stops.indexOf(window()->focusWidget());
    const int n = int(stops.size());
    const int to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DownloadingView::eventFilter(QObject* watched, QEvent* event) {
    // Only the overlay's own focus repaints it, for the ring drawn around its status.
    if (watched == this && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    if (event->type() == QEvent::FocusIn) m_lastStop = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a menu may take the keyboard; the window's own
        // screens may not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &DownloadingView::takeBackFocus);
    }
    return QWidget::eventFilter(watched, event);
}

void DownloadingView::takeBackFocus() {
    QWidget* host = parentWidget();
    // Does nothing when the overlay is hidden, has no parent, or sits in an inactive window, or
    // when focus is already on the overlay or one of its children.
    if (!isVisible() || !host || !window()->isActiveWindow()) return;
    QWidget* focused = window()->focusWidget();
    if (focused == this || isAncestorOf(focused)) return;
    if (focused) {
        // A screen presented over the overlay (an alert) keeps its focus.
        QWidget* layer = focused;
        while (layer && layer->parentWidget() != host) layer = layer->parentWidget();
        if (!layer || host->children().indexOf(layer) > host->children().indexOf(this)) return;
    }
    // Goes back to the last stop while it still is one, else to retry when shown, else to cancel.
    QWidget* back = m_lastStop && focusStops().contains(m_lastStop.data())
                        ? m_lastStop.data()
                        : (retryButton->isHidden() ? cancelButton : retryButton);
    back->setFocus(Qt::OtherFocusReason);
}

void DownloadingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill is 70% black at full opacity: opacity 0.5 gives alpha 89.
    p.fillRect(rect(), QColor(0, 0, 0, qRound(0.7 * 255 * m_opacity)));
    if (!FocusRing::shown(*this)) return;
    // The overlay's own stop in the Tab order is its status: ring it.
    const int textWidth = statusLabel->fontMetrics().horizontalAdvance(statusLabel->text());
    const int w = std::max(ringView->width(), textWidth) + 48;
    const int top = ringView->y() - 12;
    const QRect status((width() - w) / 2, top, w, statusLabel->geometry().bottom() + 12 - top);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, qRound(200 * m_opacity)), 2));
    p.drawRoundedRect(QRectF(status).adjusted(1, 1, -1, -1), 12, 12);
}

void DownloadingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void DownloadingView::relayout() {
    backgroundView->setGeometry(rect());
    const int labelH1 = progressLabel->sizeHint().height();
    const int labelH2 = statusLabel->sizeHint().height();
    // The ring, percentage and status stack with gaps of 24 and 16 and are centred as a group:
    // label heights 24 and 20 give groupH 164, so an 800-high overlay puts the ring at y 318.
    const int groupH = 80 + 24 + labelH1 + 16 + labelH2;
    const int top = (height() - groupH) / 2;
    ringView->setGeometry((width() - 80) / 2, top, 80, 80);
    progressLabel->setGeometry(0, top + 80 + 24, width(), labelH1);
    statusLabel->setGeometry(0, top + 80 + 24 + labelH1 + 16, width(), labelH2);
    // Retry sits 60 above the bottom edge; cancel sits 16 above retry's slot whether or not retry
    // is shown.
    retryButton->move((width() - retryButton->width()) / 2, height() - 60 - 40);
    cancelButton->move((width() - cancelButton->width()) / 2, retryButton->y() - 16 - 40);
}

}  // namespace copybook::ui
