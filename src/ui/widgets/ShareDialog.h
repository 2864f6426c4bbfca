#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QPrinter;
class QPushButton;

namespace copybook::ui {

class DesktopServices;
class Hud;

// What the desktop offers in place of a share sheet for one exported file:
// save a copy as, print, open with the default application, copy to the
// clipboard. `completed` is sent once one of them succeeded; closing the
// dialog without that sends nothing.
class ShareDialog : public QDialog {
    Q_OBJECT
public:
    ShareDialog(QString file, QWidget* parent = nullptr);

    // The dialog as every export shows it: window-modal over `parent`, gone
    // when closed, opening files through `desktop` and showing failures on
    // `hud` (either may be null). Not yet open, so that the caller can set
    // `print` first.
    static ShareDialog* forExport(const QString& file, QWidget* parent, DesktopServices* desktop, Hud* hud);

    // The parts that talk to the desktop, replaceable in tests.
    // Asks where to save the copy; empty when the user cancelled.
    std::function<QString(const QString& suggested)> chooseSavePath;
    // Shows the print dialog and prints; false when cancelled or failed.
    std::function<bool()> print;
    std::function<bool(const QUrl&)> openUrl;

    const QString& file() const { return m_file; }
    bool wasCompleted() const { return m_completed; }

    void saveCopy();
    void printFile();
    void openWithDefaultApp();
    void copyToClipboard();

    QPushButton* saveButton() const { return m_save; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* copyButton() const { return m_copy; }

Q_SIGNALS:
    void completed();
    // A step that was tried and failed, with a text to show.
    void failedWith(const QString& message);

private:
    void succeed();

    QString m_file;
    bool m_completed = false;
    QPushButton* m_save;
    QPushButton* m_print;
    QPushButton* m_open;
    QPushButton* m_copy;
};

}  // namespace copybook::ui
