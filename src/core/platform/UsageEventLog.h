#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace copybook {

// Usage analytics kept on this machine only: one JSON object per line
// ({"time", "event", "parameters"}) in "events.jsonl" in the app's home,
// never sent anywhere. The newest `maxEvents` are kept. Main thread.
class UsageEventLog {
public:
    static constexpr int kMaxEvents = 1000;

    explicit UsageEventLog(QString home, int maxEvents = kMaxEvents);

    // Appends the event; a failed write goes to the debug log and the app
    // carries on.
    void log(const QString& event, const QVariantMap& parameters = {});
    // The stored events, oldest first; unreadable lines are skipped.
    QList<QJsonObject> events() const;
    QString filePath() const;

private:
    QString m_home;
    int m_maxEvents;
};

}  // namespace copybook
