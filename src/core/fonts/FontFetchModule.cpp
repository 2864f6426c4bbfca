/*
 * Loads the fetch library on first use and forwards each call to the FontFetch its factory makes.
 * loaded() attempts the load at most once. After a failure it keeps returning null with the reason
 * stored, so later calls fail the same way without retrying. Downloads and extractions trigger the
 * load. Cancelling and the busy test only consult an implementation that is already loaded, so
 * they never load the library themselves.
 */
#include "core/fonts/FontFetchModule.h"

#include "core/platform/LibraryFolder.h"
#include "core/platform/Logging.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace copybook {

namespace {

// The name the fetch library exports its factory under.
constexpr const char* kFactory = "copybook_make_font_fetch";
using Factory = FontFetch* (*)(const AppPaths*, const AppSettings*);

}  // namespace

FontFetchModule::FontFetchModule(const AppPaths& paths, const AppSettings& settings)
    : m_paths(paths), m_settings(settings) {}

FontFetchModule::~FontFetchModule() {
    // The implementation's code lives in the library, which stays loaded.
    m_fetch.reset();
}

QString FontFetchModule::libraryPath() { return libraryFolder() + QStringLiteral("/libcopybook_fetch.so"); }

bool FontFetchModule::isLoaded() const { return m_fetch != nullptr; }

FontFetch* FontFetchModule::loaded() const {
    // call_once keeps the load to a single attempt even when an extraction on a worker thread asks
    // at the same moment as the main thread.
    std::call_once(m_once, [this] {
        m_library.setFileName(libraryPath());
        if (!m_library.load()) {
            m_loadError = QStringLiteral("cannot load the download library: %1").arg(m_library.errorString());
        } else if (auto factory = reinterpret_cast<Factory>(m_library.resolve(kFactory))) {
            m_fetch.reset(factory(&m_paths, &m_settings));
        } else {
            m_loadError = QStringLiteral("%1 has no %2").arg(m_library.fileName(), QLatin1String(kFactory));
        }
        if (!m_fetch) qCWarning(lcFonts).noquote() << m_loadError;
    });
    return m_fetch.get();
}

void FontFetchModule::downloadFont(const HZFont& font, DownloadCallback callback, QPointer<QObject> context) {
    if (FontFetch* fetch = loaded()) {
        fetch->downloadFont(font, std::move(callback), context);
        return;
    }
    // The same promise as a real download: the report comes on a later turn.
    const bool hasContext = !context.isNull();
    const DownloadError error{DownloadError::Kind::Network, m_loadError};
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] {
            if (hasContext && !context) return;
            if (callback) callback(false, 0, true, error);
        },
        Qt::QueuedConnection);
}

void FontFetchModule::cancelDownload() {
    if (m_fetch) m_fetch->cancelDownload();
}

bool FontFetchModule::hasCurrentDownload() const { return m_fetch && m_fetch->hasCurrentDownload(); }

bool FontFetchModule::extractArchive(const QString& archivePath, const QString& folder,
                                     const QString& password, QString* error, bool* archiveAtFault) const {
    if (FontFetch* fetch = loaded())
        return fetch->extractArchive(archivePath, folder, password, error, archiveAtFault);
    // The archive is not blamed, so FontRegistrar::extract keeps it; downloading it again would
    // not help while the library is missing.
    if (error) *error = m_loadError;
    if (archiveAtFault) *archiveAtFault = false;
    return false;
}

}  // namespace copybook
