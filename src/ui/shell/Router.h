#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace copybook::ui {

class DeviceInfo;
class PresentationFrame;

// Shows screens over the window: each one is presented on the top of the
// chain of screens presented so far (an alert, a card, a full screen), so a
// screen presented while an alert is open lands on top of the alert.
class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(const DeviceInfo& device, QObject* parent = nullptr);

    void setWindow(QWidget* window);
    QWidget* window() const { return m_window; }

    // Presents `screen` (wrapped in a navigation stack when asked; it must
    // then be a BaseViewController) and returns what was shown: the stack
    // or the screen. With no window nothing is shown, and the screen is
    // still returned.
    QWidget* present(QWidget* screen, bool wrapInNavigation, bool fullScreen, bool animated,
                     const std::function<void()>& completion = {});
    // Dismisses the presented screen that is or holds `screen`, and all
    // presented above it.
    void dismiss(QWidget* screen, bool animated = true, const std::function<void()>& completion = {});

    // The presented screens, bottom to top (what `present` returned).
    QList<QWidget*> presentedChain() const;
    // The last presented screen, or the window when none is.
    QWidget* topScreen() const;
    // Esc on the top presented screen; false when none took it.
    bool escapeTop();

Q_SIGNALS:
    void chainChanged();

private:
    PresentationFrame* frameOf(QWidget* screen) const;
    void prune();

    const DeviceInfo& m_device;
    QPointer<QWidget> m_window;
    QList<QPointer<PresentationFrame>> m_frames;
};

}  // namespace copybook::ui
