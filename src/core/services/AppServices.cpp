/*
 * Builds and owns the shared services of one home. The paths, settings and the `FileProblems` sink
 * exist from construction. Every other accessor makes its instance on first call and gets what it
 * depends on through the other accessors, so callers can ask for them in any order. The stores are
 * handed `m_fileProblems` to report set-aside files and failed saves. The destructor tears
 * everything down in an explicit order.
 */
#include "core/services/AppServices.h"

#include "core/catalog/ContentManager.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFetchModule.h"
#include "core/fonts/FontProvider.h"
#include "core/platform/Logging.h"
#include "core/platform/Preferences.h"
#include "core/sheet/GlyphCache.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "core/util/FileProblems.h"

#include <QFile>

namespace copybook {

namespace {
// Opens a compiled-in Qt resource. If it cannot be opened, the result is nullopt and the catalogue
// is still built, with that empty input.
std::optional<QByteArray> readFontCatalogue() {
    QFile file(QStringLiteral(":/data/f"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}
}  // namespace

// `m_settings` is built from `m_paths`, which works only because `m_paths` is declared first and
// so is already constructed.
AppServices::AppServices(const AppPaths& paths)
    : m_paths(paths), m_settings(m_paths), m_fileProblems(std::make_unique<FileProblems>()) {}

// The first call loads "preferences.ini" from the home. An unreadable file is set aside then and
// reported to `m_fileProblems`.
Preferences& AppServices::preferences() {
    if (!m_preferences)
        m_preferences =
            std::make_unique<Preferences>(home() + QStringLiteral("/preferences.ini"), m_fileProblems.get());
    return *m_preferences;
}

// `m_systemNames` is only ever made inside `fontCatalogue()`, so this call is what makes the
// dereference below non-null.
SystemNameMap& AppServices::systemNames() {
    // The catalogue puts the built-in names in the map as it loads.
    fontCatalogue();
    return *m_systemNames;
}

LanguageConvertor& AppServices::languageConvertor() {
    if (!m_languageConvertor) m_languageConvertor = std::make_unique<LanguageConvertor>();
    return *m_languageConvertor;
}

GlyphCache& AppServices::glyphCache() {
    if (!m_glyphCache) m_glyphCache = std::make_unique<GlyphCache>();
    return *m_glyphCache;
}

FontLibraryViewModel& AppServices::fontCatalogue() {
    if (!m_fontCatalogue) {
        // Made here, just before the catalogue that takes a reference to it, so the map and the
        // catalogue always exist together.
        m_systemNames = std::make_unique<SystemNameMap>();
        m_fontCatalogue =
            std::make_unique<FontLibraryViewModel>(readFontCatalogue(), *m_systemNames, languageConvertor());
    }
    return *m_fontCatalogue;
}

LikeManager<HZFont>& AppServices::likedFonts() {
    if (!m_likedFonts)
        m_likedFonts = std::make_unique<LikeManager<HZFont>>(QStringLiteral("hzfont"), documents(),
                                                             m_fileProblems.get());
    return *m_likedFonts;
}

LikeManager<Content>& AppServices::likedTexts() {
    if (!m_likedTexts)
        m_likedTexts = std::make_unique<LikeManager<Content>>(QStringLiteral("hzcontent"), documents(),
                                                              m_fileProblems.get());
    return *m_likedTexts;
}

ContentManager& AppServices::contentManager() {
    if (!m_contentManager)
        m_contentManager = std::make_unique<ContentManager>(likedTexts(), languageConvertor());
    return *m_contentManager;
}

PencilDraftManager& AppServices::drafts() {
    if (!m_drafts) m_drafts = std::make_unique<PencilDraftManager>(documents(), m_fileProblems.get());
    return *m_drafts;
}

PencilDrawingManager& AppServices::drawings() {
    if (!m_drawings)
        m_drawings = std::make_unique<PencilDrawingManager>(documents(), std::nullopt, m_fileProblems.get());
    return *m_drawings;
}

FontFetch& AppServices::fontFetch() {
    if (!m_fontFetch) m_fontFetch = std::make_unique<FontFetchModule>(m_paths, m_settings);
    return *m_fontFetch;
}

FontProvider& AppServices::fontProvider() {
    if (!m_fontProvider)
        m_fontProvider = std::make_unique<FontProvider>(m_paths, m_settings, fontFetch(), systemNames());
    return *m_fontProvider;
}

AppServices::~AppServices() {
    // Reverse order of making, spelled out: the stores finish their queued
    // writes as they go, and the content manager reads the liked texts.
    m_fontProvider.reset();
    m_fontFetch.reset();
    m_drawings.reset();
    m_drafts.reset();
    m_contentManager.reset();
    m_likedTexts.reset();
    m_likedFonts.reset();
    m_fontCatalogue.reset();
    m_systemNames.reset();
    m_preferences.reset();
    m_fileProblems.reset();
}

}  // namespace copybook
