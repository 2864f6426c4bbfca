#pragma once

#include <QString>
#include <memory>

namespace copybook {

struct Content;
struct HZFont;
template <typename T>
class LikeManager;
class ContentManager;
class FontDownloader;
class FontProvider;
class FontLibraryViewModel;
class PencilDraftManager;
class PencilDrawingManager;
class Preferences;
class SystemNameMap;

// The composition root: every instance the process shares, made once at
// start for one home and handed by reference to the commands and screens
// that need them. Nothing in the core reaches for these any other way, so
// two homes (two tests) never see each other's likes, drafts or preferences.
// Built and used on the main thread; it must outlive everything it handed out.
class AppServices {
public:
    // Loads the font catalogue and the draft list now; the documents folder
    // is `home` + "/Documents".
    explicit AppServices(const QString& home);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    const QString& home() const { return m_home; }
    QString documents() const;

    Preferences& preferences() { return *m_preferences; }
    SystemNameMap& systemNames() { return *m_systemNames; }
    FontLibraryViewModel& fontCatalogue() { return *m_fontCatalogue; }
    LikeManager<HZFont>& likedFonts() { return *m_likedFonts; }
    LikeManager<Content>& likedTexts() { return *m_likedTexts; }
    ContentManager& contentManager() { return *m_contentManager; }
    PencilDraftManager& drafts() { return *m_drafts; }
    PencilDrawingManager& drawings() { return *m_drawings; }
    FontDownloader& fontDownloader() { return *m_fontDownloader; }
    // Presence test, download, extraction and registration of a font as one
    // job with progress and cancel: what `render --font` and the font
    // screens use to make a catalogue font drawable.
    FontProvider& fontProvider() { return *m_fontProvider; }

private:
    // Declared in the order they are made; they go in reverse, so nothing
    // outlives what it holds a reference to.
    QString m_home;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<SystemNameMap> m_systemNames;
    std::unique_ptr<FontLibraryViewModel> m_fontCatalogue;
    std::unique_ptr<LikeManager<HZFont>> m_likedFonts;
    std::unique_ptr<LikeManager<Content>> m_likedTexts;
    std::unique_ptr<ContentManager> m_contentManager;
    std::unique_ptr<PencilDraftManager> m_drafts;
    std::unique_ptr<PencilDrawingManager> m_drawings;
    std::unique_ptr<FontDownloader> m_fontDownloader;
    std::unique_ptr<FontProvider> m_fontProvider;
};

}  // namespace copybook
