#include "comparison/dragPlanetCanvas.h"
#include "toolkit/Window.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>

namespace {

dragPlanetCanvas::DragRunner& dragRunner()
{
    static dragPlanetCanvas::DragRunner runner;
    return runner;
}

bool g_dragUnderWay = false;

void runDrag(QDrag* drag)
{
    g_dragUnderWay = true;
    if (dragRunner())
        dragRunner()(drag);
    else
        drag->exec(Qt::CopyAction); // Qt disposes of the drag object afterwards
    g_dragUnderWay = false;
}

} // namespace

dragPlanetCanvas::dragPlanetCanvas(QWidget* parent)
    : tk::Canvas(parent)
{
}

QString dragPlanetCanvas::planMimeType()
{
    return QStringLiteral("application/x-orbivox-plan");
}

QString dragPlanetCanvas::worldNameOf(const QString& controlName)
{
    constexpr qsizetype suffixLength = 6; // "Canvas"
    return controlName.size() >= suffixLength ? controlName.chopped(suffixLength) : QString();
}

QMimeData* dragPlanetCanvas::dragData() const
{
    auto* mime = new QMimeData;
    mime->setData(planMimeType(), worldName().toUtf8());
    return mime;
}

QRect dragPlanetCanvas::dragRect() const
{
    const auto* owner = qobject_cast<const tk::Window*>(window());
    const QWidget* area = owner ? owner->content() : window();
    return QRect(area && area != this ? mapTo(area, QPoint(0, 0)) : QPoint(0, 0), size());
}

bool dragPlanetCanvas::dragUnderWay()
{
    return g_dragUnderWay;
}

void dragPlanetCanvas::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

bool dragPlanetCanvas::Event_MouseDown(int x, int y)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData());
    // The dragged rectangle shows as the icon itself, held where it was grabbed.
    drag->setPixmap(grab());
    drag->setHotSpot(QPoint(x, y));
    runDrag(drag);
    return false;
}
