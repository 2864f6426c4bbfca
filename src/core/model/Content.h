#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace copybook {

// One text of the library: a poem, a song, an alphabet line or a text the
// user typed and liked.
struct Content {
    QString title;
    QString content;
    std::optional<QString> author;
    std::optional<QString> style;
    std::optional<QString> type;
    std::optional<QString> detail;

    // A text is its title and its words; who wrote it or how it is labelled
    // does not make it another text in the liked list.
    friend bool operator==(const Content& a, const Content& b) {
        return a.title == b.title && a.content == b.content;
    }

    QJsonObject toJson() const;
    static std::optional<Content> fromJson(const QJsonObject& object, QString* error = nullptr);
};

}  // namespace copybook
