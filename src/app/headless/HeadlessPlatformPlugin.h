#pragma once

#include <qpa/qplatformintegrationplugin.h>

namespace copybook::headless {

// Makes the headless platform available under the name kHeadlessPlatform
// (QT_QPA_PLATFORM); it is compiled into the command line, not installed.
class HeadlessPlatformPlugin : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "HeadlessPlatformPlugin.json")

public:
    QPlatformIntegration* create(const QString& key, const QStringList& parameters) override;
};

inline constexpr char kHeadlessPlatform[] = "copybook-headless";

}  // namespace copybook::headless
