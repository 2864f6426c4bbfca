#include "fonts/FontSelection.h"

namespace copybook::ui {

FontSelection FontSelection::decide(const HZFont& font, bool isDownloaded, const std::optional<QString>& mappedFace) {
    if (!isDownloaded) return {Step::download, std::nullopt};
    if (mappedFace) return {Step::openWithMappedFace, mappedFace};
    // A face that ships with the system needs nothing; every other font on
    // disk is registered from its archive, whatever its face key says
    // (catalogue face keys rarely equal the display names).
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) return {Step::openUnchanged, std::nullopt};
    return {Step::registerFace, std::nullopt};
}

}  // namespace copybook::ui
