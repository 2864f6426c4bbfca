#pragma once

#include <QJsonObject>
#include <QString>

namespace copybook {

// Usage events, kept on this machine and sent nowhere: one JSON object a
// line ({"event": name, "time": ISO 8601 UTC, "parameters": {...}}) in a
// file of the app's home. Each event rewrites the file atomically with the
// new line at the end, so a crash never leaves half a line; the log keeps
// its last kMaxLines lines.
class UsageEventLog {
public:
    static constexpr int kMaxLines = 5000;

    explicit UsageEventLog(QString filePath) : m_filePath(std::move(filePath)) {}

    bool log(const QString& event, const QJsonObject& parameters = {});
    const QString& filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

}  // namespace copybook
