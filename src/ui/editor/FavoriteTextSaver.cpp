/*
 * Turns a name and a typed text into a liked-text record credited to the fixed author and adds it
 * to the liked store, refusing empty input and records the store already holds.
 */
#include "ui/editor/FavoriteTextSaver.h"

#include "core/stores/LikeManager.h"

namespace copybook::ui {

Content FavoriteTextSaver::contentFor(const QString& name, const QString& text) const {
    Content content;
    content.title = name;
    content.content = text;
    content.author = m_author;
    // With no comma indexOf gives -1 and the detail is the whole text; "ab,cd" gives the detail
    // "ab".
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    content.detail = comma < 0 ? text : text.left(comma);
    return content;
}

FavoriteTextSaver::Result FavoriteTextSaver::save(const QString& name, const QString& text) {
    if (text.isEmpty()) return Result::emptyText;
    if (name.isEmpty()) return Result::emptyName;
    const Content content = contentFor(name, text);
    if (m_likedTexts.contains(content)) return Result::alreadyLiked;
    m_likedTexts.add(content);
    return Result::saved;
}

}  // namespace copybook::ui
