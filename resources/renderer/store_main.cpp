// Writes a PNG file again in the form that decodes cheaply (see StoredPng.h).
// The build runs it on every picture it copies into the program's folder.
//   orbivox_store_picture LEVEL SOURCE DESTINATION
#include "StoredPng.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: orbivox_store_picture LEVEL SOURCE DESTINATION\n", stderr);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orbivox_store_picture: cannot read %s\n", argv[2]);
        return 1;
    }
    const QByteArray png = render::reencodePng(source.readAll(), std::atoi(argv[1]));
    if (png.isEmpty()) {
        std::fprintf(stderr, "orbivox_store_picture: %s is not a PNG file it can write again\n", argv[2]);
        return 1;
    }
    QSaveFile destination(QString::fromLocal8Bit(argv[3]));
    if (!destination.open(QIODevice::WriteOnly) || destination.write(png) != png.size() || !destination.commit()) {
        std::fprintf(stderr, "orbivox_store_picture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
