// The interaction benchmarks of one subject, Orbivox or the bare program, run
// in a process of their own on an X display. Each figure is printed as a line
// "name value": times in microseconds, memory in kilobytes.
//   bench_interaction orbivox|bare [cycles [window]]
// With a window ("about", "readme", "credits", "weightmass", "yearlength",
// "glossary"; "dialog" for the bare program), only that window's open/close
// cycles run, so that several windows can be cycled at once in processes of
// their own; without one, the timings run, then the cycles of every window.
#include "BareWindow.h"

#include "app/orbivox.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "orbivox_config.h"
#include "program/Startup.h"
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

// The time of one keystroke in a field, typing a digit and rubbing it out:
// the mean over one batch of keystrokes, after a few untimed ones that let the
// field draw itself in its new state.
double keystrokeBatch(QWidget* field)
{
    focusField(field);
    typeKeys(field, 4);
    return timeOnce([field] { typeKeys(field, keystrokesPerBatch); }) / keystrokesPerBatch;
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

// Keystrokes with the clipboard free and held by another program, in short
// rounds, so that both see the same load on the machine; a batch of a bare
// line edit's keystrokes, in a window of the same process, follows each batch
// of the field's. A round times a few batches with the clipboard free, then
// another program takes the clipboard and a few batches are timed again; each
// phase begins with an untimed batch, which lets the program take in the
// change of the clipboard's owner. Each time is the batch least disturbed by
// the rest of the machine; each ratio is the median over the rounds of the
// ratio within a round, whose batches ran close together.
void keystrokes(QWidget* field, QWidget* bareField)
{
    constexpr int rounds = 32;
    constexpr int batchesPerRound = 2;
    double free = 1e300, held = 1e300, bare = 1e300;
    std::vector<double> toBare, toFree;
    for (int round = 0; round < rounds; ++round) {
        double roundFree = 1e300, roundBare = 1e300, roundHeld = 1e300;
        keystrokeBatch(field);
        for (int b = 0; b < batchesPerRound; ++b) {
            roundFree = std::min(roundFree, keystrokeBatch(field));
            roundBare = std::min(roundBare, keystrokeBatch(bareField));
        }
        free = std::min(free, roundFree);
        bare = std::min(bare, roundBare);
        toBare.push_back(roundFree / roundBare);
        ClipboardOwner owner;
        if (!owner.ok())
            continue;
        keystrokeBatch(field);
        for (int b = 0; b < batchesPerRound; ++b)
            roundHeld = std::min(roundHeld, keystrokeBatch(field));
        held = std::min(held, roundHeld);
        toFree.push_back(roundHeld / roundFree);
    }
    report("keystroke", free);
    report("keystroke_bare_alongside", bare);
    report("keystroke_to_bare", median(toBare));
    if (!toFree.empty()) {
        report("keystroke_clipboard_1mb", held);
        report("keystroke_clipboard_to_free", median(toFree));
    }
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

void benchBare(int cycles, const QString& onlyWindow)
{
    BareWindow window;
    window.show();
    require(QTest::qWaitForWindowExposed(&window), "the window was not shown");
    if (!onlyWindow.isEmpty()) {
        require(onlyWindow == QLatin1String("dialog"), "the bare program's only window to cycle is \"dialog\"");
        bareDialogCycles(cycles);
        return;
    }
    window.activateWindow();
    require(QTest::qWaitForWindowActive(&window), "the window did not become active");

    // A tab switch: to each page in turn.
    std::vector<double> switches;
    for (int round = 0; round < 10; ++round)
        for (int page : {1, 2, 3, 0})
            switches.push_back(timeOnce([&] { window.tabs()->setCurrentIndex(page); }));
    report("page_switch", median(switches));

    window.tabs()->setCurrentIndex(1);
    settle();
    std::vector<double> drops;
    for (int i = 0; i < 30; ++i)
        drops.push_back(timeOnce([&] { window.showDropped(i % 32); }));
    report("drop", median(drops));

    bareDialogCycles(cycles);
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

void orbivoxCycles(int cycles, const QString& onlyWindow)
{
    bool found = false;
    for (const auto& [name, open] : orbivoxWindows) {
        if (!onlyWindow.isEmpty() && onlyWindow != QLatin1String(name))
            continue;
        found = true;
        openCloseCycles(name, cycles, open);
    }
    require(found, "no such window to cycle");
}

void benchOrbivox(int cycles, const QString& onlyWindow)
{
    tk::setMessageResponder([](const QString&) {});
    tk::setQuitOnLastWindowClosed(false);
    std::unique_ptr<orbivox> app(createApplication());
    app->runOpenSteps();
    MainWindow* w = openMainWindow();
    if (!onlyWindow.isEmpty()) {
        orbivoxCycles(cycles, onlyWindow);
        tk::setMessageResponder({});
        return;
    }
    w->activateWindow();
    require(QTest::qWaitForWindowActive(w), "the main window did not become active");

    w->MainTabs()->setValue(0);
    settle();
    {
        BareWindow bare;
        bare.show();
        require(QTest::qWaitForWindowExposed(&bare), "the bare window was not shown");
        keystrokes(w->EditField1(), bare.field());
    }
    w->activateWindow();
    require(QTest::qWaitForWindowActive(w), "the main window did not become active again");

    // The first switch to the size page, in fresh windows.
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) {
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = openMainWindow();
        w->MainTabs()->setValue(0);
        settle();
        first.push_back(timeOnce([&] { w->MainTabs()->setValue(1); }));
    }
    report("first_size_switch", median(first));

    // Later switches: the slowest page to switch to.
    double slowest = 0;
    std::vector<std::vector<double>> byPage(4);
    for (int round = 0; round < 10; ++round)
        for (int page : {2, 3, 0, 1})
            byPage[size_t(page)].push_back(timeOnce([&] { w->MainTabs()->setValue(page); }));
    std::vector<double> all;
    for (const auto& times : byPage) {
        slowest = std::max(slowest, median(times));
        all.insert(all.end(), times.begin(), times.end());
    }
    report("page_switch", median(all));
    report("page_switch_slowest", slowest);

    // A drop of each world in turn onto the three boxes.
    w->MainTabs()->setValue(1);
    settle();
    const QList<dragPlanetCanvas*> icons = w->content()->findChildren<dragPlanetCanvas*>();
    const QList<compareCanvas*> boxes{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()};
    std::vector<double> drops;
    for (int i = 0; i < 3 * int(icons.size()); ++i) {
        std::unique_ptr<QMimeData> data(icons.at(i % icons.size())->dragData());
        compareCanvas* box = boxes.at(i % 3);
        drops.push_back(timeOnce([&] { box->Event_DropObject(data.get(), Qt::CopyAction); }));
    }
    report("drop", median(drops));

    orbivoxCycles(cycles, {});

    tk::setMessageResponder({});
}

} // namespace

int main(int argc, char** argv)
{
    // A private preferences folder holding the weight page as the page used last.
    QTemporaryDir config;
    QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QFile prefs(config.filePath(orbivox::preferencesFileName()));
    if (prefs.open(QIODevice::WriteOnly))
        prefs.write("prefLastUsedTab=0\rprefLaunchCount=4\rprefLastVersion=" ORBIVOX_VERSION "\r");
    prefs.close();

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbivox"));
    QApplication::setApplicationVersion(QStringLiteral(ORBIVOX_VERSION));
    const QString subject = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int cycles = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const QString onlyWindow = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (subject == QLatin1String("bare"))
        benchBare(cycles, onlyWindow);
    else if (subject == QLatin1String("orbivox"))
        benchOrbivox(cycles, onlyWindow);
    else {
        std::fprintf(stderr, "usage: bench_interaction orbivox|bare [cycles [window]]\n");
        return 2;
    }
    return 0;
}
