// A test fixture for the application core: the application object with the
// menu bar and its handlers, message boxes answered at once and recorded, a
// private preferences folder, and windows that stay open when the last closes.
#pragma once

#include "app/Menu.h"
#include "app/Variables.h"
#include "app/orbivox.h"
#include "orbivox_config.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Window.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class AppFixture {
public:
    explicit AppFixture(bool withMenuBar = true)
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(ORBIVOX_VERSION));
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        tk::setQuitOnLastWindowClosed(false);
        tk::setMessageResponder([this](const QString& text) { messages.append(text); });
        Variables::resetForTesting();
        app = std::make_unique<orbivox>();
        if (withMenuBar)
            app->setMenuBar(instance::Menu());
        app->registerAsApplication();
        // Windows run their open steps at once, as after start-up.
        app->markOpened();
    }
    ~AppFixture()
    {
        closeAllWindows();
        tk::setMessageResponder({});
        app.reset();
    }

    static void closeAllWindows()
    {
        while (tk::WindowCount() > 0)
            tk::WindowAt(0)->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString preferencesPath() const { return configDir.filePath(orbivox::preferencesFileName()); }

    QTemporaryDir configDir;
    QStringList messages;
    std::unique_ptr<orbivox> app;
};
