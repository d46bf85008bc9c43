// The interaction benchmarks of one subject, Orbivox or the bare program, run
// in a process of their own on an X display. Each figure is printed as a line
// "name value": times in microseconds, memory in kilobytes.
//   bench_interaction orbivox|bare timings [first|world]
//   bench_interaction orbivox|bare visit page
//   bench_interaction orbivox|bare keystrokes [held] [batches]
//   bench_interaction orbivox|bare cycles count window
// "timings" times the first switch to the second page, in this fresh process,
// a few seconds after start as a user's first switch, then (unless "first" is
// given) the process's first drop, of the world of that number (0 to 31), and
// later page switches and drops. "visit" times the first switch to a page in
// this fresh process, a few seconds after start, from the first page (to the
// first page from the last). "keystrokes" times batches of
// keystrokes in the weight field (the bare program's line edit), with the
// clipboard held by another program from the start when asked. "cycles" opens
// and closes one window ("about", "readme", "credits", "weightmass",
// "yearlength", "glossary"; "dialog" for the bare program) again and again, so
// that several windows can be cycled at once in processes of their own.
#include "BareWindow.h"

#include "app/PreferencesText.h"
#include "app/orbivox.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "orbivox_config.h"
#include "program/Startup.h"
#include "toolkit/IdleWork.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TabPanel.h"
#include "toolkit/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int keystrokesPerBatch = 20;
constexpr int warmUpCycles = 10;

void report(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Ends the run when something the benchmark needs did not happen.
void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_interaction: %s\n", what);
        std::exit(1);
    }
}

// Lets everything the last step posted run, painting included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Microseconds one call of step takes, with what it leaves to the event loop.
double timeOnce(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    settle();
    return double(clock.nsecsElapsed()) / 1000.0;
}

// What the program does while the user looks at its first window before the
// first switch: a few seconds of the event loop, whatever it runs then.
void userPause()
{
    QTest::qWait(2000);
}

// The page a "visit" run starts on: the first page, or the last to visit the first.
int startPageFor(int visited)
{
    return visited == 0 ? 3 : 0;
}

// Gives a field's window the keyboard and the field the focus.
void focusField(QWidget* field)
{
    QWidget* window = field->window();
    window->activateWindow();
    require(QTest::qWaitForWindowActive(window), "the field's window did not become active");
    field->setFocus();
    require(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000), "the field took no focus");
}

void typeKeys(QWidget* field, int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(field, i % 2 ? Qt::Key_Backspace : Qt::Key_7);
        settle();
    }
}

// The keystrokes that are measured, in a function of their own that is never
// inlined: under callgrind, bench/run counts the instructions spent in it
// alone (--toggle-collect).
[[gnu::noinline]] void measuredKeystrokes(QWidget* field)
{
    typeKeys(field, keystrokesPerBatch);
}

// The first switch to the second page, and the later page switches, in
// functions of their own that are never inlined, for the same reason.
[[gnu::noinline]] void measuredFirstSwitch(const std::function<void()>& toSecondPage)
{
    toSecondPage();
    settle();
}

[[gnu::noinline]] void measuredSwitch(const std::function<void()>& toPage)
{
    toPage();
    settle();
}

// The time of one keystroke in a field, typing a digit and rubbing it out:
// the mean over one batch of keystrokes, after a few untimed ones that let the
// field draw itself in its new state.
double keystrokeBatch(QWidget* field)
{
    typeKeys(field, 4);
    return timeOnce([field] { measuredKeystrokes(field); }) / keystrokesPerBatch;
}

// Another program holding a megabyte of text on the clipboard, for as long as
// this object lives.
class ClipboardOwner {
public:
    ClipboardOwner()
    {
        bool changed = false;
        const QMetaObject::Connection watch =
            QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [&changed] { changed = true; });
        xclip_.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        if (xclip_.waitForStarted(5000)) {
            xclip_.write(QByteArray(1 << 20, 'x'));
            xclip_.closeWriteChannel();
            ok_ = QTest::qWaitFor([&changed] { return changed; }, 5000);
        }
        QObject::disconnect(watch);
    }
    ~ClipboardOwner()
    {
        xclip_.terminate();
        xclip_.waitForFinished(2000);
    }
    bool ok() const { return ok_; }

private:
    QProcess xclip_;
    bool ok_ = false;
};

// Batches of keystrokes in a field, in a process that types into no other
// field and, when the clipboard is held, had it held by another program from
// before its first keystroke: a process of its own for each, so that no
// measurement inherits what another left behind. An untimed batch comes
// first; the time printed is the batch least disturbed by the rest of the
// machine, with the number of keystrokes measured.
void keystrokes(QWidget* field, bool held, int batches)
{
    focusField(field);
    std::unique_ptr<ClipboardOwner> owner;
    if (held) {
        owner = std::make_unique<ClipboardOwner>();
        require(owner->ok(), "xclip did not take the clipboard");
    }
    keystrokeBatch(field);
    double best = 1e300;
    for (int b = 0; b < batches; ++b)
        best = std::min(best, keystrokeBatch(field));
    report("keystroke", best);
    report("keystrokes_measured", double(batches * keystrokesPerBatch));
}

