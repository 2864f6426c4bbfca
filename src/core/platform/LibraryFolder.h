#pragma once

#include <QString>

namespace copybook {

// The folder the core library was loaded from: the libraries loaded on
// demand (downloads, the screens) sit beside it.
QString libraryFolder();

}  // namespace copybook
