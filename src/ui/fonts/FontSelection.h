#pragma once

#include "model/HZFont.h"

#include <QString>
#include <optional>

namespace copybook::ui {

// The first step of opening a font from a list, decided from what is known
// without touching a widget: open it at once (with the face already
// registered, or unchanged), register it from its archive, or download it.
struct FontSelection {
    enum class Step { openWithMappedFace, registerFace, openUnchanged, download };
    Step step = Step::openUnchanged;
    std::optional<QString> face;  // the map entry for openWithMappedFace

    static FontSelection decide(const HZFont& font, bool isDownloaded, const std::optional<QString>& mappedFace);
};

}  // namespace copybook::ui
