/*
 * Keeps each named font's text offsets and a "fitted" mark in the preferences, under keys made by
 * suffixing the font's name, and reads them back. `recall` reads both offsets, `remember` stores
 * hand-set ones, `rememberFitted` stores fitted ones with the mark set, and `fitsOnOpen` decides
 * from the mark and whether either offset key exists. A font without a name is skipped by every
 * method.
 */
#include "core/sheet/FontOffsetMemory.h"

#include "core/platform/Preferences.h"

namespace copybook {

// For a font named "Foo" the keys are "Foo_x", "Foo_y" and "Foo_fit".
QString offsetKeyX(const QString& fontName) { return fontName + QStringLiteral("_x"); }
QString offsetKeyY(const QString& fontName) { return fontName + QStringLiteral("_y"); }
QString fittedKey(const QString& fontName) { return fontName + QStringLiteral("_fit"); }

QPointF FontOffsetMemory::recall(const std::optional<QString>& fontName) const {
    if (!fontName) return {};
    auto stored = [this](const QString& key) {
        // Stored as double but read as float, so 0.1 comes back as about 0.10000000149.
        return static_cast<double>(m_preferences.value(key, 0.0).toFloat());
    };
    return {stored(offsetKeyX(*fontName)), stored(offsetKeyY(*fontName))};
}

void FontOffsetMemory::recallInto(BookConfig& config) const {
    const QPointF offset = recall(config.font.name);
    config.horizontalOffsetX = offset.x();
    config.verticalOffsetY = offset.y();
}

void FontOffsetMemory::remember(const std::optional<QString>& fontName, const QPointF& offset) {
    if (!fontName) return;
    m_preferences.setValue(offsetKeyX(*fontName), offset.x());
    m_preferences.setValue(offsetKeyY(*fontName), offset.y());
    // The mark is cleared only where one exists, so a font never fitted gets no "_fit" key written
    // at all.
    if (m_preferences.contains(fittedKey(*fontName))) m_preferences.setValue(fittedKey(*fontName), false);
}

void FontOffsetMemory::rememberFitted(const std::optional<QString>& fontName, const QPointF& offset) {
    if (!fontName) return;
    m_preferences.setValue(offsetKeyX(*fontName), offset.x());
    m_preferences.setValue(offsetKeyY(*fontName), offset.y());
    m_preferences.setValue(fittedKey(*fontName), true);
}

bool FontOffsetMemory::fitsOnOpen(const std::optional<QString>& fontName) const {
    // A nameless font has no record, so it is fitted every time it opens.
    if (!fontName) return true;
    if (m_preferences.value(fittedKey(*fontName), false).toBool()) return true;
    // Either key alone counts as offsets of its own.
    return !m_preferences.contains(offsetKeyX(*fontName)) && !m_preferences.contains(offsetKeyY(*fontName));
}

}  // namespace copybook
