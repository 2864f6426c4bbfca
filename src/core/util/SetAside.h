#pragma once

#include <QString>

namespace copybook {

class FileProblems;

// Moves a stored file that could not be read or decoded out of the way,
// beside itself as "<name>.corrupt-<yyyyMMddTHHmmss>" (with "-2", "-3", ...
// when that name is taken), so that the next save does not destroy what the
// user had. Logs where it went. Returns the new path, or an empty text when
// there was no file or it could not be moved (that is logged too). Either
// way `problems` (when given) hears of it, so the user is told.
QString setAsideDamagedFile(const QString& path, FileProblems* problems = nullptr);

}  // namespace copybook
