#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

namespace render {

QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures)
{
    constexpr int columns = 5;
    constexpr int cellWidth = 158;
    constexpr int cellHeight = 174;
    constexpr int margin = 8;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth + margin, rows * cellHeight + margin, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 46));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(224, 224, 224));
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const int col = static_cast<int>(k) % columns;
        const int row = static_cast<int>(k) / columns;
        const int x = margin + col * cellWidth;
        const int y = margin + row * cellHeight;
        const QImage &image = pictures[k].second;
        painter.drawImage(x, y, image);
        const QString label = QStringLiteral("%1  %2x%3").arg(pictures[k].first).arg(image.width()).arg(image.height());
        painter.drawText(QRect(x, y + 151, cellWidth - 4, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    painter.end();
    return sheet;
}

} // namespace render
