#pragma once

#include "model/Content.h"

#include <QStringList>

namespace copybook::ui {

// The lines the text detail screen shows: "【style】author" first when both
// are known, then the text split at its commas, the parts ending in "，"
// and "。" by turns (the whole text when it has no comma).
struct ContentDetailLines {
    QStringList lines;
    bool firstIsStyleLine = false;

    static ContentDetailLines build(const Content& content);
};

}  // namespace copybook::ui
