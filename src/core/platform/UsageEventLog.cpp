/*
 * Keeps a capped, local log of usage events as JSON lines. The constructor clears what an
 * unfinished write left, `events()` parses the file line by line, and `log()` reads the whole log
 * back, appends a timestamped entry, drops the oldest beyond the cap and writes the file again in
 * one atomic step. A failed write goes to the store logging category and, when given, to
 * `FileProblems`.
 */
#include "core/platform/UsageEventLog.h"

#include "core/platform/Logging.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace copybook {

// A `maxEvents` below 1 is raised to 1, so `log()` always keeps at least the entry it just added.
UsageEventLog::UsageEventLog(QString home, int maxEvents, FileProblems* problems)
    : m_home(std::move(home)), m_maxEvents(std::max(1, maxEvents)), m_problems(problems) {
    // Written on the main thread only, so nothing of this log is being
    // written yet.
    removeStaleTemporaryFilesOf(filePath());
}

QString UsageEventLog::filePath() const { return m_home + QStringLiteral("/events.jsonl"); }

QList<QJsonObject> UsageEventLog::events() const {
    QList<QJsonObject> out;
    QFile file(filePath());
    // A missing or unopenable file reads as an empty log, so the first `log()` starts a new file.
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        // Lines that fail to parse, or parse to something other than an object such as an array,
        // are skipped without a warning.
        if (doc.isObject()) out.append(doc.object());
    }
    return out;
}

void UsageEventLog::log(const QString& event, const QVariantMap& parameters) {
    QJsonObject entry;
    entry.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    entry.insert(QStringLiteral("event"), event);
    entry.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters));

    // Rewritten whole, so a crash mid-write leaves the previous log, never
    // a torn last line.
    QList<QJsonObject> all = events();
    all.append(entry);
    // Drops from the front, where the oldest entries are: with a cap of 3 and 4 entries, the range
    // begin..end-3 removes only the first.
    if (all.size() > m_maxEvents) all.erase(all.begin(), all.end() - m_maxEvents);
    QByteArray bytes;
    for (const QJsonObject& e : all) bytes += QJsonDocument(e).toJson(QJsonDocument::Compact) + '\n';
    // The home may not exist yet on the first write.
    QDir().mkpath(m_home);
    QString error;
    if (writeFileAtomically(filePath(), bytes, &error)) return;
    qCWarning(lcStore).noquote() << "usage log:" << error;
    if (m_problems) m_problems->reportSaveFailed(filePath(), error);
}

}  // namespace copybook
