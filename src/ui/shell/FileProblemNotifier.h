#pragma once

#include "core/util/FileProblems.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace copybook::ui {

class AlertController;
class AlertHelper;
class Hud;

// Tells the user what the stores could only log: every file set aside
// because it could not be read (once, in one alert, with where it was
// kept) and every save that failed, at the moment it fails (on the
// heads-up display). The stores report from their own threads; this
// listens on the main thread.
class FileProblemNotifier : public QObject {
    Q_OBJECT
public:
    // What was set aside before this was made (the stores open first) is
    // shown as soon as the event loop runs.
    FileProblemNotifier(FileProblems& problems, AlertHelper& alerts, Hud* hud, QObject* parent = nullptr);

    // The alert on screen now, if any (tests look at its text).
    AlertController* alert() const { return m_alert; }

    // The texts shown, for one set-aside file and for a failed save.
    static QString setAsideText(const FileProblems::SetAside& file);
    static QString saveFailedText(const QString& path);

private:
    void noteSetAside(const FileProblems::SetAside& file);
    void showSetAside();

    AlertHelper& m_alerts;
    QPointer<Hud> m_hud;
    QList<FileProblems::SetAside> m_told;
    QList<FileProblems::SetAside> m_pending;
    bool m_showQueued = false;
    QPointer<AlertController> m_alert;
};

}  // namespace copybook::ui
