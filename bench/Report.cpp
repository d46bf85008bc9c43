// Runs every benchmark once and prints each figure as a ratio against its
// baseline from the same run. Expects an X display (the README's command runs
// it under Xvfb) and the benchmark programs beside it.
//   orbivox_bench [rounds]
#include "app/orbivox.h"
#include "orbivox_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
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

// Milliseconds from starting a program to its painted, idle first window, as
// its start-up probe reports; nothing when the run failed.
std::optional<double> startUp(const QString& path, const QStringList& arguments, int savedPage)
{
    QTemporaryDir config;
    QTemporaryDir runtime;
    QFile prefs(config.filePath(orbivox::preferencesFileName()));
    if (!prefs.open(QIODevice::WriteOnly))
        return std::nullopt;
    prefs.write(QByteArray("prefLastUsedTab=") + QByteArray::number(savedPage)
                + "\rprefLaunchCount=4\rprefLastVersion=" ORBIVOX_VERSION "\r");
    prefs.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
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

// The figures a finished run of the interaction benchmark printed, added to figures.
void readFigures(QProcess& p, QHash<QString, double>& figures)
{
    if (!p.waitForFinished(600000))
        return;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
}

// The figures of one run of the interaction benchmark's timings.
QHash<QString, double> interaction(const QString& subject)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program("bench_interaction"), {subject, QStringLiteral("0")});
    QHash<QString, double> figures;
    readFigures(p, figures);
    return figures;
}

// The open/close cycles of every window, Orbivox's and the bare dialog, all
// at once, each window in a process of its own: the heap each grows by does
// not depend on the load, and the times of a cycle are only shown, measured
// under the same load for Orbivox's windows and the bare dialog.
QHash<QString, double> windowCycles(const std::vector<std::pair<QString, QString>>& windows, int cycles)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const auto& [subject, window] : windows) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program("bench_interaction"), {subject, QString::number(cycles), window});
        runs.push_back(std::move(p));
    }
    QHash<QString, double> figures;
    for (auto& p : runs)
        readFigures(*p, figures);
    return figures;
}

// The median of one figure over several runs; nothing when no run had it.
std::optional<double> figure(const std::vector<QHash<QString, double>>& runs, const QString& name)
{
    std::vector<double> values;
    for (const auto& run : runs)
        if (run.contains(name))
            values.push_back(run.value(name));
    if (values.empty())
        return std::nullopt;
    return median(values);
}

