#pragma once

#include <QString>

namespace copybook {

// What an earlier run of the app may have left in `home` when it was
// killed or lost power: the temporary files of exports in "tmp"
// ("<name>.pdf.XXXXXX", "<name>.png.XXXXXX") and the extraction folders of
// font downloads ("tmp/<archive>.zip/", with the licence that came with the
// font). The app calls this once at start, before it exports or downloads
// anything; nothing else in the home is touched (each store removes its
// own leftovers when it opens). Returns how many files and folders went.
int removeLeftoversOfEarlierRuns(const QString& home);

}  // namespace copybook
