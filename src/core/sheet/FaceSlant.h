#pragma once

#include "core/model/BookConfig.h"

#include <QFont>
#include <optional>

namespace copybook {

// The slant a face declares for itself, in degrees from the horizontal (90
// is upright; a face leaning 12 degrees to the right gives 78): its italic
// angle, else the slope of its caret. Nothing for an upright face or one
// that declares neither.
std::optional<double> declaredSlantOf(const QFont& font);

// The angle of a sheet's slanted guides: the configured one, or with
// "auto" the face's own slant when it declares one; the default (50)
// otherwise. Always within the worksheet's range of angles.
double slantAngleFor(const BookConfig& config);

}  // namespace copybook
