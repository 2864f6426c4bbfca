#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

namespace copybook {

// Where the stores tell what went wrong with the user's files, so that the
// screens can tell the user (the core itself only logs). One per home, made
// by the composition root and handed to every store; safe on any thread:
// the signals come from whichever thread found the problem (a store's
// queue, mostly), so a screen connects with a queued connection.
class FileProblems : public QObject {
    Q_OBJECT
public:
    struct SetAside {
        QString path;
        // Where the file was moved to; empty when it could not be moved.
        QString keptAs;
        bool operator==(const SetAside&) const = default;
    };

    explicit FileProblems(QObject* parent = nullptr);

    void reportSetAside(const QString& path, const QString& keptAs);
    void reportSaveFailed(const QString& path, const QString& error);

    // Every file set aside so far in this run, oldest first: the stores
    // open before any screen is there to listen.
    QList<SetAside> setAsideSoFar() const;

Q_SIGNALS:
    void fileSetAside(const QString& path, const QString& keptAs);
    // A save did not happen; the file on disk is the one from before.
    void saveFailed(const QString& path, const QString& error);

private:
    mutable QMutex m_mutex;
    QList<SetAside> m_setAside;
};

}  // namespace copybook