// Heap in use, in bytes.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Opens and closes a window again and again; reports the time of one cycle and
// how much the heap grew over the cycles after the first few.
void openCloseCycles(const char* name, int cycles, const std::function<QWidget*()>& open)
{
    auto cycle = [&] {
        QWidget* window = open();
        settle();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    };
    if (cycles == 0)
        return;
    for (int i = 0; i < warmUpCycles; ++i)
        cycle();
    malloc_trim(0);
    const double before = heapInUse();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < cycles; ++i)
        cycle();
    const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
    malloc_trim(0);
    const double after = heapInUse();
    report(qPrintable(QStringLiteral("cycle_%1").arg(QLatin1String(name))), elapsed / cycles);
    report(qPrintable(QStringLiteral("growth_%1").arg(QLatin1String(name))), (after - before) / 1024.0);
}

// ---- the bare program --------------------------------------------------------------

// The bare dialog's open/close cycles.
void bareDialogCycles(int cycles)
{
    openCloseCycles("dialog", cycles, [] {
        auto* dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(new QLabel(QStringLiteral("A few lines of text\nin a plain dialog.")));
        layout->addWidget(new QPushButton(QStringLiteral("Okay")));
        dialog->show();
        return dialog;
    });
}

// The bare window, shown and active.
void showActive(QWidget* window)
{
    window->show();
    require(QTest::qWaitForWindowExposed(window), "the window was not shown");
    window->activateWindow();
    require(QTest::qWaitForWindowActive(window), "the window did not become active");
    settle();
}

void bareTimings(bool firstSwitchOnly, int world)
{
    BareWindow window;
    showActive(&window);
    userPause();

    // The first switch to the second page in this process and its first drop,
    // then a tab switch to each page in turn.
    report("first_switch", timeOnce([&] { measuredFirstSwitch([&] { window.tabs()->setCurrentIndex(1); }); }));
    if (firstSwitchOnly)
        return;
    report("first_drop", timeOnce([&] { window.showDropped(world); }));
    std::vector<double> switches;
    for (int round = 0; round < 10; ++round)
        for (int page : {2, 3, 0, 1})
            switches.push_back(timeOnce([&] { measuredSwitch([&] { window.tabs()->setCurrentIndex(page); }); }));
    report("page_switch", median(switches));
    report("switches_measured", double(switches.size()));

    window.tabs()->setCurrentIndex(1);
    settle();
    std::vector<double> drops;
    for (int i = 0; i < 30; ++i)
        drops.push_back(timeOnce([&] { window.showDropped(i % 32); }));
    report("drop", median(drops));
}

void benchBare(const QString& mode, const QStringList& options)
{
    if (mode == QLatin1String("timings")) {
        bareTimings(options.value(0) == QLatin1String("first"), options.value(0).toInt());
    } else if (mode == QLatin1String("visit")) {
        const int page = options.value(0).toInt();
        BareWindow window(startPageFor(page));
        showActive(&window);
        userPause();
        report("first_visit", timeOnce([&] { measuredFirstSwitch([&] { window.tabs()->setCurrentIndex(page); }); }));
    } else if (mode == QLatin1String("keystrokes")) {
        BareWindow window;
        showActive(&window);
        keystrokes(window.field(), options.value(0) == QLatin1String("held"), options.value(1, QStringLiteral("8")).toInt());
    } else {
        require(mode == QLatin1String("cycles") && options.value(1) == QLatin1String("dialog"),
                "the bare program's only window to cycle is \"dialog\"");
        BareWindow window;
        window.show();
        require(QTest::qWaitForWindowExposed(&window), "the window was not shown");
        bareDialogCycles(options.value(0).toInt());
    }
}

// ---- Orbivox -----------------------------------------------------------------------

MainWindow* openMainWindow()
{
    MainWindow* w = instance::MainWindow();
    w->Show();
    require(QTest::qWaitForWindowExposed(w), "the main window was not shown");
    settle();
    return w;
}

// The open/close cycles of Orbivox's windows, by the names the command line uses.
using WindowOpener = QWidget* (*)();
const std::pair<const char*, WindowOpener> orbivoxWindows[] = {
    {"about", [] { return static_cast<QWidget*>(instance::AboutDialog()); }},
    {"readme", [] { return static_cast<QWidget*>(instance::ReadMeWindow()); }},
    {"credits", [] { return static_cast<QWidget*>(instance::CreditsWindow()); }},
    {"weightmass", [] { return static_cast<QWidget*>(instance::WeightMassDialog()); }},
    {"yearlength", [] { return static_cast<QWidget*>(instance::YearLengthDialog()); }},
    {"glossary", [] { return static_cast<QWidget*>(instance::DatasetDefinitionsDialog()); }},
};

void orbivoxCycles(int cycles, const QString& window)
{
    for (const auto& [name, open] : orbivoxWindows)
        if (window == QLatin1String(name))
            return openCloseCycles(name, cycles, open);
    require(false, "no such window to cycle");
}

