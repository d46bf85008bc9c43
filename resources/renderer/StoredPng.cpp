/*
 * Rewrites a PNG file so that its image data is stored unfiltered and recompressed at a chosen
 * zlib level. The file is split into chunks, and the 13-byte IHDR gives the row size. All IDAT
 * payloads are joined and inflated with qUncompress, the per-row filters are undone, and the rows
 * are deflated again with qCompress. The other chunks are copied back in order, with one new IDAT
 * placed where the first old one stood. Any failure along the way yields an empty array.
 */
#include "StoredPng.h"

#include <QList>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace render {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// The literal carries a trailing NUL, so its length is given here rather than taken from sizeof.
constexpr qsizetype kSignatureSize = 8;

// The PNG chunk CRC uses the reflected polynomial 0xedb88320, starts at all ones and inverts at
// the end. The lookup table is built once, on the first call.
std::uint32_t crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ std::uint8_t(byte)) & 0xffu] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// A chunk is a big-endian length, a 4-byte type, the data, and a CRC taken over the type and data
// together.
void appendChunk(QByteArray& out, const QByteArray& type, const QByteArray& data)
{
    appendBigEndian(out, std::uint32_t(data.size()));
    const QByteArray typed = type + data;
    out.append(typed);
    appendBigEndian(out, crc32(typed));
}

struct Chunk {
    QByteArray type;
    QByteArray data;
};

// The chunks of a PNG file in order; empty when the file is damaged.
QList<Chunk> chunksOf(const QByteArray& png)
{
    QList<Chunk> chunks;
    if (!png.startsWith(QByteArrayView(kSignature, kSignatureSize)))
        return {};
    qsizetype at = kSignatureSize;
    // The 12 bytes are the length, type and CRC fields around each chunk's data.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = qFromBigEndian<std::uint32_t>(png.constData() + at);
        // This rejects a length that would run past the end of the file before any slicing
        // happens.
        if (length > std::uint32_t(png.size() - at - 12))
            return {};
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, qsizetype(length))});
        at += 12 + qsizetype(length);
        // IEND must end the file exactly. Trailing bytes, or running out of data without an IEND,
        // both give an empty list.
        if (chunks.last().type == "IEND")
            return at == png.size() ? chunks : QList<Chunk>{};
    }
    return {};
}

// An unknown colour type yields 0 channels, which reencodePng rejects.
int channelsOf(int colourType)
{
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 3: return 1; // palette
    case 4: return 2; // grey and alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    // Ties go to a, then b. For example, a=10, b=20, c=15 gives p=15 and distances 5, 5, 0, so c
    // is chosen.
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of every row in place and sets every row's filter to none.
bool unfilterRows(QByteArray& rows, qsizetype rowBytes, qsizetype pixelBytes)
{
    // Each row is one filter byte followed by rowBytes of data.
    const qsizetype stride = rowBytes + 1;
    auto* data = reinterpret_cast<std::uint8_t*>(rows.data());
    const std::uint8_t* previous = nullptr;
    for (qsizetype at = 0; at < rows.size(); at += stride) {
        std::uint8_t* row = data + at + 1;
        const int filter = data[at];
        for (qsizetype i = 0; i < rowBytes; ++i) {
            const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
            // previous points at the row just restored, so "up" is always an unfiltered value.
            const int up = previous ? previous[i] : 0;
            const int upLeft = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            // The sum is taken in int before halving, so it cannot wrap. Division floors, as PNG
            // requires.
            case 3: predicted = (left + up) / 2; break;
            case 4: predicted = paeth(left, up, upLeft); break;
            default: return false;
            }
            // The cast wraps modulo 256, undoing the encoder's byte-wise subtraction.
            row[i] = std::uint8_t(row[i] + predicted);
        }
        // The filter byte is cleared so that the rows can be stored as they are.
        data[at] = 0;
        previous = row;
    }
    return true;
}

} // namespace

QByteArray reencodePng(const QByteArray& png, int zlibLevel)
{
    const QList<Chunk> chunks = chunksOf(png);
    if (chunks.isEmpty() || chunks.first().type != "IHDR" || chunks.first().data.size() != 13)
        return {};
    const char* header = chunks.first().data.constData();
    const auto width = qsizetype(qFromBigEndian<std::uint32_t>(header));
    const auto height = qsizetype(qFromBigEndian<std::uint32_t>(header + 4));
    const int depth = std::uint8_t(header[8]);
    const int channels = channelsOf(std::uint8_t(header[9]));
    const int interlace = std::uint8_t(header[12]);
    if (channels == 0 || interlace != 0 || width <= 0 || height <= 0)
        return {};
    const qsizetype bitsPerPixel = qsizetype(channels) * depth;
    // Rows are rounded up to whole bytes. Width 5 at 1-bit grey gives 1 byte, and width 10 at
    // 8-bit RGBA gives 40.
    const qsizetype rowBytes = (width * bitsPerPixel + 7) / 8;
    // For depths below 8 bits the left neighbour is one whole byte back.
    const qsizetype pixelBytes = qMax<qsizetype>(1, bitsPerPixel / 8);
    const qsizetype rawSize = height * (rowBytes + 1);

    // qUncompress reads a zlib stream after the length it expects, big-endian.
    QByteArray compressed;
    appendBigEndian(compressed, std::uint32_t(rawSize));
    for (const Chunk& c : chunks)
        if (c.type == "IDAT")
            compressed.append(c.data);
    QByteArray rows = qUncompress(compressed);
    // A size mismatch catches both a failed inflate and an IHDR that disagrees with the data.
    if (rows.size() != rawSize || !unfilterRows(rows, rowBytes, pixelBytes))
        return {};
    // qCompress puts the same length before its zlib stream.
    const QByteArray stream = qCompress(rows, zlibLevel).mid(4);

    QByteArray out(kSignature, kSignatureSize);
    bool written = false;
    // The first IDAT takes the whole new stream and later IDATs are dropped, so the image data
    // keeps its place among the chunks.
    for (const Chunk& c : chunks) {
        if (c.type != "IDAT")
            appendChunk(out, c.type, c.data);
        else if (!written)
            appendChunk(out, c.type, stream);
        written = written || c.type == "IDAT";
    }
    // A file without any IDAT gives an empty array.
    return written ? out : QByteArray();
}

} // namespace render
