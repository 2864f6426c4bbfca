#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace copybook::cli {

// The values an enumerated option takes. Each value has a main name, other
// names it also answers to, and a one-line description; names match
// whatever their case, so "Sixian", "SIXIAN" and "sixian" are one ruling.
class Choices {
public:
    struct Choice {
        int value;
        QString name;
        QStringList aliases;
        QString description;
    };

    explicit Choices(QList<Choice> choices) : m_choices(std::move(choices)) {}

    std::optional<int> find(const QString& name) const;
    // "four-line, three-line, ...": the main names, for messages.
    QString names() const;
    // One line per value: the name, its other names, the description.
    QString describe(const QString& indent = QStringLiteral("  ")) const;
    // "unknown --ruling "zigzag" (one of: ...)".
    QString unknownMessage(const QString& option, const QString& value) const;
    QString nameOf(int value) const;

private:
    QList<Choice> m_choices;
};

}  // namespace copybook::cli
