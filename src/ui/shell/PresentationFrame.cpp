/*
 * Wraps a presented screen in a full-window layer that dims what lies beneath and slides the
 * screen up from the bottom. One animation from 0 to 1 drives both the content geometry and the
 * backdrop alpha: showAnimated runs it forward, and closeAnimated runs it backward and then
 * deletes the frame. The frame watches its content so that deleting the content deletes the frame
 * too, and it passes Esc to content that is an EscapeTarget.
 */
#include "ui/shell/PresentationFrame.h"

#include "ui/shell/DeviceInfo.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

namespace copybook::ui {

PresentationFrame::PresentationFrame(QWidget* content, Mode mode, const DeviceInfo& device, QWidget* window)
    : QWidget(window), m_content(content), m_mode(mode), m_device(device) {
    setAttribute(Qt::WA_NoSystemBackground);
    content->setParent(this);
    // The filter lets eventFilter see the content's DeferredDelete.
    content->installEventFilter(this);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(kAnimationMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toDouble();
        // m_content is a QPointer, so content deleted mid-animation is skipped.
        if (m_content) m_content->setGeometry(contentGeometry(m_progress));
        update();
    });
    setGeometry(window->rect());
}

QRect PresentationFrame::contentGeometry(double progress) const {
    QRect r = rect();
    if (m_mode == Mode::card && m_device.isPad()) {
        // On a pad, a card is at most 540x640 with at least 40 px around it. A 1194x834 window
        // gives a 540x640 card at (327, 97).
        const int w = qMin(540, width() - 80);
        const int h = qMin(640, height() - 80);
        r = QRect((width() - w) / 2, (height() - h) / 2, w, h);
    }
    // ownsBackdrop content sits in place from the start and never slides.
    if (m_mode == Mode::ownsBackdrop) return r;
    // Presented screens rise from the bottom edge.
    return r.translated(0, qRound((1 - progress) * (height() - r.top())));
}

void PresentationFrame::showAnimated(bool animated, const std::function<void()>& completion) {
    show();
    raise();
    if (m_content) {
        m_content->setGeometry(contentGeometry(animated ? 0 : 1));
        m_content->show();
        // A screen that gave the keyboard to one of its own controls as it
        // appeared (an alert's button, a prompt's field) keeps it there.
        if (!m_content->isAncestorOf(window()->focusWidget())) m_content->setFocus();
    }
    if (!animated) {
        // Without animation, the backdrop is painted at full dimming straight away.
        m_progress = 1;
        if (completion) completion();
        return;
    }
    m_animation.setDirection(QAbstractAnimation::Forward);
    // The previous completion is dropped, so only the latest caller's runs when the animation
    // ends.
    disconnect(&m_animation, &QVariantAnimation::finished, nullptr, nullptr);
    connect(&m_animation, &QVariantAnimation::finished, this, [completion] {
        if (completion) completion();
    });
    m_animation.start();
}

void PresentationFrame::closeAnimated(bool animated, const std::function<void()>& completion) {
    // A hidden frame is closed at once, with no animation.
    if (!animated || !isVisible()) {
        if (completion) completion();
        // deleteLater defers the deletion until control returns to the event loop.
        deleteLater();
        hide();
        return;
    }
    // Running backward takes progress back toward 0: the screen sinks to the bottom edge and the
    // dimming fades.
    m_animation.setDirection(QAbstractAnimation::Backward);
    disconnect(&m_animation, &QVariantAnimation::finished, nullptr, nullptr);
    connect(&m_animation, &QVariantAnimation::finished, this, [this, completion] {
        // The frame is hidden and its deletion queued before the completion runs.
        hide();
        deleteLater();
        if (completion) completion();
    });
    m_animation.start();
}

bool PresentationFrame::handleEscape() {
    if (auto* target = dynamic_cast<EscapeTarget*>(m_content.data()))
        if (target->handleEscape()) return true;
    return false;
}

void PresentationFrame::paintEvent(QPaintEvent*) {
    if (m_mode == Mode::ownsBackdrop) return;
    QPainter p(this);
    // The dimming grows to 40% black, which is alpha 102 at full progress.
    p.fillRect(rect(), QColor(0, 0, 0, qRound(0.4 * 255 * m_progress)));
}

void PresentationFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Mid-animation, the next value change sets the geometry; otherwise the content is put in its
    // fully shown place.
    if (m_content && m_animation.state() != QAbstractAnimation::Running)
        m_content->setGeometry(contentGeometry(1));
}

bool PresentationFrame::eventFilter(QObject* watched, QEvent* event) {
    // A presented screen that is deleted takes its frame with it.
    if (watched == m_content && event->type() == QEvent::DeferredDelete) {
        hide();
        deleteLater();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace copybook::ui
