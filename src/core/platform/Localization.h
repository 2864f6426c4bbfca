#pragma once

#include <QString>

namespace copybook {

// Installs the id-based translations: English always (it is the source
// language, and ids are not texts), then the language of `localeName`
// ("zh_CN") on top when we ship it. An empty name means the system locale.
void installTranslations(const QString& localeName = {});

// The language installTranslations shows for `localeName`: "zh_CN" or "en".
QString translationLanguage(const QString& localeName = {});

}  // namespace copybook
