#pragma once

#include <QtGui/private/qfreetypefontdatabase_p.h>

namespace copybook::headless {

// A font database that knows only the faces the process registers itself
// (the bundled ones, a font file given on the command line). Listing the
// machine's fonts through fontconfig takes longer than everything else a
// short render does; a sheet whose every character these faces draw needs
// none of them.
class RegisteredFacesDatabase : public QFreeTypeFontDatabase {
public:
    void populateFontDatabase() override;
};

}  // namespace copybook::headless
