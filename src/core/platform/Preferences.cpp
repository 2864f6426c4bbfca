#include "core/platform/Preferences.h"

#include "core/platform/Logging.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"
#include "core/util/SetAside.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringDecoder>

namespace copybook {

namespace {

bool isPlainKeyChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-' || c == u'.';
}

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A key or section name: "%XX" or "%UXXXX" for everything but letters,
// digits and "_-.", and "\" for the separator "/".
QString escapedKey(const QString& key) {
    QString out;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        if (c == u'/')
            out += QLatin1Char('\\');
        else if (isPlainKeyChar(c))
            out += ch;
        else if (c <= 0xFF)
            out += QStringLiteral("%%1").arg(uint(c), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// A text in double quotes, so that commas, semicolons and spaces at either
// end stay as they are. Control characters become "\xXXXX"; a hex digit
// right after one is escaped too, so it is never read as part of it.
QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    bool afterHexEscape = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (c == u'\\') {
            out += QLatin1String("\\\\");
        } else if (c == u'"') {
            out += QLatin1String("\\\"");
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (control || (afterHexEscape && isHexDigit(c))) {
            out += QStringLiteral("\\x%1").arg(uint(c), 4, 16, QLatin1Char('0'));
            afterHexEscape = true;
            continue;
        } else {
            out += ch;
        }
        afterHexEscape = false;
    }
    out += QLatin1Char('"');
    return out;
}

QString encodedValue(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return QStringLiteral("@Invalid()");
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toString();
        case QMetaType::QString: {
            const QString text = value.toString();
            // A leading "@" marks a typed value; a text of its own doubles it.
            return quoted(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text);
        }
        case QMetaType::QSize: {
            const QSize s = value.toSize();
            return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
        }
        case QMetaType::QPoint: {
            const QPoint p = value.toPoint();
            return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
        }
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        default: {
            // Anything else as the settings class keeps it: the variant in a
            // data stream, one character per byte.
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
            return quoted(QStringLiteral("@Variant(") + QString::fromLatin1(bytes) + QLatin1Char(')'));
        }
    }
}

// Whether `bytes` can be the file of a settings class: UTF-8 text without
// NUL characters (the class would read anything, lossily).
bool looksLikeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError() && !text.contains(QChar::Null);
}

}  // namespace

QByteArray Preferences::encode(const QMap<QString, QVariant>& values) {
    // Keys without a section first, under [General], then one section for
    // each first part of a key.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash <= 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QString out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty()) out += QLatin1Char('\n');
        const QString name = section.key().isEmpty()                     ? QStringLiteral("General")
                             : section.key() == QLatin1String("General") ? QStringLiteral("%General")
                                                                         : escapedKey(section.key());
        out += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (auto it = section->cbegin(); it != section->cend(); ++it)
            out += escapedKey(it.key()) + QLatin1Char('=') + encodedValue(it.value()) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

Preferences::Preferences(const QString& filePath, FileProblems* problems, QObject* parent)
    : QObject(parent), m_path(filePath), m_problems(problems) {
    load();
}

Preferences::~Preferences() { sync(); }

void Preferences::load() {
    // Written only by this object, so a temporary file beside it is what a
    // process that died while writing left.
    removeStaleTemporaryFilesOf(m_path);
    if (!QFileInfo::exists(m_path)) return;
    QString why;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            why = file.errorString();
        else if (!looksLikeText(bytes))
            why = QStringLiteral("not a text file");
    }
    file.close();
    if (why.isEmpty()) {
        const QSettings settings(m_path, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            const QStringList keys = settings.allKeys();
            for (const QString& key : keys) m_values.insert(key, settings.value(key));
            return;
        }
        why = QStringLiteral("not an INI file");
    }
    qCWarning(lcStore).noquote() << "cannot read the preferences" << m_path << ":" << why;
    setAsideDamagedFile(m_path, m_problems);
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_mutex);
    return m_values.value(key, fallback);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_values.constFind(key);
        if (it != m_values.cend() && *it == value) return;
        m_values.insert(key, value);
        m_dirty = true;
        // Changes that come together (a window's size and tab) make one
        // write, from this object's thread.
        if (!m_syncQueued) {
            m_syncQueued = true;
            QMetaObject::invokeMethod(
                this, [this] { sync(); }, Qt::QueuedConnection);
        }
    }
    Q_EMIT changed(key);
}

bool Preferences::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

bool Preferences::sync() {
    QString error;
    {
        QMutexLocker lock(&m_mutex);
        m_syncQueued = false;
        if (!m_dirty) return true;
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        if (writeFileAtomically(m_path, encode(m_values), &error)) {
            m_dirty = false;
            return true;
        }
    }
    // Still unsaved: the next change or sync tries again.
    qCWarning(lcStore).noquote() << "cannot save the preferences:" << error;
    if (m_problems) m_problems->reportSaveFailed(m_path, error);
    return false;
}

}  // namespace copybook
