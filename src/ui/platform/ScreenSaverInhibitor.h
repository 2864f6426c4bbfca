#pragma once

#include "ui/platform/IdleInhibitor.h"

#include <QDBusConnection>
#include <optional>

namespace copybook::ui {

// The desktop's screen-saver inhibit (org.freedesktop.ScreenSaver on the
// session bus). Where there is no bus or no such service, inhibiting does
// nothing and says so in the debug log: the app works the same, the screen
// may just sleep. Released on destruction.
class ScreenSaverInhibitor : public IdleInhibitor {
public:
    // Without a bus, the session bus, reached on the first inhibit(): the
    // app's start does not wait for D-Bus.
    explicit ScreenSaverInhibitor(std::optional<QDBusConnection> bus = std::nullopt);
    ~ScreenSaverInhibitor() override;
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    void inhibit(const QString& reason) override;
    void release() override;
    // True only while the service holds our cookie.
    bool isInhibited() const override { return m_cookie.has_value(); }

    static constexpr const char* kService = "org.freedesktop.ScreenSaver";
    static constexpr const char* kPath = "/org/freedesktop/ScreenSaver";

private:
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
    std::optional<uint> m_cookie;
};

}  // namespace copybook::ui
