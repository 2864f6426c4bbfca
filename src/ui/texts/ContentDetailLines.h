#pragma once

#include "core/model/Content.h"

#include <QStringList>

namespace copybook::ui {

// The lines the text detail screen shows. A Chinese text (one with any Han
// character) is written as comma-separated verses: "【style】author" first when
// both are known, then the text split at its commas, the parts ending in "，"
// and "。" by turns (the whole text when it has no comma). Any other text keeps
// its own lines and punctuation: "[style] author", then one row per line of the
// text, an empty row between stanzas.
struct ContentDetailLines {
    QStringList lines;
    bool firstIsStyleLine = false;

    static ContentDetailLines build(const Content& content);
    static bool isChinese(const QString& text);
};

}  // namespace copybook::ui
