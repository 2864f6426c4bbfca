#pragma once

#include <QByteArray>

namespace copybook {

// A run of PNG rows that repeat the row above, written as raw deflate data
// of our own: each row is the "up" filter byte followed by `rowBytes - 1`
// zeros. Most of a sheet's rows (the white and ruled bands between lines of
// text) come in such runs; zlib's fastest level spends about 75 bytes on
// each, this block about 8, at no cost beyond writing the bits.
//
// Appends to `out` one non-final block (dynamic codes fitted to the run)
// and an empty stored block, so the data ends on a byte boundary and any
// deflate data may follow. Nothing in it refers to data before it.
// `rowBytes` is at least 2; `rows` at least 1.
void appendRepeatedRowBlock(QByteArray& out, qsizetype rowBytes, qint64 rows);

// The PNG filter byte of those rows.
constexpr unsigned char kUpFilter = 2;

}  // namespace copybook
