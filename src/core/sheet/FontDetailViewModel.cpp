#include "sheet/FontDetailViewModel.h"

#include "platform/Logging.h"
#include "sheet/BookReducer.h"
#include "util/AtomicFile.h"
#include "util/MainThread.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace copybook {

FontDetailViewModel::FontDetailViewModel(bool isTablet, Preferences& preferences, QString documentsFolder,
                                         QObject* parent)
    : QObject(parent),
      m_isTablet(isTablet),
      m_preferences(preferences),
      m_documentsFolder(std::move(documentsFolder)),
      m_bookConfig(BookConfig::makeDefault(isTablet)) {}

FontDetailViewModel::~FontDetailViewModel() = default;

QString FontDetailViewModel::stateFilePath() const { return m_documentsFolder + QStringLiteral("/bookstate.conf"); }

namespace {

BookConfig readStoredConfig(const QString& path, bool isTablet) {
    QFile file(path);
    if (!file.exists()) return BookConfig::makeDefault(isTablet);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSheet).noquote() << "cannot read" << path << file.errorString();
        return BookConfig::makeDefault(isTablet);
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(lcSheet).noquote() << "cannot decode" << path << parseError.errorString();
        return BookConfig::makeDefault(isTablet);
    }
    if (doc.isNull()) return BookConfig::makeDefault(isTablet);  // the file holds JSON null
    if (!doc.isObject()) {
        qCWarning(lcSheet).noquote() << "cannot decode" << path << ": not an object";
        return BookConfig::makeDefault(isTablet);
    }
    QString error;
    auto config = BookConfig::fromJson(doc.object(), &error);
    if (!config) {
        qCWarning(lcSheet).noquote() << "cannot decode" << path << error;
        return BookConfig::makeDefault(isTablet);
    }
    return *config;
}

}  // namespace

void FontDetailViewModel::loadState(std::function<void(const BookConfig&)> completion) {
    QPointer<QObject> self(this);
    const bool isTablet = m_isTablet;
    m_operationQueue.async([self, isTablet, path = stateFilePath(), completion = std::move(completion)] {
        BookConfig config = readStoredConfig(path, isTablet);
        postToMainThread(self, [self, config, completion]() mutable {
            if (!config.font.type) config.font.type = QStringLiteral("clasic");
            auto* model = static_cast<FontDetailViewModel*>(self.data());
            const bool changed = !(config == model->m_bookConfig);
            model->m_bookConfig = config;
            if (changed) Q_EMIT model->bookConfigChanged(model->m_bookConfig);
            if (completion) completion(model->m_bookConfig);
        });
    });
}

bool FontDetailViewModel::apply(const BookActionType& action, bool save) {
    BookConfig next = reduce(action, m_bookConfig, &m_preferences);
    if (next == m_bookConfig) return false;
    m_bookConfig = std::move(next);
    if (save) saveState(m_bookConfig);
    Q_EMIT bookConfigChanged(m_bookConfig);
    return true;
}

void FontDetailViewModel::saveState(const BookConfig& config) {
    const QByteArray bytes = QJsonDocument(config.toJson()).toJson(QJsonDocument::Indented);
    m_operationQueue.async([bytes, path = stateFilePath(), folder = m_documentsFolder] {
        QDir().mkpath(folder);
        QString error;
        if (!writeFileAtomically(path, bytes, &error)) qCWarning(lcSheet).noquote() << error;
    });
}

}  // namespace copybook
