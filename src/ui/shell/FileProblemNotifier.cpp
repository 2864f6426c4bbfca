#include "ui/shell/FileProblemNotifier.h"

#include "ui/shell/AlertHelper.h"
#include "ui/shell/Hud.h"
#include "ui/shell/UiLogging.h"

#include <QDir>

namespace copybook::ui {

FileProblemNotifier::FileProblemNotifier(FileProblems& problems, AlertHelper& alerts, Hud* hud,
                                         QObject* parent)
    : QObject(parent), m_alerts(alerts), m_hud(hud) {
    // Connected before the earlier ones are read, so none falls in between;
    // one reported twice that way is told once.
    connect(
        &problems, &FileProblems::fileSetAside, this,
        [this](const QString& path, const QString& keptAs) {
            noteSetAside({path, keptAs});
        },
        Qt::QueuedConnection);
    connect(
        &problems, &FileProblems::saveFailed, this,
        [this](const QString& path, const QString&) {
            if (m_hud) m_hud->showError(saveFailedText(path));
        },
        Qt::QueuedConnection);
    const QList<FileProblems::SetAside> earlier = problems.setAsideSoFar();
    for (const FileProblems::SetAside& file : earlier) noteSetAside(file);
}

QString FileProblemNotifier::setAsideText(const FileProblems::SetAside& file) {
    const QString path = QDir::toNativeSeparators(file.path);
    if (file.keptAs.isEmpty())
        //: A stored file could not be read nor moved out of the way; %1 is its path
        return qtTrId("file_unreadable_message").arg(path);
    //: A stored file could not be read and was moved aside; %1 is its path, %2 where it is now
    return qtTrId("file_set_aside_message").arg(path, QDir::toNativeSeparators(file.keptAs));
}

QString FileProblemNotifier::saveFailedText(const QString& path) {
    //: Shown when a file of the user's could not be saved; %1 is its path
    return qtTrId("file_save_failed").arg(QDir::toNativeSeparators(path));
}

void FileProblemNotifier::noteSetAside(const FileProblems::SetAside& file) {
    if (m_told.contains(file) || m_pending.contains(file)) return;
    m_pending.append(file);
    // Those that come together (the stores open one after the other) make
    // one alert.
    if (m_showQueued) return;
    m_showQueued = true;
    QMetaObject::invokeMethod(this, &FileProblemNotifier::showSetAside, Qt::QueuedConnection);
}

void FileProblemNotifier::showSetAside() {
    m_showQueued = false;
    if (m_pending.isEmpty()) return;
    QStringList paragraphs;
    for (const FileProblems::SetAside& file : std::as_const(m_pending)) paragraphs << setAsideText(file);
    m_told += m_pending;
    m_pending.clear();
    qCInfo(lcUi).noquote() << "told the user of set-aside files:" << paragraphs.join(QLatin1Char(' '));
    //: Title of the alert that lists the stored files that could not be read
    m_alert = m_alerts.showAlert(qtTrId("file_set_aside_title"), paragraphs.join(QStringLiteral("\n\n")),
                                 std::nullopt, std::nullopt, qtTrId("ok"));
}

}  // namespace copybook::ui
