// Renders the program's 40 pictures, each at its design size and at twice that
// size ("name@2x.png" for screens of device pixel ratio 2), the size page's
// world icons made from the globes at both sizes, and a contact sheet.
//
//   orbivox_render_pictures --earth earth.jpg --moon clementine.jpg --mars mars.png
//       --out resources --sheet docs/contact_sheet.png [--only EarthGlobe.png ...]
//   orbivox_render_pictures --icons packaging/icons
//
// The output depends only on this source and the three surface maps: the same
// input always gives the same files.
#include "AppIcon.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "IconSheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <thread>

namespace {

constexpr int kSupersampling = 5;
// Every picture is written at these scales of its design size.
constexpr int kScales[] = {1, 2};
constexpr std::size_t kScaleCount = std::size(kScales);

void fail(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the pictures of Orbivox."));
    parser.addHelpOption();
    const QCommandLineOption earthOption(QStringLiteral("earth"), QStringLiteral("Surface map of the Earth."), QStringLiteral("file"));
    const QCommandLineOption moonOption(QStringLiteral("moon"), QStringLiteral("Surface map of the Moon."), QStringLiteral("file"));
    const QCommandLineOption marsOption(QStringLiteral("mars"), QStringLiteral("Surface map of Mars."), QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("folder"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Contact sheet to write."), QStringLiteral("file"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Render only this picture (repeatable)."), QStringLiteral("file name"));
    const QCommandLineOption iconsOption(QStringLiteral("icons"), QStringLiteral("Folder for the program's icons (needs no surface map)."), QStringLiteral("folder"));
    parser.addOptions({earthOption, moonOption, marsOption, outOption, sheetOption, onlyOption, iconsOption});
    parser.process(app);

    if (parser.isSet(iconsOption)) {
        const QString unwritten = render::writeAppIcons(parser.value(iconsOption));
        if (!unwritten.isEmpty())
            fail(QStringLiteral("cannot write %1").arg(unwritten));
        return unwritten.isEmpty() ? 0 : 1;
    }

    if (!parser.isSet(earthOption) || !parser.isSet(moonOption) || !parser.isSet(marsOption) || !parser.isSet(outOption)) {
        fail(QStringLiteral("--earth, --moon, --mars and --out are required (see resources/README.md)."));
        return 2;
    }

    render::SurfaceMaps maps;
    const struct {
        render::SurfaceMap *map;
        QString path;
        int width;
    } loads[] = {{&maps.earth, parser.value(earthOption), 1024},
                 {&maps.moon, parser.value(moonOption), 1350},
                 {&maps.mars, parser.value(marsOption), 1024}};
    for (const auto &l : loads) {
        if (!l.map->load(l.path, l.width)) {
            fail(QStringLiteral("cannot read the surface map %1").arg(l.path));
            return 1;
        }
    }

    const QDir outDir(parser.value(outOption));
    if (!outDir.exists()) {
        fail(QStringLiteral("no such folder: %1").arg(outDir.path()));
        return 1;
    }

    const auto &recipes = render::pictureRecipes();
    const QStringList only = parser.values(onlyOption);
    // job k draws recipe k / kScaleCount at scale kScales[k % kScaleCount]
    const std::size_t jobs = recipes.size() * kScaleCount;
    std::vector<QImage> images(jobs);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t k = next++; k < jobs; k = next++) {
            const render::PictureRecipe &r = recipes[k / kScaleCount];
            if (!only.isEmpty() && !only.contains(r.file))
                continue;
            render::Canvas canvas(r.width, r.height, kSupersampling, kScales[k % kScaleCount]);
            r.draw(canvas, maps);
            images[k] = canvas.toImage();
        }
    };
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (std::thread &t : pool)
        t.join();

    std::vector<std::pair<QString, QImage>> written;
    for (std::size_t k = 0; k < jobs; ++k) {
        if (images[k].isNull())
            continue;
        const QString &file = recipes[k / kScaleCount].file;
        const int scale = kScales[k % kScaleCount];
        const QString path = outDir.filePath(render::fileAtScale(file, scale));
        if (!images[k].save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
        if (scale == 1)
            written.emplace_back(file.chopped(4), images[k]);
    }

    // the icons are made from the globes in the folder, so that they always
    // match them, also after rendering only some pictures
    for (const int scale : kScales) {
        std::vector<QImage> globes;
        for (const QString &file : render::iconGlobeFiles()) {
            const QString path = outDir.filePath(render::fileAtScale(file, scale));
            globes.emplace_back(path);
            if (globes.back().isNull()) {
                fail(QStringLiteral("cannot read %1 for the icons").arg(path));
                return 1;
            }
        }
        const QString path = outDir.filePath(render::fileAtScale(render::iconSheetFile(), scale));
        if (!render::iconSheet(globes, scale).save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }
    if (parser.isSet(sheetOption) && !render::contactSheet(written).save(parser.value(sheetOption), "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(parser.value(sheetOption)));
        return 1;
    }
    return 0;
}
