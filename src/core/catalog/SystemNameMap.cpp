/*
 * Keeps the display-name to installed-face mapping in a hash; value() reports an absent name as no
 * value rather than an empty string, and set() on a known name replaces its face.
 */
#include "core/catalog/SystemNameMap.h"

namespace copybook {

std::optional<QString> SystemNameMap::value(const QString& name) const {
    const auto it = entries.constFind(name);
    if (it == entries.constEnd()) return std::nullopt;
    return it.value();
}

void SystemNameMap::set(const QString& name, const QString& systemName) { entries.insert(name, systemName); }

void SystemNameMap::remove(const QString& name) { entries.remove(name); }

void SystemNameMap::clear() { entries.clear(); }

}  // namespace copybook
