// Runs every benchmark once and prints each figure as a ratio against its
// baseline from the same run: rounds of timings, each round running Orbivox
// and its baseline close together, each in a process of its own, then, where
// valgrind is on the PATH, one callgrind run of each program for the
// instruction counts. Expects an X display (the README's command runs it
// under Xvfb) and the benchmark programs beside it.
//   orbivox_bench [rounds]
#include "app/PreferencesText.h"
#include "app/orbivox.h"
#include "orbivox_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QString program(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// The environment of a fresh run of a program: a preferences folder of its own
// holding the page saved as the page used last, and a runtime folder of its own.
QProcessEnvironment freshEnvironment(const QTemporaryDir& config, const QTemporaryDir& runtime, int savedPage)
{
    QFile file(config.filePath(orbivox::preferencesFileName()));
    if (file.open(QIODevice::WriteOnly))
        file.write(prefs::textOf({savedPage, 4}, QStringLiteral(ORBIVOX_VERSION)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

// Milliseconds from starting a program to its painted, idle first window, as
// its start-up probe reports; nothing when the run failed.
std::optional<double> startUp(const QString& path, const QStringList& arguments, int savedPage)
{
    QTemporaryDir config;
    QTemporaryDir runtime;
    QProcess p;
    p.setProcessEnvironment(freshEnvironment(config, runtime, savedPage));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long start = monotonicNanoseconds();
    p.start(path, arguments);
    if (!p.waitForFinished(30000))
        return std::nullopt;
    const QByteArray line = p.readAllStandardOutput().trimmed();
    if (!line.startsWith("idle "))
        return std::nullopt;
    return double(line.mid(5).toLongLong() - start) / 1e6;
}

using Figures = QHash<QString, double>;

// The figures a finished run of the interaction benchmark printed, added to figures.
void readFigures(QProcess& p, Figures& figures)
{
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
}

// The figures of one run of the interaction benchmark, a process of its own.
Figures interaction(const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program("bench_interaction"), arguments);
    Figures figures;
    readFigures(p, figures);
    return figures;
}

// The open/close cycles of every window, Orbivox's and the bare dialog, all
// at once, each window in a process of its own: the heap each grows by does
// not depend on the load, and the times of a cycle are only shown, measured
// under the same load for Orbivox's windows and the bare dialog.
Figures windowCycles(const std::vector<std::pair<QString, QString>>& windows, int cycles)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const auto& [subject, window] : windows) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program("bench_interaction"), {subject, QStringLiteral("cycles"), QString::number(cycles), window});
        runs.push_back(std::move(p));
    }
    Figures figures;
    for (auto& p : runs)
        readFigures(*p, figures);
    return figures;
}

std::optional<double> figure(const Figures& figures, const QString& name)
{
    return figures.contains(name) ? std::optional<double>(figures.value(name)) : std::nullopt;
}

std::optional<double> figure(const Figures& figures, const char* name)
{
    return figure(figures, QString::fromLatin1(name));
}

// One figure of Orbivox against its baseline over rounds that each ran both
// close together: the median of each side, and the median of the rounds'
// ratios.
struct Paired {
    std::vector<double> ours, baseline, ratios;

    void add(std::optional<double> o, std::optional<double> b)
    {
        if (!o || !b || *b <= 0)
            return;
        ours.push_back(*o);
        baseline.push_back(*b);
        ratios.push_back(*o / *b);
    }
};

// Runs the baseline's measurement and Orbivox's close together, the baseline
// first in even rounds and second in odd ones, so that neither always meets
// the machine as the other left it. Orbivox's result first.
template <class Baseline, class Ours>
auto inTurn(int round, Baseline baseline, Ours ours)
{
    decltype(baseline()) b{}, o{};
    if (round % 2 == 0) {
        b = baseline();
        o = ours();
    } else {
        o = ours();
        b = baseline();
    }
    return std::pair(o, b);
}

