#include "core/sheet/FontDetailViewModel.h"

#include "core/model/TextLimits.h"
#include "core/platform/Logging.h"
#include "core/platform/Preferences.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/PunctuationPreference.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"
#include "core/util/MainThread.h"
#include "core/util/SetAside.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <mutex>

namespace copybook {

// The newest sheet waiting for the queue to write it. A queued write takes
// whatever is newest when it runs, so a burst of edits costs one write.
struct FontDetailViewModel::PendingSave {
    std::mutex mutex;
    std::optional<BookConfig> config;
};

FontDetailViewModel::FontDetailViewModel(bool isTablet, Preferences& preferences, QString documentsFolder,
                                         FileProblems* problems, QObject* parent)
    : QObject(parent),
      m_isTablet(isTablet),
      m_preferences(preferences),
      m_offsets(preferences),
      m_documentsFolder(std::move(documentsFolder)),
      m_problems(problems),
      m_bookConfig(BookConfig::makeDefault(isTablet)),
      m_pendingSave(std::make_shared<PendingSave>()) {
    // The choice is the user's, so it may change anywhere (another editor,
    // the preferences themselves): the sheet follows wherever it changed.
    connect(&m_preferences, &Preferences::changed, this, [this](const QString& key) {
        if (isDePunctuationKey(key)) Q_EMIT dePunctuationChanged(dePunctuation());
    });
}

FontDetailViewModel::~FontDetailViewModel() = default;

QString FontDetailViewModel::stateFilePath() const {
    return m_documentsFolder + QStringLiteral("/bookstate.conf");
}

namespace {

// The stored sheet, or nothing when the file holds JSON null; the reason
// when it cannot be read or decoded.
std::optional<BookConfig> decodeStoredConfig(QFile& file, QString* why) {
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return std::nullopt;
    }
    // Decoding takes several times the file's size: one far larger than any
    // sheet's is set aside unread.
    if (file.size() > TextLimits::kMaxStoredSheetBytes) {
        *why = QStringLiteral("%1 bytes, more than the %2 a stored sheet may take")
                   .arg(file.size())
                   .arg(TextLimits::kMaxStoredSheetBytes);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return std::nullopt;
    }
    // Null is a valid stored value (no sheet yet), but the JSON reader only
    // takes objects and arrays at the top.
    if (bytes.trimmed() == "null") return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *why = parseError.errorString();
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *why = QStringLiteral("not an object");
        return std::nullopt;
    }
    return BookConfig::fromJson(doc.object(), why);
}

BookConfig readStoredConfig(const QString& path, bool isTablet, FileProblems* problems) {
    // Saves run on this same queue, so none is under way: a temporary file
    // here was left by a process that died while saving.
    removeStaleTemporaryFilesOf(path);
    QFile file(path);
    if (!file.exists()) return BookConfig::makeDefault(isTablet);
    QString why;
    if (auto config = decodeStoredConfig(file, &why)) return *config;
    file.close();
    if (!why.isEmpty()) {
        qCWarning(lcSheet).noquote() << "cannot decode" << path << ":" << why;
        // Kept for the user rather than overwritten by the next change.
        setAsideDamagedFile(path, problems);
    }
    return BookConfig::makeDefault(isTablet);
}

}  // namespace

void FontDetailViewModel::loadState(std::function<void(const BookConfig&)> completion) {
    QPointer<QObject> self(this);
    const bool isTablet = m_isTablet;
    m_operationQueue.async(
        [self, isTablet, path = stateFilePath(), problems = m_problems, completion = std::move(completion)] {
            BookConfig config = readStoredConfig(path, isTablet, problems);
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
    BookConfig next = reduce(action, m_bookConfig);
    if (std::holds_alternative<book_action::font>(action)) m_offsets.recallInto(next);
    if (const auto* adjust = std::get_if<book_action::textAdjust>(&action))
        m_offsets.remember(m_bookConfig.font.name, adjust->value);
    if (std::holds_alternative<book_action::fitToLines>(action))
        m_offsets.rememberFitted(next.font.name, QPointF(next.horizontalOffsetX, next.verticalOffsetY));
    return save ? edit(action, std::move(next)) : replace(std::move(next), false);
}

bool FontDetailViewModel::dePunctuation() const { return dePunctuationPreference(m_preferences); }

// `dePunctuationChanged` comes from the preference, when it changed.
bool FontDetailViewModel::setDePunctuation(bool hide) {
    setDePunctuationPreference(m_preferences, hide);
    return apply(book_action::unsymbol{hide});
}

bool FontDetailViewModel::applyText(const QString& text, bool keepLineBreaks) {
    const BookConfig broken = reduce(book_action::keepLineBreaks{keepLineBreaks}, m_bookConfig);
    return edit(book_action::updateContent{text}, reduce(book_action::updateContent{text}, broken));
}

void FontDetailViewModel::openWithFont(const HZFont& font) {
    apply(book_action::font{font}, false);
    if (m_offsets.fitsOnOpen(font.name)) apply(book_action::fitToLines{measureLineFit(m_bookConfig)}, false);
}

bool FontDetailViewModel::restore(const BookConfig& config) { return replace(config, true); }

bool FontDetailViewModel::replace(BookConfig next, bool save) {
    if (next == m_bookConfig) return false;
    m_bookConfig = std::move(next);
    if (save) saveState(m_bookConfig);
    Q_EMIT bookConfigChanged(m_bookConfig);
    return true;
}

bool FontDetailViewModel::edit(const BookActionType& action, BookConfig next) {
    // The sheet's strings are shared, not copied, until one side changes.
    const BookConfig before = m_bookConfig;
    if (!replace(std::move(next), true)) return false;
    Q_EMIT edited(action, before, m_bookConfig);
    return true;
}

void FontDetailViewModel::saveState(const BookConfig& config) {
    {
        const std::lock_guard<std::mutex> lock(m_pendingSave->mutex);
        const bool queued = m_pendingSave->config.has_value();
        // The sheet's strings are shared, not copied, until one side changes.
        m_pendingSave->config = config;
        if (queued) return;
    }
    m_operationQueue.async(
        [pending = m_pendingSave, path = stateFilePath(), folder = m_documentsFolder, problems = m_problems] {
            BookConfig newest;
            {
                const std::lock_guard<std::mutex> lock(pending->mutex);
                newest = std::move(*pending->config);
                pending->config.reset();
            }
            const QByteArray bytes = QJsonDocument(newest.toJson()).toJson(QJsonDocument::Indented);
            QDir().mkpath(folder);
            QString error;
            if (writeFileAtomically(path, bytes, &error)) return;
            qCWarning(lcSheet).noquote() << error;
            if (problems) problems->reportSaveFailed(path, error);
        });
}

}  // namespace copybook
