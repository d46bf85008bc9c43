#include "toolkit/FieldStyle.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace tk {

namespace {

bool whole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// The scale from the painter's units to its pixels when the panel lands on
// whole pixels at that scale, so that a kept picture of it can stand in for
// drawing it; 0 otherwise (turned, stretched, or off the pixel grid).
qreal pixelScale(const QPainter* painter, const QRect& rect)
{
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m11() != t.m22())
        return 0;
    const QRectF onDevice = t.mapRect(QRectF(rect));
    if (!whole(onDevice.left()) || !whole(onDevice.top()) || !whole(onDevice.width()) || !whole(onDevice.height()))
        return 0;
    return t.m11();
}

} // namespace

bool FieldStyle::keepsFramesOf(const QStyle* style)
{
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

FieldStyle::FieldStyle(QObject* owner)
    : OwnStyle(owner)
{
}

void FieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const qreal ratio = frame && element == PE_PanelLineEdit && !option->rect.isEmpty()
                            ? pixelScale(painter, option->rect)
                            : 0;
    if (ratio == 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Key key{option->rect.size(), ratio, int(option->state), int(option->direction),
                  frame->lineWidth, frame->midLineWidth, int(frame->features), option->palette.cacheKey()};
    if (panel_.isNull() || key != key_) {
        QPixmap picture(option->rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        QStyleOptionFrame local(*frame);
        local.rect = QRect(QPoint(0, 0), option->rect.size());
        QProxyStyle::drawPrimitive(element, &local, &p, widget);
        p.end();
        panel_ = picture;
        key_ = key;
    }
    painter->drawPixmap(option->rect.topLeft(), panel_);
}

} // namespace tk
