#pragma once

#include <QObject>

namespace copybook {

// Ends the app once the first font card has been painted, so that a
// benchmark can time a cold start to the first useful frame. Installed only
// when COPYBOOK_QUIT_AFTER_FIRST_FRAME is set.
class FirstFrameProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_seen = false;
};

}  // namespace copybook
