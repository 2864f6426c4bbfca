#pragma once

#include "core/model/Content.h"
#include "ui/shell/BaseWithNavBarViewController.h"
#include "ui/texts/ContentDetailLines.h"

#include <QListWidget>

namespace copybook::ui {

// One library text laid out line by line under its title.
class ContentDetailViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    explicit ContentDetailViewController(const Content& content, QWidget* parent = nullptr);

    Content content;
    QStringList contents;
    QListWidget* tableView = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace copybook::ui
