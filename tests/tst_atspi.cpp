// What a screen reader reads over AT-SPI. The program runs with Qt's AT-SPI
// bridge on a private accessibility bus with its registry (see
// atspi-session.sh); this test reads it over D-Bus as a reader does: it
// registers for events before the bridge starts, walks the tree of accessible
// objects from the program's root, reads names, descriptions, roles and
// relations, states and extents, and hears the names announced when a
// pop-up's row changes.
#include "infowindows/AboutDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "support/AppFixture.h"
#include "support/PopupDescriptions.h"
#include "toolkit/Controls.h"
#include "toolkit/TabPanel.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QRect>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString registry = QStringLiteral("org.a11y.atspi.Registry");

// AT-SPI's numbers for the roles, states and relation read here.
constexpr uint roleComboBox = 11;
constexpr uint roleFrame = 23;
constexpr uint roleImage = 27;
constexpr uint roleLabel = 29;
constexpr uint rolePageTabList = 38;
constexpr uint stateExpandable = 9;
constexpr uint stateExpanded = 10;
constexpr uint stateShowing = 25;
constexpr uint stateVisible = 30;
constexpr uint relationLabelledBy = 2;
constexpr uint screenCoordinates = 0;

// The (bus name, object path) pairs of an answer's first argument.
QList<QPair<QString, QDBusObjectPath>> references(const QDBusMessage& answer)
{
    QList<QPair<QString, QDBusObjectPath>> list;
    const QDBusArgument array = answer.arguments().value(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString bus;
        QDBusObjectPath path;
        array.beginStructure();
        array >> bus >> path;
        array.endStructure();
        list.append({bus, path});
    }
    array.endArray();
    return list;
}

struct Node {
    QString path;
    uint role = 0;
    QString name;
    QString description;
};

} // namespace

class TestAtSpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void popupsAreReadByTheirChosenRow_data();
    void popupsAreReadByTheirChosenRow();
    void aChangedRowIsAnnounced();
    void fieldsAreLabelledByTheirLabels_data();
    void fieldsAreLabelledByTheirLabels();
    void picturesAreImages();
    void popupsOpenAsQtComboBoxesDo();
    void shownPicturesLieInsideTheirWindowsAndAreNamedOnce();
    void theAboutBoxHidesItsBuildInformationSpot();
    void ctrlTabOntoTheSizePageFocusesANamedTab();

    void hear(const QDBusMessage& message);
    void hearFocus(const QDBusMessage& message);

private:
    // A call into the program's bridge, which answers on this thread: the
    // answer is awaited with events running.
    QDBusMessage ask(const QString& path, const QString& interface, const QString& method,
                     const QVariantList& arguments = {});
    QString property(const QString& path, const QString& name);
    QList<QDBusObjectPath> children(const QString& path);
    QList<QDBusObjectPath> labelledBy(const QString& path);
    bool hasState(const QString& path, uint state);
    QRect extents(const QString& path);
    uint role(const QString& path);
    QList<Node> readTree(const QString& from = rootPath);
    QString windowPath(const QString& title);
    Node popupNode(const QString& description);
    QStringList namesHeardFor(const QString& path) const;

    std::unique_ptr<QDBusConnection> reader;
    QString program; // the program's name on the accessibility bus
    QList<QPair<QString, QString>> heard; // path, name announced
    QStringList focusHeard;               // paths that took the focus
    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
};

void TestAtSpi::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a session bus: run through atspi-session.sh");
    // The accessibility bus, started on demand through the session bus.
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    QCOMPARE(address.type(), QDBusMessage::ReplyMessage);
    reader = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address.arguments().value(0).toString(), QStringLiteral("reader")));
    QVERIFY(reader->isConnected());

    // The events a reader listens to, registered before the bridge starts: it
    // joins the accessibility bus (which the call above started) only when
    // the event loop runs, and then reads the registered events.
    for (const char* event :
         {"object:property-change:accessible-name", "object:value-changed", "object:state-changed:focused"}) {
        QDBusMessage registration = QDBusMessage::createMethodCall(
            registry, QStringLiteral("/org/a11y/atspi/registry"), registry, QStringLiteral("RegisterEvent"));
        registration.setArguments({QString::fromLatin1(event), QStringList(), QString()});
        QCOMPARE(reader->call(registration).type(), QDBusMessage::ReplyMessage);
    }
    QVERIFY(reader->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("PropertyChange"), this, SLOT(hear(QDBusMessage))));
    QVERIFY(reader->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("StateChanged"), this, SLOT(hearFocus(QDBusMessage))));

    // The bridge turns accessibility on once it is on the bus, before any window exists.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);

    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    w = instance::MainWindow();
    w->runOpenStep();
    w->Show();

    // The program, as the registry lists it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            const QDBusMessage apps = reader->call(
                QDBusMessage::createMethodCall(registry, rootPath, accessibleInterface, QStringLiteral("GetChildren")));
            for (const auto& [bus, path] : references(apps))
                program = bus;
            return !program.isEmpty();
        }(),
        30000);
}

