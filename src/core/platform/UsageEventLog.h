#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace copybook {

class FileProblems;

// Usage analytics kept on this machine only: one JSON object per line
// ({"time", "event", "parameters"}) in "events.jsonl" in the app's home,
// never sent anywhere. The newest `maxEvents` are kept. Main thread.
class UsageEventLog {
public:
    static constexpr int kMaxEvents = 1000;

    // Removes what an unfinished write left. `problems` (when given) hears
    // of a failed write; it must outlive the log.
    explicit UsageEventLog(QString home, int maxEvents = kMaxEvents, FileProblems* problems = nullptr);

    // Appends the event; a failed write is logged and reported, and the app
    // carries on.
    void log(const QString& event, const QVariantMap& parameters = {});
    // The stored events, oldest first; unreadable lines are skipped.
    QList<QJsonObject> events() const;
    QString filePath() const;

private:
    QString m_home;
    int m_maxEvents;
    FileProblems* m_problems;
};

}  // namespace copybook
