#pragma once

#include "ui/shell/EscapeTarget.h"

#include <QList>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace copybook::ui {

class BaseViewController;

// A stack of screens with the push and pop slides of a navigation stack.
// Screens draw their own bars; the stack owns the screens it holds and
// deletes a screen once it has been popped.
class NavigationStack : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;

    explicit NavigationStack(BaseViewController* root, QWidget* parent = nullptr);

    void push(BaseViewController* screen, bool animated = true);
    // Pops the top screen unless it is the root.
    void pop(bool animated = true);
    void popToRoot(bool animated = true);
    BaseViewController* topScreen() const;
    BaseViewController* rootScreen() const;
    int depth() const { return int(m_screens.size()); }
    bool isAnimating() const { return m_animation.state() == QAbstractAnimation::Running; }

    bool handleEscape() override;

Q_SIGNALS:
    void topChanged(BaseViewController* top);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void slide(BaseViewController* incoming, BaseViewController* outgoing, bool forward, bool animated);
    void finishSlide();

    QList<QPointer<BaseViewController>> m_screens;
    QVariantAnimation m_animation;
    QPointer<BaseViewController> m_incoming;
    QPointer<BaseViewController> m_outgoing;
    bool m_forward = true;
};

}  // namespace copybook::ui
