/*
 * Finds a library text by title across every content type, preferring a title equal to it
 * regardless of case and otherwise accepting a single title that contains it.
 */
#include "app/cli/LibraryText.h"

#include "core/catalog/ContentManager.h"

namespace copybook::cli {

std::optional<Content> findTextByTitle(ContentManager& manager, const QString& title, QString* error) {
    const QString wanted = title.trimmed();
    QList<Content> containing;
    for (ContentType type : kAllContentTypes) {
        for (const Content& c : manager.contents(type)) {
            // An exact match returns at once, even if earlier types already gave containing
            // matches.
            if (c.title.compare(wanted, Qt::CaseInsensitive) == 0) return c;
            // An empty title never matches by containment, so it fails unless some title is itself
            // empty.
            if (!wanted.isEmpty() && c.title.contains(wanted, Qt::CaseInsensitive)) containing.append(c);
        }
    }
    if (containing.size() == 1) return containing.first();
    if (containing.isEmpty()) {
        *error = QStringLiteral("no library text is titled \"%1\" (see 'copybook texts')").arg(title);
    } else {
        QStringList titles;
        for (const Content& c : containing) titles << QLatin1Char('"') + c.title + QLatin1Char('"');
        *error =
            QStringLiteral("\"%1\" is in several titles: %2").arg(title, titles.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

}  // namespace copybook::cli