// Start-ups of Orbivox and of the bare program with its arguments, in turn
// over the rounds, with the page given saved as the one used last.
Paired startUpsInTurn(int rounds, const QStringList& bareArguments, int page)
{
    Paired startUps;
    for (int round = 0; round < rounds; ++round) {
        const auto [o, b] = inTurn(
            round, [&] { return startUp(program("bench_bare"), bareArguments, page); },
            [&] { return startUp(program("bench_orbivox"), {}, page); });
        startUps.add(o, b);
    }
    return startUps;
}

std::optional<double> medianOf(const std::vector<double>& values)
{
    return values.empty() ? std::nullopt : std::optional<double>(median(values));
}

// ---- instructions, counted by callgrind ----------------------------------------------

// The instructions callgrind counted in one run of a program, with what the
// program printed; nothing when the run failed.
struct Counted {
    double instructions;
    Figures figures;
};

std::optional<Counted> counted(const QString& valgrind, const QStringList& options, const QString& path,
                               const QStringList& arguments, const QProcessEnvironment& env)
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("callgrind.out"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("-q"),
                                  QStringLiteral("--callgrind-out-file=") + file}
                          + options + QStringList{path} + arguments);
    Figures figures;
    readFigures(p, figures);
    QFile results(file);
    if (p.exitCode() != 0 || !results.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The totals line holds the events collected: instructions only, callgrind's default.
    for (const QByteArray& line : results.readAll().split('\n'))
        if (line.startsWith("totals:") || line.startsWith("summary:"))
            return Counted{line.mid(line.indexOf(':') + 1).trimmed().toDouble(), figures};
    return std::nullopt;
}

// How far two counts of the same run agree: the largest difference between
// the two counts of one program, relative to their mean, over all programs.
struct Agreement {
    double largest = 0;
    int pairs = 0;

    void add(double a, double b)
    {
        largest = std::max(largest, std::abs(a - b) / ((a + b) / 2.0));
        ++pairs;
    }
};

// The instructions of a whole run of a start-up program, from its first
// instruction to its end once idle, on the platform given (xcb or offscreen):
// the mean of two runs, whose difference goes into agreement.
std::optional<double> startUpInstructions(const QString& valgrind, const QString& path, const QStringList& arguments,
                                          int savedPage, const QString& platform, Agreement& agreement)
{
    std::vector<double> runs;
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir config;
        QTemporaryDir runtime;
        QProcessEnvironment env = freshEnvironment(config, runtime, savedPage);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (const auto c = counted(valgrind, {}, path, arguments, env))
            runs.push_back(c->instructions);
    }
    if (runs.size() != 2)
        return std::nullopt;
    agreement.add(runs[0], runs[1]);
    return (runs[0] + runs[1]) / 2.0;
}

// The instructions spent inside one function alone in a run of the interaction
// benchmark, with the figures the run printed.
std::optional<Counted> instructionsIn(const QString& valgrind, const char* function, const QStringList& arguments)
{
    return counted(valgrind,
                   {QStringLiteral("--collect-atstart=no"), QStringLiteral("--toggle-collect=*%1*").arg(QLatin1String(function))},
                   program("bench_interaction"), arguments, QProcessEnvironment::systemEnvironment());
}

// The instructions of one keystroke: those spent in the measured batches of
// a keystroke run, divided by the keystrokes typed in them.
std::optional<double> keystrokeInstructions(const QString& valgrind, const QString& subject, const QString& clipboard)
{
    const auto c = instructionsIn(valgrind, "measuredKeystrokes", {subject, QStringLiteral("keystrokes"), clipboard, QStringLiteral("2")});
    if (!c || !c->figures.contains(QStringLiteral("keystrokes_measured")))
        return std::nullopt;
    return c->instructions / c->figures.value(QStringLiteral("keystrokes_measured"));
}

// The instructions of the first switch to the second page in a fresh process.
std::optional<double> firstSwitchInstructions(const QString& valgrind, const QString& subject)
{
    const auto c = instructionsIn(valgrind, "measuredFirstSwitch", {subject, QStringLiteral("timings"), QStringLiteral("first")});
    return c ? std::optional<double>(c->instructions) : std::nullopt;
}

