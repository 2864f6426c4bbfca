/*
 * Keeps the presented screens as a bottom-to-top list of frame pointers. present wraps a screen in
 * a PresentationFrame over the window and appends it. dismiss closes a frame together with every
 * frame above it. Esc goes to the top frame first. A frame can be deleted by any path, so each
 * entry point prunes dead entries, and a destroyed frame prunes and signals a chain change itself.
 */
#include "ui/shell/Router.h"

#include "ui/shell/BaseViewController.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/PresentationFrame.h"

namespace copybook::ui {

Router::Router(const DeviceInfo& device, QObject* parent) : QObject(parent), m_device(device) {}

void Router::setWindow(QWidget* window) { m_window = window; }

void Router::prune() {
    // QPointer turns null when its frame is deleted. This drops those entries and frames whose
    // content widget is gone, and keeps the order of the rest.
    m_frames.removeIf([](const QPointer<PresentationFrame>& f) { return f.isNull() || !f->content(); });
}

QWidget* Router::present(QWidget* screen, bool wrapInNavigation, bool fullScreen, bool animated,
                         const std::function<void()>& completion) {
    QWidget* shown = screen;
    if (wrapInNavigation)
        if (auto* base = qobject_cast<BaseViewController*>(screen)) shown = new NavigationStack(base);
    if (!m_window) return shown;
    prune();
    PresentationFrame::Mode mode =
        fullScreen ? PresentationFrame::Mode::fullScreen : PresentationFrame::Mode::card;
    // A screen with the copybook.ownsBackdrop property set overrides both the card and the
    // full-screen choice.
    if (shown->property("copybook.ownsBackdrop").toBool()) mode = PresentationFrame::Mode::ownsBackdrop;
    auto* frame = new PresentationFrame(shown, mode, m_device, m_window);
    m_frames.append(frame);
    // Keeps the chain right, and listeners told, whenever a frame goes away, whether or not
    // dismiss was the cause.
    connect(frame, &QObject::destroyed, this, [this] {
        prune();
        Q_EMIT chainChanged();
    });
    frame->showAnimated(animated, completion);
    Q_EMIT chainChanged();
    return shown;
}

PresentationFrame* Router::frameOf(QWidget* screen) const {
    for (const auto& f : m_frames) {
        if (!f || !f->content()) continue;
        // Walks up the parents from screen, so a widget inside a presented screen finds its frame.
        // Frames are scanned bottom to top, so the first match is the lowest frame that holds it.
        for (QWidget* w = screen; w; w = w->parentWidget())
            if (w == f->content()) return f;
    }
    return nullptr;
}

void Router::dismiss(QWidget* screen, bool animated, const std::function<void()>& completion) {
    prune();
    PresentationFrame* frame = frameOf(screen);
    if (!frame) {
        if (completion) completion();
        return;
    }
    // Everything presented on top goes at once, the frame itself slides out.
    while (!m_frames.isEmpty() && m_frames.last() != frame) {
        PresentationFrame* above = m_frames.takeLast();
        if (above) above->closeAnimated(false, {});
    }
    // The loop stops with frame last, since frameOf found it among the live entries. It is taken
    // off the list before its close animation runs.
    m_frames.removeLast();
    frame->closeAnimated(animated, completion);
    Q_EMIT chainChanged();
}

QList<QWidget*> Router::presentedChain() const {
    QList<QWidget*> chain;
    for (const auto& f : m_frames)
        if (f && f->content()) chain.append(f->content());
    return chain;
}

QWidget* Router::topScreen() const {
    const QList<QWidget*> chain = presentedChain();
    return chain.isEmpty() ? m_window.data() : chain.last();
}

bool Router::escapeTop() {
    prune();
    if (m_frames.isEmpty()) return false;
    PresentationFrame* top = m_frames.last();
    // When the top frame does not take Esc, it is dismissed animated. With any frame present, Esc
    // therefore counts as handled.
    if (top->handleEscape()) return true;
    dismiss(top->content(), true);
    return true;
}

}  // namespace copybook::ui
