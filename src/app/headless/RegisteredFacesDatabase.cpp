#include "app/headless/RegisteredFacesDatabase.h"

namespace copybook::headless {

// The FreeType database would scan Qt's own font folder, which distributions
// leave empty or absent (with a warning each run).
void RegisteredFacesDatabase::populateFontDatabase() {}

}  // namespace copybook::headless