// The least of one figure over several runs, for the figures that are already
// the best of many batches.
std::optional<double> least(const std::vector<QHash<QString, double>>& runs, const QString& name)
{
    std::optional<double> best;
    for (const auto& run : runs)
        if (run.contains(name) && (!best || run.value(name) < *best))
            best = run.value(name);
    return best;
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    std::vector<Row> rows;

    // Start-up: the two programs in turn, the order swapped every round, after
    // one run of each that warms the caches.
    const char* pageNames[] = {"weight", "size", "year", "travel"};
    for (int page = 0; page < 4; ++page) {
        const QStringList bareArguments{QString::number(page)};
        startUp(program("bench_bare"), bareArguments, page);
        startUp(program("bench_orbivox"), {}, page);
        std::vector<double> bare, ours, ratios;
        for (int round = 0; round < rounds; ++round) {
            std::optional<double> b, o;
            if (round % 2 == 0) {
                b = startUp(program("bench_bare"), bareArguments, page);
                o = startUp(program("bench_orbivox"), {}, page);
            } else {
                o = startUp(program("bench_orbivox"), {}, page);
                b = startUp(program("bench_bare"), bareArguments, page);
            }
            if (b && o) {
                bare.push_back(*b);
                ours.push_back(*o);
                ratios.push_back(*o / *b);
            }
        }
        // The ratio shown is the median of the rounds' ratios.
        Row row{QStringLiteral("start-up, %1 page saved").arg(QLatin1String(pageNames[page])),
                ours.empty() ? std::nullopt : std::optional<double>(median(ours)),
                bare.empty() ? std::nullopt : std::optional<double>(median(bare)),
                QStringLiteral("ms"), QStringLiteral("bare program"), QStringLiteral("≤ 1.2x"), 1.2};
        row.ratio = ratios.empty() ? std::nullopt : std::optional<double>(median(ratios));
        rows.push_back(row);
    }

    // Interactions: one run of each subject, each figure already the median
    // or the best of many within its run.
    const std::vector<QHash<QString, double>> bare{interaction(QStringLiteral("bare"))};
    const std::vector<QHash<QString, double>> ours{interaction(QStringLiteral("orbivox"))};
    auto ourFigure = [&](const char* name) { return figure(ours, QString::fromLatin1(name)); };
    auto bareFigure = [&](const char* name) { return figure(bare, QString::fromLatin1(name)); };
    const QString us = QStringLiteral("µs");
    const std::optional<double> frame = 16000.0;

    // Keystrokes: the ratios are those of batches that ran close together.
    const auto ourKeystroke = least(ours, QStringLiteral("keystroke"));
    Row keystrokeRow{QStringLiteral("keystroke in the weight field"), ourKeystroke,
                     least(ours, QStringLiteral("keystroke_bare_alongside")), us,
                     QStringLiteral("bare line edit"), QStringLiteral("≤ 1.3x"), 1.3};
    keystrokeRow.ratio = ourFigure("keystroke_to_bare");
    rows.push_back(keystrokeRow);
    Row clipboardRow{QStringLiteral("keystroke, 1 MB held on the clipboard by xclip"),
                     least(ours, QStringLiteral("keystroke_clipboard_1mb")), ourKeystroke, us,
                     QStringLiteral("same, clipboard not held"), QStringLiteral("within 10 %"), 1.1, true};
    clipboardRow.ratio = ourFigure("keystroke_clipboard_to_free");
    rows.push_back(clipboardRow);
    rows.push_back({QStringLiteral("first switch to the size page"), ourFigure("first_size_switch"), bareFigure("page_switch"), us,
                    QStringLiteral("bare tab switch"), QStringLiteral("≤ 5x"), 5.0});
    rows.push_back({QStringLiteral("first switch to the size page"), ourFigure("first_size_switch"), frame, us,
                    QStringLiteral("one frame"), QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back({QStringLiteral("page switch, slowest page"), ourFigure("page_switch_slowest"), frame, us,
                    QStringLiteral("one frame"), QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back({QStringLiteral("page switch, all pages"), ourFigure("page_switch"), bareFigure("page_switch"), us,
                    QStringLiteral("bare tab switch"), QStringLiteral("–"), 0});
    rows.push_back({QStringLiteral("drop onto a comparison box"), ourFigure("drop"), frame, us, QStringLiteral("one frame"),
                    QStringLiteral("≤ 1 frame"), 1.0});
    rows.push_back({QStringLiteral("drop onto a comparison box"), ourFigure("drop"), bareFigure("drop"), us,
                    QStringLiteral("bare picture drop"), QStringLiteral("–"), 0});

    const std::optional<double> megabyte = 1024.0;
    const char* windows[][2] = {{"about", "about box"},        {"readme", "read-me window"},
                                {"credits", "image credits"},  {"weightmass", "weight and mass window"},
                                {"yearlength", "year lengths window"}, {"glossary", "glossary window"}};
    std::vector<std::pair<QString, QString>> toCycle{{QStringLiteral("bare"), QStringLiteral("dialog")}};
    for (const auto& w : windows)
        toCycle.emplace_back(QStringLiteral("orbivox"), QString::fromLatin1(w[0]));
    const std::vector<QHash<QString, double>> cycled{windowCycles(toCycle, 1000)};
    for (const auto& w : windows) {
        const QString key = QString::fromLatin1(w[0]);
        rows.push_back({QStringLiteral("heap growth, 1,000 cycles of the %1").arg(QLatin1String(w[1])),
                        figure(cycled, QStringLiteral("growth_") + key), megabyte, QStringLiteral("KB"),
                        QStringLiteral("budget"), QStringLiteral("< 1 MB"), 1.0});
        rows.push_back({QStringLiteral("open and close the %1").arg(QLatin1String(w[1])),
                        figure(cycled, QStringLiteral("cycle_") + key), figure(cycled, QStringLiteral("cycle_dialog")), us,
                        QStringLiteral("bare dialog"), QStringLiteral("–"), 0});
    }
    printRows(rows);
    return 0;
}
