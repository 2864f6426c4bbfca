#pragma once

#include "core/model/Content.h"

#include <QString>

namespace copybook {
template <typename T>
class LikeManager;
}

namespace copybook::ui {

// Keeps a typed text as a liked text under a name the user gives.
class FavoriteTextSaver {
public:
    enum class Result { emptyName, emptyText, alreadyLiked, saved };

    // `author` is what a user's own text is credited to (the "custom" text).
    FavoriteTextSaver(LikeManager<Content>& likedTexts, QString author)
        : m_likedTexts(likedTexts), m_author(std::move(author)) {}

    // The liked text for `name` and `text`: its detail is the text up to
    // its first comma.
    Content contentFor(const QString& name, const QString& text) const;
    Result save(const QString& name, const QString& text);

private:
    LikeManager<Content>& m_likedTexts;
    QString m_author;
};

}  // namespace copybook::ui
