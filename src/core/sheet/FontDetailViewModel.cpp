#include "sheet/FontDetailViewModel.h"

#include "platform/AppPaths.h"
#include "platform/Logging.h"
#include "sheet/BookReducer.h"
#include "stores/AtomicFile.h"
#include "stores/MainThread.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace copybook {

FontDetailViewModel::FontDetailViewModel(bool isTablet, QObject* parent)
    : QObject(parent), m_isTablet(isTablet), m_bookConfig(BookConfig::makeDefault(isTablet)) {}

FontDetailViewModel::~FontDetailViewModel() = default;

QString FontDetailViewModel::stateFilePath() { return AppPaths::documentPath(QStringLiteral("bookstate.conf")); }

namespace {

BookConfig readStoredConfig(bool isTablet) {
    const QString path = FontDetailViewModel::stateFilePath();
    // Saves run on this same queue, so none is under way: a temporary file
    // here was left by a process that died while saving.
    removeStaleTemporaryFilesOf(path);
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
    m_operationQueue.async([self, isTablet, completion = std::move(completion)] {
        BookConfig config = readStoredConfig(isTablet);
        postToMainThread(self, [self, config, completion]() mutable {
            if (!config.font.type) config.font.type = QStringLiteral("clasic");
            auto* model = static_cast<FontDetailViewModel*>(self.data());
            model->m_bookConfig = config;
            if (completion) completion(model->m_bookConfig);
        });
    });
}

bool FontDetailViewModel::apply(const BookActionType& action, bool save) {
    BookConfig next = reduce(action, m_bookConfig);
    if (next == m_bookConfig) return false;
    m_bookConfig = std::move(next);
    if (save) saveState(m_bookConfig);
    return true;
}

void FontDetailViewModel::saveState(const BookConfig& config) {
    const QByteArray bytes = QJsonDocument(config.toJson()).toJson(QJsonDocument::Indented);
    m_operationQueue.async([bytes] {
        const QString path = stateFilePath();
        QDir().mkpath(AppPaths::documents());
        QString error;
        if (!writeFileAtomically(path, bytes, &error)) qCWarning(lcSheet).noquote() << error;
    });
}

}  // namespace copybook
