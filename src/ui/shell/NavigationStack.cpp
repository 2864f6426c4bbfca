/*
 * Holds screens in a list whose last entry is on top. push and pop first finish any running slide
 * and update the list, then call slide. slide shows and raises the incoming screen, emits
 * topChanged, and either runs the 300 ms animation or finishes at once. finishSlide puts screens
 * back at the origin, hides the outgoing screen if it is still held or deletes it if it was
 * popped, and calls viewDidAppear on the new top. QPointers let deleted screens read as null.
 */
#include "ui/shell/NavigationStack.h"

#include "ui/shell/BaseViewController.h"

#include <QEasingCurve>
#include <QResizeEvent>

namespace copybook::ui {

NavigationStack::NavigationStack(BaseViewController* root, QWidget* parent) : QWidget(parent) {
    m_animation.setDuration(kSlideMs);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // The handler is driven by the animation's progress from 0 to 1. Going forward, the new screen
    // comes in from the right while the old one drifts left by up to 30% of the width; going back
    // mirrors this.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const int w = width();
        const double t = v.toDouble();
        // The screen underneath moves a third of the way, as on a phone.
        if (m_forward) {
            // For example, with w at 1000 and t at 0.5, the incoming screen is at x 500 and the
            // outgoing one at -150.
            if (m_incoming) m_incoming->move(qRound(w * (1 - t)), 0);
            if (m_outgoing) m_outgoing->move(qRound(-w * 0.3 * t), 0);
        } else {
            if (m_incoming) m_incoming->move(qRound(-w * 0.3 * (1 - t)), 0);
            if (m_outgoing) m_outgoing->move(qRound(w * t), 0);
        }
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &NavigationStack::finishSlide);
    root->setParent(this);
    m_screens.append(root);
    root->setGeometry(rect());
    root->show();
}

BaseViewController* NavigationStack::topScreen() const {
    return m_screens.isEmpty() ? nullptr : m_screens.last();
}
BaseViewController* NavigationStack::rootScreen() const {
    return m_screens.isEmpty() ? nullptr : m_screens.first();
}

void NavigationStack::push(BaseViewController* screen, bool animated) {
    // A slide still running is cut short, so its outgoing screen is hidden or deleted before the
    // new slide begins.
    if (isAnimating()) {
        m_animation.stop();
        finishSlide();
    }
    BaseViewController* below = topScreen();
    screen->setParent(this);
    m_screens.append(screen);
    screen->setGeometry(rect());
    slide(screen, below, true, animated);
}

void NavigationStack::pop(bool animated) {
    // The root is never popped; a stack of depth 1 is left as it is.
    if (m_screens.size() < 2) return;
    if (isAnimating()) {
        m_animation.stop();
        finishSlide();
    }
    // The screen is removed from the list before the slide, so finishSlide finds it gone and
    // deletes it.
    BaseViewController* leaving = m_screens.takeLast();
    slide(topScreen(), leaving, false, animated);
}

void NavigationStack::popToRoot(bool animated) {
    // Screens between the root and the top are deleted without animation, and only the top gets
    // the back slide. At depth 4, index 1 is taken twice, leaving root and top for pop.
    while (m_screens.size() > 2) {
        if (BaseViewController* s = m_screens.takeAt(1)) s->deleteLater();
    }
    pop(animated);
}

void NavigationStack::slide(BaseViewController* incoming, BaseViewController* outgoing, bool forward,
                            bool animated) {
    m_incoming = incoming;
    m_outgoing = outgoing;
    m_forward = forward;
    incoming->setGeometry(rect());
    incoming->show();
    incoming->raise();
    // When popping, the leaving screen stays above the revealed one so it can slide off over it.
    if (!forward && outgoing) outgoing->raise();
    // This signal is emitted when the slide starts, not when it ends.
    Q_EMIT topChanged(incoming);
    // A hidden stack would never show the animation, so it finishes at once.
    if (!animated || !isVisible()) {
        finishSlide();
        return;
    }
    m_animation.start();
}

void NavigationStack::finishSlide() {
    if (m_incoming) {
        m_incoming->move(0, 0);
        m_incoming->setFocus();
    }
    if (m_outgoing) {
        // A screen still in the list was covered by a push; one no longer in it was popped and is
        // deleted.
        if (m_screens.contains(m_outgoing)) {
            m_outgoing->hide();
            m_outgoing->move(0, 0);
        } else {
            m_outgoing->hide();
            m_outgoing->deleteLater();
        }
    }
    // The new top is kept in a local and both pointers are cleared first, so the slide state is
    // already reset when viewDidAppear runs.
    BaseViewController* appeared = m_incoming;
    m_incoming = nullptr;
    m_outgoing = nullptr;
    if (appeared) appeared->viewDidAppear();
}

void NavigationStack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const auto& s : m_screens)
        if (s) s->resize(event->size());
    // During a slide, the positions belong to the animation.
    if (!isAnimating())
        if (BaseViewController* top = topScreen()) top->move(0, 0);
}

bool NavigationStack::handleEscape() {
    if (BaseViewController* top = topScreen()) return top->handleEscape();
    return false;
}

}  // namespace copybook::ui
