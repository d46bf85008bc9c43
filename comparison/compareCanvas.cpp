#include "comparison/compareCanvas.h"

#include "app/Pictures.h"
#include "app/Variables.h"
#include "app/orbivox.h"
#include "comparison/ComparisonPage.h"
#include "comparison/ComparisonTable.h"
#include "comparison/dragPlanetCanvas.h"
#include "toolkit/Guard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TextServices.h"
#include "toolkit/Window.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <array>
#include <stdexcept>

namespace {

const QString carriageReturn = QString(QChar(13));

// The boxes' names, in slot order: box k of the comparison page is named boxNames[k].
constexpr std::array<const char*, cmp::slotCount> boxNames{{"dropCanvas1", "dropCanvas2", "dropCanvas3"}};

// The page of the open main window. A drop never opens a window of its own:
// with none open, the drop fails.
const ComparisonPage& openComparisonPage()
{
    const ComparisonPage* page = tk::openWindowOf<ComparisonPage>();
    if (!page)
        throw std::runtime_error("no main window is open");
    return *page;
}

template <class T>
T& required(T* control)
{
    if (!control)
        throw std::runtime_error("a control of the size page is missing");
    return *control;
}

tk::Label& labelOfBox(const QString& boxName)
{
    for (size_t k = 0; k < boxNames.size(); ++k)
        if (boxName == QLatin1String(boxNames[k]))
            return required(openComparisonPage().comparisonLabel(k));
    throw std::runtime_error("the box has no label");
}

// The moon list in French words its "Moon" entry "la Lune", and its labels
// carry one word more before the radius.
bool frenchMoonList()
{
    return tk::textEquals(moonList.value(1), u"la Lune");
}

// Shows the failure message once the drag is over: a drop runs inside the
// icon's drag loop, and a modal box there would hold the drag open.
// The drag loop ends right after the drop, so a check now and then suffices.
void reportFailedDrop(int delayMs = 0)
{
    QTimer::singleShot(delayMs, qApp, [] {
        if (dragPlanetCanvas::dragUnderWay())
            reportFailedDrop(20);
        else
            tk::MsgBox(compareCanvas::dropFailedMessage());
    });
}

// A new transparent picture of a size in design pixels, at a device pixel ratio:
// the boxes draw at the resolution of the world pictures, while every size and
// place stays in design pixels.
QImage newPicture(int width, int height, qreal ratio)
{
    QImage picture(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

QImage blackFrame(qreal ratio)
{
    QImage frame = newPicture(cmp::frameSize, cmp::frameSize, ratio);
    QPainter painter(&frame);
    painter.fillRect(QRect(0, 0, cmp::frameSize, cmp::frameSize), Qt::black);
    return frame;
}

// The world's picture at the placement's size, centred in a black frame; a
// picture larger than the frame shows only its middle. A world at dot size shows
// the mean colour of its disc, so that it stays visible.
QImage framedWorld(const QImage& world, const cmp::FramePlacement& placement, qint32 pixelDiameter)
{
    const qreal ratio = world.devicePixelRatio();
    const int w = placement.width;
    QImage scaled = newPicture(w, w, ratio);
    if (placement.isDot()) {
        scaled.fill(QColor::fromRgb(cmp::discColour(world, pixelDiameter)));
    } else {
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal side = cmp::frameSize * ratio; // the source in the picture's own pixels
        painter.drawImage(QRectF(0, 0, w, w), world, QRectF(0, 0, side, side));
    }
    QImage frame = blackFrame(ratio);
    QPainter painter(&frame);
    painter.drawImage(QPoint(placement.offset, placement.offset), scaled);
    return frame;
}

} // namespace

compareCanvas::compareCanvas(QWidget* parent)
    : tk::Canvas(parent)
{
}

QString compareCanvas::dropFailedMessage()
{
    return QStringLiteral("An error occurred during the planet drop.  This should never happen....") + tk::lineEnd()
        + QStringLiteral("Please report this error to Tamsora.");
}

void compareCanvas::nameAfterLabel(const QString& label)
{
    setAccessibleName(cmp::labelWorldLine(label) + QStringLiteral(", ") + tk::nthField(label, carriageReturn, 2));
}

void compareCanvas::Event_Open()
{
    setAcceptDrops(true);
}

bool compareCanvas::isWorldFromIcon(const QDropEvent* event)
{
    // A drag from another program has no source, so only our own icons qualify.
    const QMimeData* dropped = event->mimeData();
    return dropped && dropped->hasFormat(dragPlanetCanvas::planMimeType()) && qobject_cast<const dragPlanetCanvas*>(event->source());
}

void compareCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (isWorldFromIcon(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void compareCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (isWorldFromIcon(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void compareCanvas::dropEvent(QDropEvent* event)
{
    if (!isWorldFromIcon(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QMimeData* dropped = event->mimeData();
    const qint32 action = qint32(event->dropAction());
    tk::guarded([&] { Event_DropObject(dropped, action); });
}

void compareCanvas::Event_DropObject(const QMimeData* obj, qint32 /*action*/)
{
    try {
        const QString planType = dragPlanetCanvas::planMimeType();
        const QString name = obj && obj->hasFormat(planType) ? QString::fromUtf8(obj->data(planType)) : QString();

        QString desc = App()->getLocalName(name) + carriageReturn + QStringLiteral("Radius:");
        if (const cmp::WorldEntry* world = cmp::findWorld(name)) {
            // Shown at once; the rebuilt comparison replaces it, unless it fails.
            setBackdrop(getOriginalPicture(name));
            desc += world->radiusText.toString();
            if (world->isMoon())
                desc += carriageReturn + QStringLiteral("moon of ") + App()->getLocalName(world->planet.toString());
        }
        labelOfBox(objectName()).setText(desc);

        rebuildComparison();
    } catch (...) {
        // What was done before the failure stays; the message waits for the drag to end.
        reportFailedDrop();
    }
}

void compareCanvas::rebuildComparison()
{
    const ComparisonPage& page = openComparisonPage();
    const bool french = frenchMoonList();

    std::array<compareCanvas*, cmp::slotCount> boxes{};
    std::array<QString, cmp::slotCount> labels;
    std::array<QString, cmp::slotCount> names;
    std::array<cmp::SlotWorld, cmp::slotCount> worlds{};
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k] = &required(page.comparisonBox(k));
        const QString& label = labels[k] = required(page.comparisonLabel(k)).Text();
        names[k] = App()->getEnglishName(cmp::labelWorldLine(label));
        worlds[k] = {cmp::labelRadius(label, french), getPixelDiameter(names[k])};
    }

    // Every size is settled before any picture is drawn.
    const std::array<cmp::SlotView, cmp::slotCount> views = cmp::planComparison(worlds);

    std::array<QImage, cmp::slotCount> pictures;
    for (size_t k = 0; k < views.size(); ++k) {
        switch (views[k].kind) {
        case cmp::SlotView::Kind::Original:
            pictures[k] = getOriginalPicture(names[k]);
            break;
        case cmp::SlotView::Kind::Framed:
            pictures[k] = framedWorld(getOriginalPicture(names[k]), views[k].placement, worlds[k].pixelDiameter);
            break;
        case cmp::SlotView::Kind::EmptyFrame:
            pictures[k] = blackFrame(pictureScale());
            break;
        case cmp::SlotView::Kind::Nothing:
            break;
        }
    }
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setBackdrop(pictures[k]);
        boxes[k]->nameAfterLabel(labels[k]);
    }
}

qint32 compareCanvas::getPixelDiameter(const QString& name)
{
    return cmp::pixelDiameterOf(name);
}

QImage compareCanvas::getOriginalPicture(const QString& name)
{
    const QString picture = cmp::pictureNameOf(name);
    return picture.isEmpty() ? QImage() : pictureNamed(picture);
}
