#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <optional>

class QWidget;

namespace copybook::ui {

// A full-page screenshot of the screen on show, as a PDF: what the screen
// answers when asked.
struct PdfRepresentation {
    QByteArray data;
    int pageIndex = 0;
    QRectF visibleRect;  // the part on screen, in PDF terms (origin bottom left)
};

// A screen that can give its whole page, beyond what is on screen.
class ScreenshotServiceDelegate {
public:
    virtual ~ScreenshotServiceDelegate() = default;
    // Calls `completion` once, on the main thread, with the page or with
    // nothing when it cannot make one.
    virtual void generatePdfRepresentation(
        std::function<void(std::optional<PdfRepresentation>)> completion) = 0;
};

// The desktop has no system screenshot that asks the app for a full page,
// so the window has its own: Print or Ctrl+Shift+S asks the screen that
// registered as delegate (a screen does on appearing and drops it on
// leaving) and hands the answer on. Without a delegate the keys do nothing.
class ScreenshotService : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotService(QObject* parent = nullptr);
    ~ScreenshotService() override;

    void setDelegate(ScreenshotServiceDelegate* delegate) { m_delegate = delegate; }
    // Drops `delegate` only when it is the current one, so a screen that
    // leaves after another arrived does not take the newcomer's place.
    void dropDelegate(ScreenshotServiceDelegate* delegate);
    ScreenshotServiceDelegate* delegate() const { return m_delegate; }

    // The keys, on `window` and whatever it shows.
    void installTrigger(QWidget* window);
    // Asks the delegate; false when there is none or an answer is pending.
    bool requestFullPage();
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    // The delegate's answer (the app writes it and offers to share it).
    void fullPageReady(const PdfRepresentation& page);
    // The delegate had no page to give.
    void fullPageFailed();

private:
    ScreenshotServiceDelegate* m_delegate = nullptr;
    bool m_pending = false;
};

}  // namespace copybook::ui
