#include "texts/ContentDetailLines.h"

namespace copybook::ui {

ContentDetailLines ContentDetailLines::build(const Content& content) {
    ContentDetailLines result;
    if (content.style && content.author) {
        result.lines << QStringLiteral("【%1】%2").arg(*content.style, *content.author);
        result.firstIsStyleLine = true;
    }
    const QStringList parts = content.content.split(QLatin1Char(','));
    if (parts.size() < 2) {
        result.lines << content.content;
        return result;
    }
    for (qsizetype i = 0; i < parts.size(); ++i)
        result.lines << parts[i] + (i % 2 == 0 ? QStringLiteral("，") : QStringLiteral("。"));
    return result;
}

}  // namespace copybook::ui
