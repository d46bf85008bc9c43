// PNG files whose image data decodes cheaply: every row left unfiltered and the
// zlib stream written at a chosen level, level 0 storing the rows as they are.
// Only the image data is written anew; every other chunk of the file is kept as
// it was, so the decoded picture (its pixels, format and metadata) is exactly
// that of the source file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace render {

// The file png with its image data re-encoded, or an empty array when png is
// not a PNG file that this can read (damaged, interlaced or unknown layout).
QByteArray reencodePng(const QByteArray& png, int zlibLevel);

// The picture of a file in the form written with zlib level 0: 8-bit RGB or
// RGBA, every row unfiltered, the data in stored blocks, no chunk besides the
// header, the pixel density, the data and the end. Read without a general PNG
// decoder, as the general one reads it (RGB as Format_RGB32, RGBA as
// Format_ARGB32, the density in dots per metre). A null picture for any other
// file, which is then left to the general decoder, and for a damaged one.
QImage readStoredPng(const QByteArray& png);

} // namespace render
