#include "IconSheet.h"

#include <QPainter>

namespace render {

namespace {

constexpr int kIconSize = 38;
// The part of a 150 x 150 globe picture that an icon shows; what lies beyond the
// picture adds nothing.
constexpr int kShownSize = 155;

QImage icon(const QImage &globe, int scale)
{
    const int side = kIconSize * scale;
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(scale, scale, side, side), globe, QRectF(0, 0, kShownSize * scale, kShownSize * scale));
    return picture;
}

} // namespace

QString iconSheetFile()
{
    return QStringLiteral("WorldIcons.png");
}

const QStringList &iconGlobeFiles()
{
    static const QStringList files = {
        QStringLiteral("SunGlobe.png"),      QStringLiteral("MercuryGlobe.png"),   QStringLiteral("VenusGlobe.png"),
        QStringLiteral("EarthGlobe.png"),    QStringLiteral("MarsGlobe.png"),      QStringLiteral("ceresGlobe.png"),
        QStringLiteral("JupiterGlobe.png"),  QStringLiteral("SaturnGlobe.png"),    QStringLiteral("UranusGlobe.png"),
        QStringLiteral("NeptuneGlobe.png"),  QStringLiteral("PlutoGlobe.png"),     QStringLiteral("haumeaGlobe.png"),
        QStringLiteral("makemakeGlobe.png"), QStringLiteral("erisGlobe.png"),      QStringLiteral("MoonGlobe.png"),
        QStringLiteral("IoGlobe.png"),       QStringLiteral("EuropaGlobe.png"),    QStringLiteral("GanymedeGlobe.png"),
        QStringLiteral("CallistoGlobe.png"), QStringLiteral("MimasGlobe.png"),     QStringLiteral("EnceladusGlobe.png"),
        QStringLiteral("TethysGlobe.png"),   QStringLiteral("DioneGlobe.png"),     QStringLiteral("RheaGlobe.png"),
        QStringLiteral("TitanGlobe.png"),    QStringLiteral("IapetusGlobe.png"),   QStringLiteral("MirandaGlobe.png"),
        QStringLiteral("ArielGlobe.png"),    QStringLiteral("UmbrielGlobe.png"),   QStringLiteral("TitaniaGlobe.png"),
        QStringLiteral("OberonGlobe.png"),   QStringLiteral("TritonGlobe.png"),
    };
    return files;
}

QImage iconSheet(const std::vector<QImage> &globes, int scale)
{
    const int side = kIconSize * scale;
    QImage sheet(side * static_cast<int>(globes.size()), side, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t k = 0; k < globes.size(); ++k)
        painter.drawImage(QPoint(side * static_cast<int>(k), 0), icon(globes[k], scale));
    painter.end();
    return sheet;
}

} // namespace render
