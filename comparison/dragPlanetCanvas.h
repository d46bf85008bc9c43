// A world icon of the size page: a canvas showing a small picture of its world
// whose mouse-down starts a drag carrying the world's name as private data.
#pragma once

#include "toolkit/Controls.h"

#include <QRect>
#include <QString>
#include <functional>

class QDrag;
class QMimeData;

class dragPlanetCanvas : public tk::Canvas {
    Q_OBJECT
public:
    explicit dragPlanetCanvas(QWidget* parent = nullptr);

    // Starts a drag of this icon's world; always false, so no mouse-up follows.
    bool Event_MouseDown(int x, int y) override;

    // The MIME type of the private "plan" drag data.
    static QString planMimeType();
    // The world a drag from the icon named controlName carries: the name less
    // its last six characters ("ioCanvas" gives "io", letter case kept).
    static QString worldNameOf(const QString& controlName);
    QString worldName() const { return worldNameOf(objectName()); }

    // The data a drag from this icon carries (a new object, owned by the caller).
    QMimeData* dragData() const;
    // The dragged rectangle: the icon's own bounds in window coordinates.
    QRect dragRect() const;

    // Runs a prepared drag. By default QDrag::exec; tests substitute a runner
    // that records the drag instead of entering a drag loop. The runner takes
    // over the drag object. An empty function restores the default.
    using DragRunner = std::function<void(QDrag* drag)>;
    static void setDragRunner(DragRunner runner);
    // Whether a drag from a world icon is running now.
    static bool dragUnderWay();
};
