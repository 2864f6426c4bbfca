#pragma once

#include "core/model/HZFont.h"

#include <QList>
#include <QString>
#include <optional>

namespace copybook {

class Preferences;

// Where the user left off: the font and text of the last sheet opened in
// the editor, and the fonts opened lately, newest first. Kept in the
// preferences, so every reader sees a change through Preferences::changed
// (keys under kKeyPrefix). A view over the preferences: make one wherever
// needed.
class RecentSheets {
public:
    static constexpr const char* kKeyPrefix = "recent/";
    static constexpr int kMaxFonts = 8;

    struct LastSheet {
        HZFont font;
        QString text;
    };

    explicit RecentSheets(Preferences& preferences) : m_preferences(preferences) {}

    // The sheet now in the editor: `font` becomes the last sheet's font and
    // goes to the front of the recent fonts.
    void noteOpened(const HZFont& font, const QString& text);
    // The last sheet's text changed.
    void noteText(const QString& text);
    std::optional<LastSheet> lastSheet() const;
    QList<HZFont> recentFonts() const;

    // My collection: the recent fonts still in `catalogue` (as the
    // catalogue has them now), newest first, then the liked fonts not
    // among them, in their order.
    static QList<HZFont> recentFirst(const QList<HZFont>& recent, const QList<HZFont>& liked,
                                     const QList<HZFont>& catalogue);

    static bool isRecentKey(const QString& key) { return key.startsWith(QLatin1String(kKeyPrefix)); }

private:
    Preferences& m_preferences;
};

}  // namespace copybook
