// PNG files whose image data decodes cheaply: every row left unfiltered and the
// zlib stream written at a chosen level, level 0 storing the rows as they are.
// Only the image data is written anew; every other chunk of the file is kept as
// it was, so the decoded picture (its pixels, format and metadata) is exactly
// that of the source file.
#pragma once

#include <QByteArray>

namespace render {

// The file png with its image data re-encoded, or an empty array when png is
// not a PNG file that this can read (damaged, interlaced or unknown layout).
QByteArray reencodePng(const QByteArray& png, int zlibLevel);

} // namespace render
