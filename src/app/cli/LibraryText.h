#pragma once

#include "core/model/Content.h"

#include <QString>
#include <optional>

namespace copybook {
class ContentManager;
}

namespace copybook::cli {

// The library text a title names, in any category: a title equal to it
// (ignoring case) first, else the only title that contains it. Several
// matches or none give a reason that lists what there is.
std::optional<Content> findTextByTitle(ContentManager& manager, const QString& title, QString* error);

}  // namespace copybook::cli
