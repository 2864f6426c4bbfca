/*
 * Looks up, lists and describes the values of an enumerated option from the list given at
 * construction: find matches a name or alias regardless of case and surrounding spaces, while
 * names, describe and unknownMessage build help and error text from the same list.
 */
#include "app/cli/Choices.h"

#include <algorithm>

namespace copybook::cli {

std::optional<int> Choices::find(const QString& name) const {
    const QString wanted = name.trimmed();
    for (const Choice& c : m_choices) {
        // The first entry whose main name or any alias matches wins, so a name shared by two
        // entries gives the earlier one's value.
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0) return c.value;
        for (const QString& alias : c.aliases)
            if (alias.compare(wanted, Qt::CaseInsensitive) == 0) return c.value;
    }
    return std::nullopt;
}

QString Choices::names() const {
    QStringList out;
    for (const Choice& c : m_choices) out << c.name;
    return out.join(QStringLiteral(", "));
}

QString Choices::describe(const QString& indent) const {
    qsizetype width = 0;
    QStringList labels;
    for (const Choice& c : m_choices) {
        QString label = c.name;
        if (!c.aliases.isEmpty())
            label += QStringLiteral(" (") + c.aliases.join(QStringLiteral(", ")) + QLatin1Char(')');
        labels << label;
        width = std::max(width, label.size());
    }
    QStringList lines;
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        lines << indent + labels[i].leftJustified(width + 2) + m_choices[i].description;
    return lines.join(QLatin1Char('\n'));
}

QString Choices::unknownMessage(const QString& option, const QString& value) const {
    return QStringLiteral("unknown --%1 \"%2\" (one of: %3)").arg(option, value, names());
}

QString Choices::nameOf(int value) const {
    for (const Choice& c : m_choices)
        if (c.value == value) return c.name;
    return {};
}

}  // namespace copybook::cli