// The instructions of a later tab switch of the bare program, the mean of its
// timed switches.
std::optional<double> bareSwitchInstructions(const QString& valgrind)
{
    const auto c = instructionsIn(valgrind, "measuredSwitch", {QStringLiteral("bare"), QStringLiteral("timings")});
    if (!c || !c->figures.contains(QStringLiteral("switches_measured")))
        return std::nullopt;
    return c->instructions / c->figures.value(QStringLiteral("switches_measured"));
}

struct Row {
    QString name;
    std::optional<double> value;
    std::optional<double> baseline;
    QString unit;
    QString baselineName;
    QString target; // as shown
    double limit;   // the ratio the target allows; 0 when the row is only shown
    bool twoSided = false; // the ratio must also stay above 1 / limit
    std::optional<double> ratio = std::nullopt; // when not value / baseline
};

// A figure with its unit, times shown in milliseconds.
QString shown(double value, const QString& unit)
{
    if (unit == QStringLiteral("µs"))
        return QString::number(value / 1000.0, 'f', value < 10000 ? 3 : 1) + QStringLiteral(" ms");
    if (unit == QStringLiteral("ms"))
        return QString::number(value, 'f', 1) + QStringLiteral(" ms");
    if (unit == QStringLiteral("instructions"))
        return value >= 1e6 ? QString::number(value / 1e6, 'f', 1) + QStringLiteral(" M instructions")
                            : QString::number(value / 1e3, 'f', 1) + QStringLiteral(" k instructions");
    return QString::number(value, 'f', 0) + QLatin1Char(' ') + unit;
}

void printRows(const std::vector<Row>& rows)
{
    std::printf("\n| figure | Orbivox | baseline | ratio | target | met |\n|---|---:|---|---:|---|---|\n");
    for (const Row& r : rows) {
        const bool shownOnly = r.limit <= 0;
        if (!r.value || !r.baseline || *r.baseline <= 0) {
            std::printf("| %s | n/a | %s | n/a | %s | %s |\n", qPrintable(r.name), qPrintable(r.baselineName),
                        qPrintable(r.target), shownOnly ? "–" : "not measured");
            continue;
        }
        const double ratio = r.ratio ? *r.ratio : *r.value / *r.baseline;
        const bool met = ratio <= r.limit && (!r.twoSided || ratio >= 1.0 / r.limit);
        std::printf("| %s | %s | %s: %s | %.2f | %s | %s |\n", qPrintable(r.name), qPrintable(shown(*r.value, r.unit)),
                    qPrintable(r.baselineName), qPrintable(shown(*r.baseline, r.unit)), ratio, qPrintable(r.target),
                    shownOnly ? "–" : met ? "yes" : "no");
    }
    std::fflush(stdout);
}

