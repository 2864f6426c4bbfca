#pragma once

#include "core/model/HZFont.h"

#include <QString>
#include <functional>
#include <optional>

namespace copybook {

class AppPaths;
class AppSettings;
class FontFetch;
class SystemNameMap;

// What registering a present font came to.
struct FontRegistration {
    enum class Status {
        BuiltIn,     // a built-in font: nothing to extract; `family` is its map entry, if any
        Registered,  // `family` is the face the font registered under
        NotAFont,    // extracted, but the file is no usable font ("error with no text")
        WrongFace,   // a usable font, but another family than the catalogue entry's: the
                     // server sent the wrong file, a failed download ("download_failed")
        Failed,      // no file, bad archive, wrong password, unsafe entry ("load_font_failed")
    };
    Status status = Status::Failed;
    std::optional<QString> family;
    QString detail;              // the reason, for the log and the command line
    bool cleanupFailed = false;  // the extracted font file could not be deleted
};

// Extraction of a present font's archive and registration of its face for
// the process. Main thread only; everything here is synchronous.
class FontRegistrar {
public:
    // Shows a failure to the user: a localised text, or an empty text for
    // "the error message with no text".
    using ErrorPresenter = std::function<void(const QString&)>;
    // success, and the registered face name (possibly none).
    using Completion = std::function<void(bool, const std::optional<QString>&)>;

    // The work itself: built-in check, extraction with the archive
    // password of `settings` (through `fetch`) into the tmp folder of
    // `paths`, loading the font file, deleting the extracted file.
    static FontRegistration extractAndRegister(const AppPaths& paths, const AppSettings& settings,
                                               const HZFont& font, const SystemNameMap& map,
                                               const FontFetch& fetch);

    // The same work in three steps, so that the slow middle one can run off
    // the main thread. What extraction needs, worked out from the font:
    struct Extraction {
        QString archive;
        QString folder;
        QString fontPath;  // the face file inside `folder`
        QString password;
        HZFont entry;  // the catalogue entry the face must belong to
    };
    // Nothing, with the Failed outcome in `refused`, when the font has no
    // archive or name, or they cannot name a file.
    static std::optional<Extraction> prepareExtraction(const AppPaths& paths, const AppSettings& settings,
                                                       const HZFont& font, FontRegistration* refused);
    // Opens the archive into its folder. Touches nothing shared but `fetch`,
    // which is safe on any thread: safe on any thread.
    static bool extract(const Extraction& extraction, const FontFetch& fetch, QString* error);
    // Registers the extracted face and deletes its file. A face of another
    // family than the entry's is refused and its archive set aside, so the
    // next attempt asks the server again. Main thread.
    static FontRegistration registerExtracted(const Extraction& extraction);

    // Registers `font`, calls `completion` on success and shows failures.
    static void registerFont(const AppPaths& paths, const AppSettings& settings, const HZFont& font,
                             const Completion& completion, const ErrorPresenter& showError,
                             const SystemNameMap& map, const FontFetch& fetch);
    // The same without completion: the face goes into `map` under `name`.
    static void ensureFontRegistered(const AppPaths& paths, const AppSettings& settings, const HZFont& font,
                                     const ErrorPresenter& showError, SystemNameMap& map,
                                     const FontFetch& fetch);
};

}  // namespace copybook