void TestAtSpi::cleanupTestCase()
{
    w = nullptr;
    fixture.reset();
    if (reader)
        QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
}

void TestAtSpi::hear(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (args.value(0).toString() == QLatin1String("accessible-name"))
        heard.append({message.path(), args.value(3).value<QDBusVariant>().variant().toString()});
}

void TestAtSpi::hearFocus(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    if (args.value(0).toString() == QLatin1String("focused") && args.value(1).toInt() == 1)
        focusHeard.append(message.path());
}

QDBusMessage TestAtSpi::ask(const QString& path, const QString& interface, const QString& method,
                            const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(program, path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCallWatcher answer(reader->asyncCall(message, 30000));
    if (!answer.isFinished()) {
        // finishes with the answer, or with an error when the call times out
        QEventLoop loop;
        connect(&answer, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer.reply();
}

QString TestAtSpi::property(const QString& path, const QString& name)
{
    const QDBusMessage reply = ask(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                   {accessibleInterface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

QList<QDBusObjectPath> TestAtSpi::children(const QString& path)
{
    QList<QDBusObjectPath> paths;
    for (const auto& [bus, child] : references(ask(path, accessibleInterface, QStringLiteral("GetChildren"))))
        paths.append(child);
    return paths;
}

QList<QDBusObjectPath> TestAtSpi::labelledBy(const QString& path)
{
    const QDBusMessage reply = ask(path, accessibleInterface, QStringLiteral("GetRelationSet"));
    QList<QDBusObjectPath> labels;
    const QDBusArgument relations = reply.arguments().value(0).value<QDBusArgument>();
    relations.beginArray();
    while (!relations.atEnd()) {
        uint type = 0;
        relations.beginStructure();
        relations >> type;
        relations.beginArray();
        while (!relations.atEnd()) {
            QString bus;
            QDBusObjectPath target;
            relations.beginStructure();
            relations >> bus >> target;
            relations.endStructure();
            if (type == relationLabelledBy)
                labels.append(target);
        }
        relations.endArray();
        relations.endStructure();
    }
    relations.endArray();
    return labels;
}

bool TestAtSpi::hasState(const QString& path, uint state)
{
    const QDBusArgument words = ask(path, accessibleInterface, QStringLiteral("GetState")).arguments().value(0).value<QDBusArgument>();
    QList<uint> bits;
    words.beginArray();
    while (!words.atEnd()) {
        uint word = 0;
        words >> word;
        bits.append(word);
    }
    words.endArray();
    return (bits.value(int(state / 32)) >> (state % 32)) & 1u;
}

QRect TestAtSpi::extents(const QString& path)
{
    const QDBusArgument box = ask(path, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
                                  {screenCoordinates})
                                  .arguments()
                                  .value(0)
                                  .value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return {x, y, width, height};
}

uint TestAtSpi::role(const QString& path)
{
    return ask(path, accessibleInterface, QStringLiteral("GetRole")).arguments().value(0).toUInt();
}

// Every object under from, the program's root unless told, as a reader walks
// it; the rows inside a pop-up's list are left out.
QList<Node> TestAtSpi::readTree(const QString& from)
{
    QList<Node> nodes;
    QStringList queue{from};
    while (!queue.isEmpty()) {
        Node node;
        node.path = queue.takeFirst();
        node.role = role(node.path);
        node.name = property(node.path, QStringLiteral("Name"));
        node.description = property(node.path, QStringLiteral("Description"));
        nodes.append(node);
        if (node.role != roleComboBox)
            for (const QDBusObjectPath& child : children(node.path))
                queue.append(child.path());
    }
    return nodes;
}

// A window of the program, found by its title.
QString TestAtSpi::windowPath(const QString& title)
{
    for (const QDBusObjectPath& child : children(rootPath))
        if (role(child.path()) == roleFrame && property(child.path(), QStringLiteral("Name")) == title)
            return child.path();
    return {};
}

Node TestAtSpi::popupNode(const QString& description)
{
    for (const Node& node : readTree())
        if (node.role == roleComboBox && node.description == description)
            return node;
    return {};
}

QStringList TestAtSpi::namesHeardFor(const QString& path) const
{
    QStringList names;
    for (const auto& [where, name] : heard)
        if (where == path)
            names.append(name);
    return names;
}

// The window was made with the reader already running, and so were the
// pop-ups, some of which raise events while they are made: each is read as
// Qt's combo boxes are all the same, expandable, and named by what it chooses
// while no row is chosen.
void TestAtSpi::popupsAreReadByTheirChosenRow_data()
{
    QTest::addColumn<QString>("description");
    for (const PopupDescription& p : popupDescriptions)
        QTest::newRow(p.popup) << QString::fromUtf8(p.description);
}

void TestAtSpi::popupsAreReadByTheirChosenRow()
{
    QFETCH(QString, description);
    auto* menu = w->findChild<tk::PopupMenu*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(menu);
    const Node node = popupNode(description);
    QVERIFY2(!node.path.isEmpty(), qPrintable(description));
    QVERIFY(!menu->Text().isEmpty());
    QCOMPARE(node.name, menu->Text());
    QVERIFY(hasState(node.path, stateExpandable));

    const int row = menu->ListIndex();
    menu->setListIndex(-1);
    const QString unchosen = property(node.path, QStringLiteral("Name"));
    menu->setListIndex(row);
    QCOMPARE(unchosen, description);
}

void TestAtSpi::aChangedRowIsAnnounced()
{
    tk::PopupMenu* popup = w->PlanetPopup();
    popup->setListIndex(popup->findText(QStringLiteral("Mars")));
    const QString path = popupNode(QStringLiteral("World to weigh on")).path;
    QVERIFY(!path.isEmpty());
    QCOMPARE(property(path, QStringLiteral("Name")), QStringLiteral("Mars"));
    heard.clear();

    // by code
    popup->setListIndex(popup->findText(QStringLiteral("Jupiter")));
    QTRY_COMPARE_WITH_TIMEOUT(namesHeardFor(path), QStringList{QStringLiteral("Jupiter")}, 30000);
    QCOMPARE(property(path, QStringLiteral("Name")), QStringLiteral("Jupiter"));

    // by the user, from the keyboard; with a reader running, the bridge first
    // offers each key to the reader, so the pop-up gets it a little later
    popup->setListIndex(popup->findText(QStringLiteral("Mars")));
    QTRY_COMPARE_WITH_TIMEOUT(namesHeardFor(path).size(), 2, 30000);
    popup->window()->activateWindow();
    popup->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(popup->hasFocus(), 30000);
    QTest::keyClick(popup, Qt::Key_Down);
    QTRY_COMPARE_WITH_TIMEOUT(popup->Text(), QStringLiteral("Ceres"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(namesHeardFor(path), QStringList({QStringLiteral("Jupiter"), QStringLiteral("Mars"),
                                                                QStringLiteral("Ceres")}),
                              30000);
    QCOMPARE(property(path, QStringLiteral("Name")), QStringLiteral("Ceres"));
}

void TestAtSpi::fieldsAreLabelledByTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("weight") << "If something weighs";
    QTest::newRow("years") << "If something is";
}

void TestAtSpi::fieldsAreLabelledByTheirLabels()
{
    QFETCH(QString, label);
    const QList<Node> nodes = readTree();
    QString field;
    for (const Node& node : nodes)
        if (node.role != roleLabel && node.name == label)
            field = node.path;
    QVERIFY2(!field.isEmpty(), qPrintable(label));
    const QList<QDBusObjectPath> labels = labelledBy(field);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(ask(labels.at(0).path(), accessibleInterface, QStringLiteral("GetRole")).arguments().value(0).toUInt(),
             roleLabel);
    QCOMPARE(property(labels.at(0).path(), QStringLiteral("Name")), label);
}

void TestAtSpi::picturesAreImages()
{
    w->MainTabs()->setValue(1); // the comparison boxes are named on a visit
    QStringList images;
    for (const Node& node : readTree())
        if (node.role == roleImage)
            images.append(node.name);
    // the three wells, the 32 world icons and the three comparison boxes
    QCOMPARE(images.size(), 38);
    QVERIFY(images.contains(QStringLiteral("Sun")));
    QVERIFY(images.contains(QStringLiteral("Earth, Radius: 6378 km")));
    QVERIFY(!images.contains(QString()));
}

void TestAtSpi::popupsOpenAsQtComboBoxesDo()
{
    w->MainTabs()->setValue(0);
    const QString path = popupNode(QStringLiteral("World to weigh on")).path;
    QVERIFY(!path.isEmpty());
    QVERIFY(!hasState(path, stateExpanded));
    w->PlanetPopup()->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(hasState(path, stateExpanded), 30000);
    w->PlanetPopup()->hidePopup();
    QTRY_VERIFY_WITH_TIMEOUT(!hasState(path, stateExpanded), 30000);
}

// What a reader finds on show, in each window: every image is named, says its
// name once, and lies inside its window, though some controls run past the
// window's edges.
void TestAtSpi::shownPicturesLieInsideTheirWindowsAndAreNamedOnce()
{
    w->MainTabs()->setValue(1);
    AboutDialog* about = instance::AboutDialog();
    about->Show();
    const auto closeAbout = qScopeGuard([about] { about->Close(); });
    int shown = 0;
    for (const QString& title : {w->windowTitle(), about->windowTitle()}) {
        const QString window = windowPath(title);
        QVERIFY2(!window.isEmpty(), qPrintable(title));
        QTRY_VERIFY_WITH_TIMEOUT(hasState(window, stateShowing), 30000);
        const QRect inside = extents(window);
        for (const Node& node : readTree(window)) {
            if (node.role != roleImage || !hasState(node.path, stateShowing))
                continue;
            ++shown;
            QVERIFY2(!node.name.isEmpty(), qPrintable(title));
            QVERIFY2(node.description != node.name, qPrintable(node.name));
            QVERIFY2(inside.contains(extents(node.path)), qPrintable(node.name));
        }
    }
    QVERIFY(shown > 0);
}

void TestAtSpi::theAboutBoxHidesItsBuildInformationSpot()
{
    AboutDialog* about = instance::AboutDialog();
    about->Show();
    const auto closeAbout = qScopeGuard([about] { about->Close(); });
    const QString window = windowPath(about->windowTitle());
    QVERIFY(!window.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(hasState(window, stateShowing), 30000);
    QStringList shown;
    QList<QRect> hidden;
    for (const Node& node : readTree(window)) {
        if (node.role != roleImage)
            continue;
        if (hasState(node.path, stateShowing) || hasState(node.path, stateVisible))
            shown.append(node.name);
        else
            hidden.append(extents(node.path));
    }
    const QRect inside = extents(window);
    shown.sort();
    QCOMPARE(shown, QStringList({QStringLiteral("Orbivox logo"), QStringLiteral("Sirius")}));
    // the spot, told to the reader as not showing, and only as far as it lies in the window
    QCOMPARE(hidden.size(), 1);
    QVERIFY(inside.contains(hidden.at(0)));
}

// The size page has no control that takes the focus: its tab, which names
// it, takes it rather than the page's unnamed area.
void TestAtSpi::ctrlTabOntoTheSizePageFocusesANamedTab()
{
    w->MainTabs()->setValue(0);
    w->activateWindow();
    w->EditField1()->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->EditField1()->hasFocus(), 30000);
    focusHeard.clear();
    QTest::keyClick(w->EditField1(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(w->MainTabs()->Value(), 1, 30000);
    // what the reader hears take the focus last, once the events have come
    const auto lastFocused = [this] {
        if (focusHeard.isEmpty())
            return QString();
        return QString::number(role(focusHeard.last())) + QLatin1Char(' ') +
               property(focusHeard.last(), QStringLiteral("Name"));
    };
    QTRY_COMPARE_WITH_TIMEOUT(lastFocused(), QString::number(rolePageTabList) + QStringLiteral(" Size Comparisons"), 30000);
}

QTEST_MAIN(TestAtSpi)
#include "tst_atspi.moc"
