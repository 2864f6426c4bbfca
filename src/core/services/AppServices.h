#pragma once

#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"

#include <QString>
#include <memory>

namespace copybook {

struct Content;
struct HZFont;
template <typename T>
class LikeManager;
class ContentManager;
class FontFetch;
class FontProvider;
class FontLibraryViewModel;
class LanguageConvertor;
class FileProblems;
class GlyphCache;
class PencilDraftManager;
class PencilDrawingManager;
class Preferences;
class SystemNameMap;

// The composition root: every instance the process shares, made once at
// start for one home and handed by reference to the commands and screens
// that need them. Nothing in the core reaches for these any other way, so
// two homes (two tests) never see each other's files, settings, likes,
// drafts or preferences.
// Built and used on the main thread; it must outlive everything it handed out.
class AppServices {
public:
    // Makes nothing yet but the home's paths and settings.
    explicit AppServices(const AppPaths& paths);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    const AppPaths& paths() const { return m_paths; }
    const QString& home() const { return m_paths.home(); }
    QString documents() const { return m_paths.documents(); }
    // The shipped defaults, the home's settings.ini and the overrides the
    // command line set.
    AppSettings& settings() { return m_settings; }

    // Each instance is made the first time it is asked for: a command uses
    // a few of them, and the catalogue alone asks the font database about
    // every built-in face.
    // Hears of every file a store set aside and every save that failed, for
    // the screens to tell the user. Made with the services.
    FileProblems& fileProblems() { return *m_fileProblems; }
    Preferences& preferences();
    SystemNameMap& systemNames();
    // The transcriptions and character table both searches use.
    LanguageConvertor& languageConvertor();
    // The rendered glyphs every raster painting of a sheet copies from.
    GlyphCache& glyphCache();
    FontLibraryViewModel& fontCatalogue();
    LikeManager<HZFont>& likedFonts();
    LikeManager<Content>& likedTexts();
    ContentManager& contentManager();
    PencilDraftManager& drafts();
    PencilDrawingManager& drawings();
    // Downloads and archive extraction; the library behind them is loaded
    // on the first download or extraction.
    FontFetch& fontFetch();
    // Presence test, download, extraction and registration of a font as one
    // job with progress and cancel: what `render --font` and the font
    // screens use to make a catalogue font drawable.
    FontProvider& fontProvider();

private:
    // Declared so that each comes after what it holds a reference to; they
    // go in reverse, so nothing outlives what it uses.
    AppPaths m_paths;
    AppSettings m_settings;
    std::unique_ptr<FileProblems> m_fileProblems;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<SystemNameMap> m_systemNames;
    std::unique_ptr<LanguageConvertor> m_languageConvertor;
    std::unique_ptr<GlyphCache> m_glyphCache;
    std::unique_ptr<FontLibraryViewModel> m_fontCatalogue;
    std::unique_ptr<LikeManager<HZFont>> m_likedFonts;
    std::unique_ptr<LikeManager<Content>> m_likedTexts;
    std::unique_ptr<ContentManager> m_contentManager;
    std::unique_ptr<PencilDraftManager> m_drafts;
    std::unique_ptr<PencilDrawingManager> m_drawings;
    std::unique_ptr<FontFetch> m_fontFetch;
    std::unique_ptr<FontProvider> m_fontProvider;
};

}  // namespace copybook