// One drop of a world's icon onto a comparison box, as the box receives it.
void dropWorld(dragPlanetCanvas* icon, compareCanvas* box)
{
    std::unique_ptr<QMimeData> data(icon->dragData());
    box->Event_DropObject(data.get(), Qt::CopyAction);
}

void orbivoxTimings(MainWindow* w, bool firstSwitchOnly, int world)
{
    // The first switch to the size page: the first in this process, a few
    // seconds after start, as a user's first switch.
    userPause();
    report("first_size_switch", timeOnce([&] { measuredFirstSwitch([&] { w->MainTabs()->setValue(1); }); }));
    if (firstSwitchOnly)
        return;

    // The first drop in this process, as a user's first.
    settle();
    const QList<dragPlanetCanvas*> icons = w->content()->findChildren<dragPlanetCanvas*>();
    const QList<compareCanvas*> boxes{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()};
    require(!icons.isEmpty(), "the size page has no world icons");
    report("first_drop", timeOnce([&] { dropWorld(icons.at(world % icons.size()), boxes.at(0)); }));

    // Later switches: the slowest page to switch to.
    double slowest = 0;
    std::vector<std::vector<double>> byPage(4);
    for (int round = 0; round < 10; ++round)
        for (int page : {2, 3, 0, 1})
            byPage[size_t(page)].push_back(timeOnce([&] { measuredSwitch([&] { w->MainTabs()->setValue(page); }); }));
    std::vector<double> all;
    for (const auto& times : byPage) {
        slowest = std::max(slowest, median(times));
        all.insert(all.end(), times.begin(), times.end());
    }
    report("page_switch", median(all));
    report("page_switch_slowest", slowest);

    // Later drops: each world once untimed, then each in turn onto the three boxes.
    w->MainTabs()->setValue(1);
    settle();
    for (dragPlanetCanvas* icon : icons)
        dropWorld(icon, boxes.at(0));
    settle();
    std::vector<double> drops;
    for (int i = 0; i < 3 * int(icons.size()); ++i)
        drops.push_back(timeOnce([&] { dropWorld(icons.at(i % icons.size()), boxes.at(i % 3)); }));
    report("drop", median(drops));
}

void benchOrbivox(const QString& mode, const QStringList& options)
{
    tk::setMessageResponder([](const QString&) {});
    tk::setQuitOnLastWindowClosed(false);
    std::unique_ptr<orbivox> app(createApplication());
    app->runOpenSteps();
    MainWindow* w = openMainWindow();
    // What the program does in the idle time after its first frame is over
    // before the first measurement, as when a user acts a few seconds after start.
    require(QTest::qWaitFor([] { return !tk::idleWorkPending(); }, 60000), "the idle work did not end");
    if (mode == QLatin1String("cycles")) {
        orbivoxCycles(options.value(0).toInt(), options.value(1));
    } else {
        w->activateWindow();
        require(QTest::qWaitForWindowActive(w), "the main window did not become active");
        settle();
        if (mode == QLatin1String("timings")) {
            orbivoxTimings(w, options.value(0) == QLatin1String("first"), options.value(0).toInt());
        } else if (mode == QLatin1String("visit")) {
            userPause();
            const int page = options.value(0).toInt();
            report("first_visit", timeOnce([&] { measuredFirstSwitch([&] { w->MainTabs()->setValue(page); }); }));
        } else
            keystrokes(w->EditField1(), options.value(0) == QLatin1String("held"), options.value(1, QStringLiteral("8")).toInt());
    }
    tk::setMessageResponder({});
}

} // namespace

int main(int argc, char** argv)
{
    // A private preferences folder holding the weight page as the page used
    // last, or the page a visit starts from.
    const bool visit = argc > 3 && std::strcmp(argv[2], "visit") == 0;
    const int startPage = visit ? startPageFor(QByteArray(argv[3]).toInt()) : 0;
    QTemporaryDir config;
    QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QFile file(config.filePath(orbivox::preferencesFileName()));
    if (file.open(QIODevice::WriteOnly))
        file.write(prefs::textOf({startPage, 4}, QStringLiteral(ORBIVOX_VERSION)));
    file.close();

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbivox"));
    QApplication::setApplicationVersion(QStringLiteral(ORBIVOX_VERSION));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString subject = arguments.value(0);
    const QString mode = arguments.value(1);
    const QStringList options = arguments.mid(2);
    const bool known = mode == QLatin1String("timings") || mode == QLatin1String("visit")
                       || mode == QLatin1String("keystrokes") || mode == QLatin1String("cycles");
    if (known && subject == QLatin1String("bare"))
        benchBare(mode, options);
    else if (known && subject == QLatin1String("orbivox"))
        benchOrbivox(mode, options);
    else {
        std::fprintf(stderr, "usage: bench_interaction orbivox|bare timings [first|world]\n"
                             "       bench_interaction orbivox|bare visit page\n"
                             "       bench_interaction orbivox|bare keystrokes [held|free] [batches]\n"
                             "       bench_interaction orbivox|bare cycles count window\n");
        return 2;
    }
    return 0;
}
