#pragma once

#include <QString>
#include <functional>

namespace copybook::ui {

// One button of an alert or action sheet.
struct AlertAction {
    enum class Style { normal, cancel, destructive };
    QString title;
    std::function<void()> handler;
    Style style = Style::normal;
};

}  // namespace copybook::ui
