#include "services/AppServices.h"

#include "catalog/ContentManager.h"
#include "catalog/FontLibraryViewModel.h"
#include "catalog/SystemNameMap.h"
#include "fonts/FontDownloader.h"
#include "fonts/FontProvider.h"
#include "platform/Logging.h"
#include "platform/Preferences.h"
#include "stores/LikeManager.h"
#include "stores/PencilDraftManager.h"
#include "stores/PencilDrawingManager.h"

#include <QFile>

namespace copybook {

namespace {
std::optional<QByteArray> readFontCatalogue() {
    QFile file(QStringLiteral(":/data/f"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}
}  // namespace

AppServices::AppServices(const QString& home) : m_home(home) {
    const QString docs = documents();
    m_preferences = std::make_unique<Preferences>(m_home + QStringLiteral("/preferences.ini"));
    m_systemNames = std::make_unique<SystemNameMap>();
    m_fontCatalogue = std::make_unique<FontLibraryViewModel>(readFontCatalogue(), *m_systemNames);
    m_likedFonts = std::make_unique<LikeManager<HZFont>>(QStringLiteral("hzfont"), docs);
    m_likedTexts = std::make_unique<LikeManager<Content>>(QStringLiteral("hzcontent"), docs);
    m_contentManager = std::make_unique<ContentManager>(*m_likedTexts);
    m_drafts = std::make_unique<PencilDraftManager>(docs);
    m_drawings = std::make_unique<PencilDrawingManager>(docs);
    m_fontDownloader = std::make_unique<FontDownloader>();
    m_fontProvider = std::make_unique<FontProvider>(*m_fontDownloader, *m_systemNames);
}

AppServices::~AppServices() {
    // Reverse order of making, spelled out: the stores finish their queued
    // writes as they go, and the content manager reads the liked texts.
    m_fontProvider.reset();
    m_fontDownloader.reset();
    m_drawings.reset();
    m_drafts.reset();
    m_contentManager.reset();
    m_likedTexts.reset();
    m_likedFonts.reset();
    m_fontCatalogue.reset();
    m_systemNames.reset();
    m_preferences.reset();
}

QString AppServices::documents() const { return m_home + QStringLiteral("/Documents"); }

}  // namespace copybook
