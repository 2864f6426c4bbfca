#include "platform/UsageEventLog.h"

#include "platform/Logging.h"
#include "util/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

namespace copybook {

bool UsageEventLog::log(const QString& event, const QJsonObject& parameters) {
    QByteArray bytes;
    QFile existing(m_filePath);
    if (existing.open(QIODevice::ReadOnly)) bytes = existing.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeAll(QByteArray());
    QJsonObject entry{{QStringLiteral("event"), event},
                      {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    if (!parameters.isEmpty()) entry.insert(QStringLiteral("parameters"), parameters);
    lines.append(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    if (lines.size() > kMaxLines) lines = lines.mid(lines.size() - kMaxLines);
    QString error;
    if (!writeFileAtomically(m_filePath, lines.join('\n') + '\n', &error)) {
        qCWarning(lcStore) << "usage event not logged:" << error;
        return false;
    }
    return true;
}

}  // namespace copybook
