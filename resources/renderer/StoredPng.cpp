#include "StoredPng.h"

#include <QList>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace render {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;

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
    while (at + 12 <= png.size()) {
        const std::uint32_t length = qFromBigEndian<std::uint32_t>(png.constData() + at);
        if (length > std::uint32_t(png.size() - at - 12))
            return {};
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, qsizetype(length))});
        at += 12 + qsizetype(length);
        if (chunks.last().type == "IEND")
            return at == png.size() ? chunks : QList<Chunk>{};
    }
    return {};
}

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
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of every row in place and sets every row's filter to none.
bool unfilterRows(QByteArray& rows, qsizetype rowBytes, qsizetype pixelBytes)
{
    const qsizetype stride = rowBytes + 1;
    auto* data = reinterpret_cast<std::uint8_t*>(rows.data());
    const std::uint8_t* previous = nullptr;
    for (qsizetype at = 0; at < rows.size(); at += stride) {
        std::uint8_t* row = data + at + 1;
        const int filter = data[at];
        for (qsizetype i = 0; i < rowBytes; ++i) {
            const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
            const int up = previous ? previous[i] : 0;
            const int upLeft = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            case 3: predicted = (left + up) / 2; break;
            case 4: predicted = paeth(left, up, upLeft); break;
            default: return false;
            }
            row[i] = std::uint8_t(row[i] + predicted);
        }
        data[at] = 0;
        previous = row;
    }
    return true;
}

std::uint32_t adler32(const std::uint8_t* data, qsizetype size)
{
    constexpr std::uint32_t base = 65521;
    constexpr qsizetype block = 5552; // the most bytes before the sums can overflow
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    while (size > 0) {
        const qsizetype n = qMin(size, block);
        for (qsizetype i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        a %= base;
        b %= base;
        data += n;
        size -= n;
    }
    return (b << 16) | a;
}

// The rows of a zlib stream made of stored blocks only; empty for any other
// stream, or one that is damaged.
QByteArray storedRows(const QByteArray& stream, qsizetype expected)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(stream.constData());
    const qsizetype size = stream.size();
    if (size < 6 || (data[0] & 0x0f) != 8 || ((data[0] << 8) | data[1]) % 31 != 0 || (data[1] & 0x20))
        return {};
    QByteArray rows;
    rows.reserve(expected);
    qsizetype at = 2;
    bool last = false;
    while (!last) {
        if (at + 5 > size || (data[at] & 0x06) != 0) // a block that is not stored
            return {};
        last = data[at] & 1;
        const std::uint16_t length = qFromLittleEndian<std::uint16_t>(data + at + 1);
        const std::uint16_t complement = qFromLittleEndian<std::uint16_t>(data + at + 3);
        at += 5;
        if (std::uint16_t(~complement) != length || at + length > size || rows.size() + length > expected)
            return {};
        rows.append(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    if (at + 4 != size || rows.size() != expected
        || qFromBigEndian<std::uint32_t>(data + at) != adler32(reinterpret_cast<const std::uint8_t*>(rows.constData()), rows.size()))
        return {};
    return rows;
}

} // namespace

QImage readStoredPng(const QByteArray& png)
{
    const QList<Chunk> chunks = chunksOf(png);
    if (chunks.size() < 3 || chunks.first().type != "IHDR" || chunks.first().data.size() != 13)
        return {};
    const auto* header = reinterpret_cast<const std::uint8_t*>(chunks.first().data.constData());
    const std::uint32_t width = qFromBigEndian<std::uint32_t>(header);
    const std::uint32_t height = qFromBigEndian<std::uint32_t>(header + 4);
    const int colourType = header[9];
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || header[8] != 8 || (colourType != 2 && colourType != 6)
        || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return {};
    QByteArray stream;
    QByteArray density;
    for (const Chunk& c : chunks.mid(1, chunks.size() - 2)) {
        if (c.type == "IDAT")
            stream.append(c.data);
        else if (c.type == "pHYs" && c.data.size() == 9 && density.isEmpty())
            density = c.data;
        else
            return {};
    }
    const int channels = colourType == 2 ? 3 : 4;
    const qsizetype rowBytes = qsizetype(width) * channels;
    const QByteArray rows = storedRows(stream, qsizetype(height) * (rowBytes + 1));
    if (rows.isEmpty())
        return {};

    QImage image(int(width), int(height), colourType == 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const auto* in = reinterpret_cast<const std::uint8_t*>(rows.constData());
    for (std::uint32_t y = 0; y < height; ++y, in += rowBytes + 1) {
        if (in[0] != 0) // a filtered row
            return {};
        const std::uint8_t* p = in + 1;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (std::uint32_t x = 0; x < width; ++x, p += channels)
            out[x] = qRgba(p[0], p[1], p[2], channels == 4 ? p[3] : 0xff);
    }
    if (!density.isEmpty() && density[8] == 1) { // dots per metre
        image.setDotsPerMeterX(int(qFromBigEndian<std::uint32_t>(density.constData())));
        image.setDotsPerMeterY(int(qFromBigEndian<std::uint32_t>(density.constData() + 4)));
    }
    return image;
}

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
    const qsizetype rowBytes = (width * bitsPerPixel + 7) / 8;
    const qsizetype pixelBytes = qMax<qsizetype>(1, bitsPerPixel / 8);
    const qsizetype rawSize = height * (rowBytes + 1);

    // qUncompress reads a zlib stream after the length it expects, big-endian.
    QByteArray compressed;
    appendBigEndian(compressed, std::uint32_t(rawSize));
    for (const Chunk& c : chunks)
        if (c.type == "IDAT")
            compressed.append(c.data);
    QByteArray rows = qUncompress(compressed);
    if (rows.size() != rawSize || !unfilterRows(rows, rowBytes, pixelBytes))
        return {};
    // qCompress puts the same length before its zlib stream.
    const QByteArray stream = qCompress(rows, zlibLevel).mid(4);

    QByteArray out(kSignature, kSignatureSize);
    bool written = false;
    for (const Chunk& c : chunks) {
        if (c.type != "IDAT")
            appendChunk(out, c.type, c.data);
        else if (!written)
            appendChunk(out, c.type, stream);
        written = written || c.type == "IDAT";
    }
    return written ? out : QByteArray();
}

} // namespace render
