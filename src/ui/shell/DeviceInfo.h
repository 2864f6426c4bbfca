#pragma once

#include <QPointer>
#include <QWidget>

namespace copybook::ui {

// Tablet or phone layout: a tablet unless the window's shorter side is
// under 600 points or the phone layout was asked for at start.
class DeviceInfo {
public:
    static constexpr int kPhoneBelow = 600;

    explicit DeviceInfo(bool forcePhone = false) : m_forcePhone(forcePhone) {}
    void setWindow(QWidget* window) { m_window = window; }
    bool isPad() const;
    static bool isPadSize(const QSize& size) { return qMin(size.width(), size.height()) >= kPhoneBelow; }
    bool forcePhone() const { return m_forcePhone; }

private:
    bool m_forcePhone;
    QPointer<QWidget> m_window;
};

}  // namespace copybook::ui
