/*
 * Qt's plugin entry for the headless platform. create builds a new HeadlessIntegration when the
 * requested key matches kHeadlessPlatform, ignoring letter case, and returns null for any other
 * key.
 */
#include "app/headless/HeadlessPlatformPlugin.h"

#include "app/headless/HeadlessIntegration.h"

namespace copybook::headless {

QPlatformIntegration* HeadlessPlatformPlugin::create(const QString& key, const QStringList&) {
    if (key.compare(QLatin1String(kHeadlessPlatform), Qt::CaseInsensitive) != 0) return nullptr;
    return new HeadlessIntegration;
}

}  // namespace copybook::headless
