// Renders the four pages of the main window offscreen, after its open step,
// into page-weight.png, page-size.png, page-year.png and page-travel.png,
// the about box and the image credits into about.png and credits.png, and the
// weight page under a dark desktop scheme into page-weight-dark.png.
// Usage: orbivox_screenshots [output folder] [pictures folder]
#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "support/DesktopSchemes.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <array>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString outFolder = args.size() > 1 ? args.at(1) : QStringLiteral(ORBIVOX_DOCS_DIR);
    const QString pictureFolder = args.size() > 2 ? args.at(2) : QStringLiteral(ORBIVOX_PICTURES_DIR);

    platform::system::setResourcesFolderOverride(pictureFolder);
    AppFixture fixture; // a private preferences folder; nothing of the user's is touched
    bindMenuHandlers();
    fixture.app->loadArrays();

    MainWindow* w = instance::MainWindow();
    w->runOpenStep();
    w->EditField1()->setText(QStringLiteral("70"));
    w->inputYearsField()->setText(QStringLiteral("30"));

    const std::array<const char*, 4> files{"page-weight.png", "page-size.png", "page-year.png", "page-travel.png"};
    QDir().mkpath(outFolder);
    QTextStream out(stdout);
    int failures = 0;
    for (int page = 0; page < int(files.size()); ++page) {
        w->MainTabs()->setValue(page);
        QCoreApplication::processEvents();
        const QString path = QDir(outFolder).filePath(QString::fromLatin1(files[size_t(page)]));
        if (w->grab().save(path, "PNG")) {
            out << path << '\n';
        } else {
            out << "could not write " << path << '\n';
            ++failures;
        }
    }
    // The about box and the image credits.
    const std::array<std::pair<tk::Window*, const char*>, 2> windows{{
        {instance::AboutDialog(), "about.png"},
        {instance::CreditsWindow(), "credits.png"},
    }};
    for (const auto& [window, file] : windows) {
        window->Show();
        QCoreApplication::processEvents();
        const QString path = QDir(outFolder).filePath(QString::fromLatin1(file));
        if (window->grab().save(path, "PNG")) {
            out << path << '\n';
        } else {
            out << "could not write " << path << '\n';
            ++failures;
        }
    }
    // The weight page under a dark desktop scheme: the menu bar follows the
    // desktop, the window keeps its design.
    QApplication::setPalette(darkDesktopPalette());
    w->MainTabs()->setValue(0);
    w->Show();
    QCoreApplication::processEvents();
    const QString dark = QDir(outFolder).filePath(QStringLiteral("page-weight-dark.png"));
    if (w->grab().save(dark, "PNG")) {
        out << dark << '\n';
    } else {
        out << "could not write " << dark << '\n';
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
