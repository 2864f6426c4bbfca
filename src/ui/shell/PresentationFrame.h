#pragma once

#include "ui/shell/EscapeTarget.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace copybook::ui {

class DeviceInfo;

// What a presented screen sits in: it covers the whole window, dims what is
// below, and holds the screen full size, as a centred card on a tablet, or
// leaves the screen to place itself (alerts draw their own backdrop).
class PresentationFrame : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    enum class Mode { fullScreen, card, ownsBackdrop };
    static constexpr int kAnimationMs = 250;

    PresentationFrame(QWidget* content, Mode mode, const DeviceInfo& device, QWidget* window);

    QWidget* content() const { return m_content; }
    void showAnimated(bool animated, const std::function<void()>& completion);
    void closeAnimated(bool animated, const std::function<void()>& completion);
    bool handleEscape() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect contentGeometry(double progress) const;

    QPointer<QWidget> m_content;
    Mode m_mode;
    const DeviceInfo& m_device;
    QVariantAnimation m_animation;
    double m_progress = 1.0;
};

}  // namespace copybook::ui
