#pragma once

#include "ui/shell/AlertAction.h"
#include "ui/shell/ScreenServices.h"
#include "ui/widgets/ShareDialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPrinter;

namespace copybook {
class PhotoAlbum;
}

namespace copybook::ui {

// The steps every export of a screen goes through, so that the editor and
// the practice screen ask and offer in the same words: the choice of what
// to export, the consent before an image goes to the photo folder, and the
// share dialog for a written file, whose print button asks for a printer.
class ExportFlow : public QObject {
    Q_OBJECT
public:
    // Lays the chosen printer's pages out; the number of pages printed.
    using PrintPages = std::function<int(QPrinter& printer)>;

    // `screen` parents the share dialog and the flow itself.
    ExportFlow(const ScreenServices& services, QWidget* screen);

    // The action sheet of the ways to export, with a cancel at the end.
    void choose(const QString& title, const QString& message, const QList<AlertAction>& ways,
                QWidget* anchor);
    // Calls `save` once the photo folder may be written: at once when the
    // user agreed before, after asking when never asked. A refusal (now or
    // earlier) says how to agree and "save_failed"; `save` is not called.
    void withPhotoConsent(PhotoAlbum* album, const std::function<void()>& save);
    // Offers the written file in the share dialog; a completed share asks
    // for a rating.
    ShareDialog* share(const QString& path, PrintPages print);
    ShareDialog* shareDialog() const { return m_shareDialog; }

private:
    void askConsent(PhotoAlbum* album, const std::function<void()>& save);
    void showRefusal(PhotoAlbum* album, const std::function<void()>& save);

    ScreenServices m_services;
    QPointer<QWidget> m_screen;
    QPointer<ShareDialog> m_shareDialog;
};

}  // namespace copybook::ui
