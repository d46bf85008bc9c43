// What a screen reader reads over AT-SPI. The program runs with Qt's AT-SPI
// bridge on a private accessibility bus with its registry (see
// atspi-session.sh); this test reads it over D-Bus as a reader does: it
// registers for events before the bridge starts, walks the tree of accessible
// objects from the program's root, reads names, descriptions, roles and
// relations, and hears the names announced when a pop-up's row changes.
#include "mainwindow/MainWindow.h"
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
#include <QtTest>
#include <memory>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString registry = QStringLiteral("org.a11y.atspi.Registry");

// AT-SPI's numbers for the roles and the relation read here.
constexpr uint roleComboBox = 11;
constexpr uint roleImage = 27;
constexpr uint roleLabel = 29;
constexpr uint relationLabelledBy = 2;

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

    void hear(const QDBusMessage& message);

private:
    // A call into the program's bridge, which answers on this thread: the
    // answer is awaited with events running.
    QDBusMessage ask(const QString& path, const QString& interface, const QString& method,
                     const QVariantList& arguments = {});
    QString property(const QString& path, const QString& name);
    QList<QDBusObjectPath> children(const QString& path);
    QList<QDBusObjectPath> labelledBy(const QString& path);
    QList<Node> readTree();
    Node popupNode(const QString& description);
    QStringList namesHeardFor(const QString& path) const;

    std::unique_ptr<QDBusConnection> reader;
    QString program; // the program's name on the accessibility bus
    QList<QPair<QString, QString>> heard; // path, name announced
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
    for (const char* event : {"object:property-change:accessible-name", "object:value-changed"}) {
        QDBusMessage registration = QDBusMessage::createMethodCall(
            registry, QStringLiteral("/org/a11y/atspi/registry"), registry, QStringLiteral("RegisterEvent"));
        registration.setArguments({QString::fromLatin1(event), QStringList(), QString()});
        QCOMPARE(reader->call(registration).type(), QDBusMessage::ReplyMessage);
    }
    QVERIFY(reader->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("PropertyChange"), this, SLOT(hear(QDBusMessage))));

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

// Every object under the program's root, as a reader walks it; the rows inside
// a pop-up's list are left out.
QList<Node> TestAtSpi::readTree()
{
    QList<Node> nodes;
    QStringList queue{rootPath};
    while (!queue.isEmpty()) {
        Node node;
        node.path = queue.takeFirst();
        node.role = ask(node.path, accessibleInterface, QStringLiteral("GetRole")).arguments().value(0).toUInt();
        node.name = property(node.path, QStringLiteral("Name"));
        node.description = property(node.path, QStringLiteral("Description"));
        nodes.append(node);
        if (node.role != roleComboBox)
            for (const QDBusObjectPath& child : children(node.path))
                queue.append(child.path());
    }
    return nodes;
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
// pop-ups, some of which raise events while they are made: each has the
// toolkit's interface all the same, which names a pop-up with no row chosen by
// what it chooses.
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

QTEST_MAIN(TestAtSpi)
#include "tst_atspi.moc"
