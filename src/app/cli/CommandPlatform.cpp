#include "app/cli/CommandPlatform.h"

#include "app/cli/FontArgument.h"
#include "app/cli/RenderOptionList.h"
#include "app/headless/HeadlessPlatformPlugin.h"
#include "core/model/BookConfig.h"
#include "core/platform/Localization.h"

#include <QCommandLineParser>
#include <QFile>
#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace copybook::cli {

namespace {

constexpr char kAllFacesPlatform[] = "offscreen";

// Line and paragraph breaks start rows; no face draws them.
bool isBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t' || c == 0x2028 || c == 0x2029; }

// Whether the face in `fontData` maps every character of `text`.
bool faceHasEvery(const QByteArray& fontData, const QString& text) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    bool all = false;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(fontData.constData()),
                           FT_Long(fontData.size()), 0, &face) == 0) {
        all = true;
        for (const char32_t c : text.toStdU32String()) {
            if (!isBreak(c) && FT_Get_Char_Index(face, FT_ULong(c)) == 0) {
                all = false;
                break;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return all;
}

// The sheet's text as the render will read it; nothing when it cannot
// be known here (the render then reports why, if it is an error).
std::optional<QString> renderText(const QCommandLineParser& p) {
    // A title is drawn on the sheet too.
    const QString title = p.value("title");
    if (p.isSet("text")) return p.value("text") + title;
    // --each-line: every line is some sheet's text.
    for (const char* option : {"text-file", "each-line"}) {
        if (!p.isSet(option)) continue;
        QFile file(p.value(option));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return QString::fromUtf8(file.readAll()) + title;
    }
    return BookConfig::makeDefault(true).text + title;
}

bool renderNeedsOnlyBundledFaces(const QStringList& arguments, const QString& language) {
    if (translationLanguage(language) != QLatin1String("en")) return false;
    QCommandLineParser p;
    addRenderOptions(p);
    if (!p.parse(QStringList{QStringLiteral("copybook render")} + arguments)) return false;
    // A text or configuration the command reads later, or a face of the
    // machine or the catalogue.
    if (p.isSet("config") || p.isSet("text-from")) return false;
    if (p.isSet("font") && !isFontFilePath(p.value("font"))) return false;
    const std::optional<QString> text = renderText(p);
    if (!text) return false;
    QFile face(p.isSet("font") ? p.value("font") : QStringLiteral(":/fonts/ItalicFour.ttf"));
    return face.open(QIODevice::ReadOnly) && faceHasEvery(face.readAll(), *text + QLatin1Char(' '));
}

}  // namespace

QByteArray platformForCommand(const QString& command, const QStringList& arguments, const QString& language) {
    if (command == QLatin1String("render") && renderNeedsOnlyBundledFaces(arguments, language))
        return headless::kHeadlessPlatform;
    return kAllFacesPlatform;
}

}  // namespace copybook::cli
