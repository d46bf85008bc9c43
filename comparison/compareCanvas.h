// A comparison box of the size page: a canvas that shows a world picture and
// receives the worlds dragged from the icons. A drop rewrites this box's label
// and rebuilds the whole comparison from the three labels, which are its only
// record of what is being compared.
#pragma once

#include "toolkit/Controls.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

class QDropEvent;
class QMimeData;

class compareCanvas : public tk::Canvas {
    Q_OBJECT
public:
    explicit compareCanvas(QWidget* parent = nullptr);

    // Registers the box as a drop target for the world icons' "plan" data.
    void Event_Open() override;
    // A world dropped on the box: `obj` is the dropped data, `action` the drag
    // action (not used). Any failure ends in one message, shown once the drag is over.
    virtual void Event_DropObject(const QMimeData* obj, qint32 action);
    // The disc width in the world's catalogue picture; 0 for a name without an entry.
    virtual qint32 getPixelDiameter(const QString& name);
    // The world's catalogue picture; no picture for a name without an entry.
    virtual QImage getOriginalPicture(const QString& name);

    // The message shown when a drop fails.
    static QString dropFailedMessage();
    // Names the box for screen readers by what its label shows: the world and
    // its radius ("Earth, Radius: 6378 km").
    void nameAfterLabel(const QString& label);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Only "plan" data from a world icon of this program is taken.
    static bool isWorldFromIcon(const QDropEvent* event);
    void rebuildComparison();
};
