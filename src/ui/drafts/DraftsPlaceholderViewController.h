#pragma once

#include "shell/BaseWithNavBarViewController.h"

namespace copybook::ui {

// The drafts tab until practising on a sheet exists: it says so plainly.
class DraftsPlaceholderViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    explicit DraftsPlaceholderViewController(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_emptyTitle;
    QLabel* m_emptyMessage;
};

}  // namespace copybook::ui
