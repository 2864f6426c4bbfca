/*
 * Carries an export through to its end. choose offers the ways through the alert service.
 * withPhotoConsent lets a save reach the photo album only with the album's recorded consent. share
 * opens the share dialog with a print route and asks for a rating once sharing completes. Alert
 * callbacks hold the flow through a QPointer and do nothing once it is gone, and a missing service
 * makes its step a no-op.
 */
#include "ui/editor/ExportFlow.h"

#include "core/platform/PhotoAlbum.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Rater.h"
#include "ui/widgets/ShareDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace copybook::ui {

ExportFlow::ExportFlow(const ScreenServices& services, QWidget* screen)
    : QObject(screen), m_services(services), m_screen(screen) {}

void ExportFlow::choose(const QString& title, const QString& message, const QList<AlertAction>& ways,
                        QWidget* anchor) {
    if (m_services.alerts) m_services.alerts->showActions(title, message, ways, anchor);
}

// Saves at once when consent was given and asks for it when not yet decided. When consent was
// refused, it shows the refusal and reports the failure without saving.
void ExportFlow::withPhotoConsent(PhotoAlbum* album, const std::function<void()>& save) {
    if (!album) {
        if (m_services.hud) m_services.hud->showError(qtTrId("save_failed"));
        return;
    }
    switch (album->authorization()) {
        case PhotoAlbum::Authorization::granted:
            save();
            break;
        case PhotoAlbum::Authorization::notDetermined:
            askConsent(album, save);
            break;
        case PhotoAlbum::Authorization::denied:
            showRefusal(album, save);
            if (m_services.hud) m_services.hud->showError(qtTrId("save_failed"));
            break;
    }
}

void ExportFlow::askConsent(PhotoAlbum* album, const std::function<void()>& save) {
    if (!m_services.alerts) return;
    QPointer<ExportFlow> self(this);
    //: Asked once before the first image goes to the photo folder
    m_services.alerts->showAlert(qtTrId("photo_consent_title"), qtTrId("photo_consent_message"),
                                 AlertAction{qtTrId("allow"),
                                             [self, album, save] {
                                                 if (!self) return;
                                                 album->setAuthorization(PhotoAlbum::Authorization::granted);
                                                 save();
                                             }},
                                 std::nullopt, qtTrId("deny"), [self, album, save] {
                                     if (!self) return;
                                     album->setAuthorization(PhotoAlbum::Authorization::denied);
                                     // A denial is recorded, then handled like an earlier refusal:
                                     // the way back to asking is offered and the failure shown.
                                     self->showRefusal(album, save);
                                     if (self->m_services.hud)
                                         self->m_services.hud->showError(qtTrId("save_failed"));
                                 });
}

void ExportFlow::showRefusal(PhotoAlbum* album, const std::function<void()>& save) {
    if (!m_services.alerts) return;
    QPointer<ExportFlow> self(this);
    // "open" leads to the one setting there is: the consent, asked again.
    m_services.alerts->showAlert({}, qtTrId("refuse_message"),
                                 AlertAction{qtTrId("open"), [self, album, save] {
                                                 // The consent question is asked again; allowing it
                                                 // there still runs the original save.
                                                 if (self) self->askConsent(album, save);
                                             }});
}

ShareDialog* ExportFlow::share(const QString& path, PrintPages print) {
    // The HUD is dismissed first so it does not stay over the share dialog.
    if (m_services.hud) m_services.hud->dismiss();
    if (!m_screen) return nullptr;
    auto* dialog = ShareDialog::forExport(path, m_screen, m_services.desktop, m_services.hud);
    // Printing reports false when the print dialog is cancelled, and true only when the page
    // printer returns a positive count.
    dialog->print = [dialog, print = std::move(print)] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog ask(&printer, dialog);
        if (ask.exec() != QDialog::Accepted) return false;
        return print(printer) > 0;
    };
    QPointer<ExportFlow> self(this);
    connect(dialog, &ShareDialog::completed, this, [self] {
        if (self && self->m_services.rater) self->m_services.rater->requestRating();
    });
    m_shareDialog = dialog;
    dialog->open();
    return dialog;
}

}  // namespace copybook::ui
