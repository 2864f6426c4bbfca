/*
 * Reads and writes one boolean preference that is false when unset, and tells whether a given key
 * is that one.
 */
#include "core/sheet/PunctuationPreference.h"

#include "core/platform/Preferences.h"

namespace copybook {

namespace {
constexpr const char* kKey = "dePunctuation";
}  // namespace

bool dePunctuationPreference(const Preferences& preferences) {
    return preferences.value(QString::fromLatin1(kKey), false).toBool();
}

void setDePunctuationPreference(Preferences& preferences, bool hide) {
    preferences.setValue(QString::fromLatin1(kKey), hide);
}

// Uses the same constant as the getter and setter, so the key is spelled once.
bool isDePunctuationKey(const QString& key) { return key == QLatin1String(kKey); }

}  // namespace copybook