// A row of a paired figure.
Row pairedRow(const QString& name, const Paired& pair, const QString& unit, const QString& baselineName,
              const QString& target, double limit, bool twoSided = false)
{
    Row row{name, medianOf(pair.ours), medianOf(pair.baseline), unit, baselineName, target, limit, twoSided};
    row.ratio = medianOf(pair.ratios);
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    std::vector<Row> rows;
    QStringList notes;

    // Start-up: the two programs in turn, the order swapped every round, after
    // one run of each that warms the caches.
    const char* pageNames[] = {"weight", "size", "year", "travel"};
    for (int page = 0; page < 4; ++page) {
        const QStringList bareArguments{QString::number(page)};
        startUp(program("bench_bare"), bareArguments, page);
        startUp(program("bench_orbivox"), {}, page);
        rows.push_back(pairedRow(QStringLiteral("start-up, %1 page saved").arg(QLatin1String(pageNames[page])),
                                 startUpsInTurn(rounds, bareArguments, page),
                                 QStringLiteral("ms"), QStringLiteral("bare program"), QStringLiteral("≤ 1.2x"), 1.2));
    }
    // The weight page against the bare program showing the same content.
    const QStringList contentArguments{QStringLiteral("0"), QStringLiteral("weight-content")};
    rows.push_back(pairedRow(QStringLiteral("start-up, weight page saved"), startUpsInTurn(rounds, contentArguments, 0),
                             QStringLiteral("ms"), QStringLiteral("bare program, same content"), QStringLiteral("–"), 0));

    // Keystrokes: in each round, the weight field with the clipboard free,
    // with it held by xclip, and the bare program's line edit with the
    // clipboard free and held, each a process of its own, in an order that
    // turns every round. The bare program held against free shows what
    // holding the clipboard costs any Qt program on this display.
    const QString us = QStringLiteral("µs");
    Paired toBare, heldToFree, bareHeldToFree;
    for (int round = 0; round < rounds; ++round) {
        Figures free, held, bare, bareHeld;
        const std::vector<std::pair<Figures*, QStringList>> runs{
            {&free, {QStringLiteral("orbivox"), QStringLiteral("keystrokes"), QStringLiteral("free")}},
            {&held, {QStringLiteral("orbivox"), QStringLiteral("keystrokes"), QStringLiteral("held")}},
            {&bare, {QStringLiteral("bare"), QStringLiteral("keystrokes"), QStringLiteral("free")}},
            {&bareHeld, {QStringLiteral("bare"), QStringLiteral("keystrokes"), QStringLiteral("held")}}};
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& [figures, arguments] = runs[(i + size_t(round)) % runs.size()];
            *figures = interaction(arguments);
        }
        toBare.add(figure(free, "keystroke"), figure(bare, "keystroke"));
        heldToFree.add(figure(held, "keystroke"), figure(free, "keystroke"));
        bareHeldToFree.add(figure(bareHeld, "keystroke"), figure(bare, "keystroke"));
    }
    rows.push_back(pairedRow(QStringLiteral("keystroke in the weight field"), toBare, us,
                             QStringLiteral("bare program's line edit"), QStringLiteral("≤ 1.3x"), 1.3));
    rows.push_back(pairedRow(QStringLiteral("keystroke, 1 MB held on the clipboard by xclip"), heldToFree, us,
                             QStringLiteral("clipboard not held"), QStringLiteral("within 10 %"), 1.1, true));
    rows.push_back(pairedRow(QStringLiteral("keystroke in the bare program's line edit, 1 MB held by xclip"), bareHeldToFree,
                             us, QStringLiteral("clipboard not held"), QStringLiteral("–"), 0));

    // Page switches and drops: in each round a fresh Orbivox and a fresh bare
    // program, in turn, so that each first switch is the first of its process.
    // Each round's first drop is of another world, every one of the 32 in turn.
    Paired firstToBareSwitch, firstToBareFirst, switches, drops, firstDrops;
    std::vector<double> firsts, slowest, ourDrops, ourFirstDrops;
    for (int round = 0; round < rounds; ++round) {
        const QString world = QString::number(round % 32);
        const auto [ours, bare] = inTurn(
            round, [&] { return interaction({QStringLiteral("bare"), QStringLiteral("timings"), world}); },
            [&] { return interaction({QStringLiteral("orbivox"), QStringLiteral("timings"), world}); });
        firstDrops.add(figure(ours, "first_drop"), figure(bare, "first_drop"));
        if (const auto d = figure(ours, "first_drop"))
            ourFirstDrops.push_back(*d);
        firstToBareSwitch.add(figure(ours, "first_size_switch"), figure(bare, "page_switch"));
        firstToBareFirst.add(figure(ours, "first_size_switch"), figure(bare, "first_switch"));
        switches.add(figure(ours, "page_switch"), figure(bare, "page_switch"));
        drops.add(figure(ours, "drop"), figure(bare, "drop"));
        if (const auto first = figure(ours, "first_size_switch"))
            firsts.push_back(*first);
        if (const auto s = figure(ours, "page_switch_slowest"))
            slowest.push_back(*s);
        if (const auto d = figure(ours, "drop"))
            ourDrops.push_back(*d);
    }
    const std::optional<double> frame = 16000.0;
    const QString oneFrame = QStringLiteral("one frame");
    rows.push_back(pairedRow(QStringLiteral("first switch to the size page, fresh process"), firstToBareSwitch, us,
                             QStringLiteral("bare tab switch"), QStringLiteral("≤ 2x"), 2.0));
    rows.push_back({QStringLiteral("first switch to the size page, fresh process"), medianOf(firsts), frame, us, oneFrame,
                    QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back(pairedRow(QStringLiteral("first switch to the size page, fresh process"), firstToBareFirst, us,
                             QStringLiteral("bare first tab switch, fresh process"), QStringLiteral("–"), 0));
    rows.push_back({QStringLiteral("page switch, slowest page"), medianOf(slowest), frame, us, oneFrame,
                    QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back(pairedRow(QStringLiteral("page switch, all pages"), switches, us, QStringLiteral("bare tab switch"),
                             QStringLiteral("–"), 0));
    rows.push_back({QStringLiteral("first drop onto a comparison box, fresh process"), medianOf(ourFirstDrops), frame, us,
                    oneFrame, QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back(pairedRow(QStringLiteral("first drop onto a comparison box, fresh process"), firstDrops, us,
                             QStringLiteral("bare first picture drop, fresh process"), QStringLiteral("–"), 0));
    rows.push_back({QStringLiteral("later drop onto a comparison box"), medianOf(ourDrops), frame, us, oneFrame,
                    QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back(pairedRow(QStringLiteral("later drop onto a comparison box"), drops, us,
                             QStringLiteral("bare picture drop"), QStringLiteral("–"), 0));

    // The first visit to each other page, a fresh process each, from the
    // weight page (to the weight page from the travel page): fewer rounds, as
    // each process waits a few seconds before its switch.
    const int visitRounds = std::max(3, rounds / 3);
    for (int page : {0, 2, 3}) {
        Paired visits;
        std::vector<double> ourVisits;
        const QStringList visit{QStringLiteral("visit"), QString::number(page)};
        for (int round = 0; round < visitRounds; ++round) {
            const auto [ours, bare] = inTurn(
                round, [&] { return interaction(QStringList{QStringLiteral("bare")} + visit); },
                [&] { return interaction(QStringList{QStringLiteral("orbivox")} + visit); });
            visits.add(figure(ours, "first_visit"), figure(bare, "first_visit"));
            if (const auto v = figure(ours, "first_visit"))
                ourVisits.push_back(*v);
        }
        const QString name = QStringLiteral("first visit to the %1 page, fresh process").arg(QLatin1String(pageNames[page]));
        rows.push_back({name, medianOf(ourVisits), frame, us, oneFrame, QStringLiteral("≤ 1 frame"), 1.0});
        rows.push_back(pairedRow(name, visits, us, QStringLiteral("bare first tab switch, fresh process"),
                                 QStringLiteral("–"), 0));
    }
    if (!ourFirstDrops.empty()) {
        const auto [fastest, slowestDrop] = std::minmax_element(ourFirstDrops.begin(), ourFirstDrops.end());
        notes << QStringLiteral("First drop in %1 fresh processes, a different world in each: %2 to %3.")
                     .arg(ourFirstDrops.size())
                     .arg(shown(*fastest, us), shown(*slowestDrop, us));
    }
    if (!firsts.empty()) {
        const auto [fastest, slowestFirst] = std::minmax_element(firsts.begin(), firsts.end());
        notes << (firsts.size() == 1 ? QStringLiteral("First switch to the size page in one fresh process: %1.").arg(shown(*fastest, us))
                                     : QStringLiteral("First switch to the size page in %1 fresh processes: %2 to %3.")
                                           .arg(firsts.size())
                                           .arg(shown(*fastest, us), shown(*slowestFirst, us)));
    }

    // Work: the instructions of start-up and of a keystroke, each program run
    // once under callgrind, where valgrind is installed.
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        notes << QStringLiteral("valgrind is not installed: no instruction counts.");
    } else {
        const QString instructions = QStringLiteral("instructions");
        Agreement agreement;
        const QString xcb = QStringLiteral("xcb"), offscreen = QStringLiteral("offscreen");
        for (const auto& [platform, shownAs, target, limit] :
             {std::tuple{xcb, QStringLiteral("X11"), QStringLiteral("≤ 1.25x"), 1.25},
              std::tuple{offscreen, QStringLiteral("offscreen"), QStringLiteral("≤ 1.3x"), 1.3}}) {
            for (int page = 0; page < 4; ++page) {
                const auto ours = startUpInstructions(valgrind, program("bench_orbivox"), {}, page, platform, agreement);
                rows.push_back({QStringLiteral("start-up instructions, %1, %2 page saved").arg(shownAs, QLatin1String(pageNames[page])),
                                ours,
                                startUpInstructions(valgrind, program("bench_bare"), {QString::number(page)}, page, platform,
                                                    agreement),
                                instructions, QStringLiteral("bare program"), target, limit});
                if (page == 0)
                    rows.push_back({QStringLiteral("start-up instructions, %1, weight page saved").arg(shownAs), ours,
                                    startUpInstructions(valgrind, program("bench_bare"), contentArguments, 0, platform,
                                                        agreement),
                                    instructions, QStringLiteral("bare program, same content"), QStringLiteral("–"), 0});
            }
        }
        if (agreement.pairs > 0)
            notes << QStringLiteral("Two callgrind runs of each of the %1 start-ups counted agree within %2 % (the largest "
                                    "difference of a pair, against its mean); each start-up row shows the mean of the two.")
                         .arg(agreement.pairs)
                         .arg(agreement.largest * 100.0, 0, 'f', 2);
        const auto free = keystrokeInstructions(valgrind, QStringLiteral("orbivox"), QStringLiteral("free"));
        rows.push_back({QStringLiteral("keystroke instructions in the weight field"), free,
                        keystrokeInstructions(valgrind, QStringLiteral("bare"), QStringLiteral("free")), instructions,
                        QStringLiteral("bare program's line edit"), QStringLiteral("≤ 1.3x"), 1.3});
        rows.push_back({QStringLiteral("keystroke instructions, 1 MB held on the clipboard by xclip"),
                        keystrokeInstructions(valgrind, QStringLiteral("orbivox"), QStringLiteral("held")), free,
                        instructions, QStringLiteral("clipboard not held"), QStringLiteral("within 10 %"), 1.1, true});
        const auto firstSwitch = firstSwitchInstructions(valgrind, QStringLiteral("orbivox"));
        rows.push_back({QStringLiteral("first switch instructions, size page, fresh process"), firstSwitch,
                        bareSwitchInstructions(valgrind), instructions, QStringLiteral("bare tab switch"),
                        QStringLiteral("≤ 2x"), 2.0});
        rows.push_back({QStringLiteral("first switch instructions, size page, fresh process"), firstSwitch,
                        firstSwitchInstructions(valgrind, QStringLiteral("bare")), instructions,
                        QStringLiteral("bare first tab switch, fresh process"), QStringLiteral("–"), 0});
    }

    const std::optional<double> megabyte = 1024.0;
    const char* windows[][2] = {{"about", "about box"},        {"readme", "read-me window"},
                                {"credits", "image credits"},  {"weightmass", "weight and mass window"},
                                {"yearlength", "year lengths window"}, {"glossary", "glossary window"}};
    std::vector<std::pair<QString, QString>> toCycle{{QStringLiteral("bare"), QStringLiteral("dialog")}};
    for (const auto& w : windows)
        toCycle.emplace_back(QStringLiteral("orbivox"), QString::fromLatin1(w[0]));
    const Figures cycled = windowCycles(toCycle, 1000);
    for (const auto& w : windows) {
        const QString key = QString::fromLatin1(w[0]);
        rows.push_back({QStringLiteral("heap growth, 1,000 cycles of the %1").arg(QLatin1String(w[1])),
                        figure(cycled, QStringLiteral("growth_") + key), megabyte, QStringLiteral("KB"),
                        QStringLiteral("budget"), QStringLiteral("< 1 MB"), 1.0});
        rows.push_back({QStringLiteral("open and close the %1").arg(QLatin1String(w[1])),
                        figure(cycled, QStringLiteral("cycle_") + key), figure(cycled, "cycle_dialog"), us,
                        QStringLiteral("bare dialog"), QStringLiteral("–"), 0});
    }
    printRows(rows);
    for (const QString& note : notes)
        std::printf("\n%s\n", qPrintable(note));
    return 0;
}
