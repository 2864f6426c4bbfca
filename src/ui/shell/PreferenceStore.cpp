/*
 * Forwards reads and writes to Preferences and syncs after every write.
 */
#include "shell/PreferenceStore.h"

#include "platform/Preferences.h"

namespace copybook::ui {

QVariant PreferenceStore::value(const QString& key, const QVariant& fallback) const {
    return Preferences::value(key, fallback);
}

void PreferenceStore::setValue(const QString& key, const QVariant& value) {
    Preferences::setValue(key, value);
    Preferences::sync();
}

}  // namespace copybook::ui
