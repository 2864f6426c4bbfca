/*
 * Builds a small dialog with an exported file's name and four action buttons, each wired to one
 * action; every action that works goes through succeed, which records completion, emits completed
 * and accepts. The parts that reach the desktop are function members given defaults in the
 * constructor; forExport swaps openUrl for DesktopServices and routes failedWith to a Hud. print
 * starts empty, so printing does nothing until a caller assigns it.
 */
#include "ui/widgets/ShareDialog.h"

#include "core/util/AtomicFile.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Style.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace copybook::ui {

namespace {
// Shared look of every action button, cancel included: at least 44 high, light grey with a yellow
// hover.
QPushButton* actionButton(const QString& title, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setMinimumHeight(44);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: #F9F9F9; border: none; border-radius: 10px; font-size: "
                       "16px; color: black; }"
                       "QPushButton:hover { background: #F5D548; }"));
    return button;
}
}  // namespace

ShareDialog* ShareDialog::forExport(const QString& file, QWidget* parent, DesktopServices* desktop,
                                    Hud* hud) {
    auto* dialog = new ShareDialog(file, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The default opener set in the constructor is replaced only when a desktop service is given.
    if (desktop) dialog->openUrl = [desktop](const QUrl& url) { return desktop->openUrl(url); };
    // Held through a QPointer so that a failure reported after the Hud is gone is dropped instead
    // of reaching a deleted object.
    QPointer<Hud> shown(hud);
    QObject::connect(dialog, &ShareDialog::failedWith, dialog, [shown](const QString& message) {
        if (shown) shown->showError(message);
    });
    return dialog;
}

ShareDialog::ShareDialog(QString file, QWidget* parent)
    : QDialog(parent),
      m_file(std::move(file)),
      m_save(actionButton(qtTrId("share_save_as"), this)),
      m_print(actionButton(qtTrId("print"), this)),
      m_open(actionButton(qtTrId("share_open_with"), this)),
      m_copy(actionButton(qtTrId("share_copy"), this)) {
    setWindowTitle(qtTrId("share_title"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto* name = new QLabel(QFileInfo(m_file).fileName(), this);
    name->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(style::secondaryText.name()));
    column->addWidget(name);
    for (QPushButton* b : {m_save, m_print, m_open, m_copy}) column->addWidget(b);
    auto* cancel = actionButton(qtTrId("cancel"), this);
    column->addSpacing(6);
    column->addWidget(cancel);
    setMinimumWidth(320);

    // Defaults that use the real desktop; tests and forExport may overwrite them once the dialog
    // exists.
    chooseSavePath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, qtTrId("share_save_as"), suggested);
    };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    connect(m_save, &QPushButton::clicked, this, &ShareDialog::saveCopy);
    connect(m_print, &QPushButton::clicked, this, &ShareDialog::printFile);
    connect(m_open, &QPushButton::clicked, this, &ShareDialog::openWithDefaultApp);
    connect(m_copy, &QPushButton::clicked, this, &ShareDialog::copyToClipboard);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ShareDialog::succeed() {
    // Set before the signal, so handlers of completed already see wasCompleted true.
    m_completed = true;
    Q_EMIT completed();
    accept();
}

void ShareDialog::saveCopy() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests the file's own name in the Documents folder; without a chooser the target is empty
    // and nothing happens, as on cancel.
    const QString target = chooseSavePath
                               ? chooseSavePath(documents + QLatin1Char('/') + QFileInfo(m_file).fileName())
                               : QString();
    if (target.isEmpty()) return;
    QFile source(m_file);
    QString error;
    if (!source.open(QIODevice::ReadOnly)) {
        Q_EMIT failedWith(qtTrId("save_failed"));
        return;
    }
    // The whole source is read into memory for the write; an unreadable source and a failed write
    // both show the same message.
    if (!writeFileAtomically(target, source.readAll(), &error)) {
        Q_EMIT failedWith(qtTrId("save_failed"));
        return;
    }
    succeed();
}

void ShareDialog::printFile() {
    // Without a print function, or when it reports cancel or failure, nothing is emitted and the
    // dialog stays open.
    if (print && print()) succeed();
}

void ShareDialog::openWithDefaultApp() {
    // Unlike print, a missing opener is reported as a failure.
    if (openUrl && openUrl(QUrl::fromLocalFile(m_file)))
        succeed();
    else
        Q_EMIT failedWith(qtTrId("export_failed"));
}

void ShareDialog::copyToClipboard() {
    // QClipboard::setMimeData takes ownership of this object.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(m_file)});
    // An image also goes as pixels, for pasting into a document.
    if (m_file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        // A file that fails to load as an image is still copied as its URL.
        const QImage image(m_file);
        if (!image.isNull()) mime->setImageData(image);
    }
    QApplication::clipboard()->setMimeData(mime);
    // Copying has no failure path, so the dialog always closes here.
    succeed();
}

}  // namespace copybook::ui
