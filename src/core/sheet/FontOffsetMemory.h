#pragma once

#include "core/model/BookConfig.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace copybook {

class Preferences;

// Each font remembers the text offsets last set for it (N_x and N_y in the
// preferences), so that a sheet switched to that font later gets them
// back. Offsets from "fit to lines" are remembered with the mark N_fit, so
// the font is fitted again when it opens; offsets set by hand clear it. A
// font without a name has nowhere to keep any of this.
class FontOffsetMemory {
public:
    explicit FontOffsetMemory(Preferences& preferences) : m_preferences(preferences) {}

    // The offsets remembered for `fontName`; (0, 0) when there are none or
    // the font has no name. Read back at single precision, as they always were.
    QPointF recall(const std::optional<QString>& fontName) const;
    // Gives `config` the offsets remembered for its own font.
    void recallInto(BookConfig& config) const;
    void remember(const std::optional<QString>& fontName, const QPointF& offset);
    void rememberFitted(const std::optional<QString>& fontName, const QPointF& offset);

    // Whether the font's letters should be stood on the lines when it
    // opens: it was fitted last, or it never had offsets of its own.
    bool fitsOnOpen(const std::optional<QString>& fontName) const;

private:
    Preferences& m_preferences;
};

// Preference keys of a font's remembered text offsets: N_x and N_y.
QString offsetKeyX(const QString& fontName);
QString offsetKeyY(const QString& fontName);
QString fittedKey(const QString& fontName);

}  // namespace copybook
