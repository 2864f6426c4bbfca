#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace copybook {

// Which installed face draws a catalogue font, by the font's display name.
// Filled from the catalogue at load time and by every registration; it lives
// only as long as the process, so a downloaded font is registered again on
// its first use after a restart. One instance for the process, made by the
// composition root. Main thread only.
class SystemNameMap {
public:
    std::optional<QString> value(const QString& name) const;
    void set(const QString& name, const QString& systemName);
    void remove(const QString& name);
    void clear();
    qsizetype size() const { return entries.size(); }

private:
    QHash<QString, QString> entries;
};

}  // namespace copybook
