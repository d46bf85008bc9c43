#include "infowindows/BuildInformation.h"

#include "orbivox_config.h"

#include <QSysInfo>
#include <QStringList>
#include <QtGlobal>

namespace buildinfo {

namespace {

QString dotted(int major, int minor, int patch)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.')
        + QString::number(patch);
}

} // namespace

QString compilerName()
{
    // Clang also defines the GCC macros, so it is asked first.
#if defined(__clang__)
    return QStringLiteral("Clang ") + dotted(__clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC ") + dotted(__GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#elif defined(__VERSION__)
    return QStringLiteral(__VERSION__);
#else
    return QStringLiteral("unknown");
#endif
}

QString binaryKind()
{
#if defined(Q_OS_LINUX)
    const QString platform = QStringLiteral("Linux");
#elif defined(Q_OS_UNIX)
    const QString platform = QStringLiteral("Unix");
#else
    const QString platform = QStringLiteral("Other");
#endif
    return platform + QStringLiteral("/Qt ") + QStringLiteral(QT_VERSION_STR) + QLatin1Char('/')
        + QSysInfo::buildCpuArchitecture();
}

QString processorWord()
{
#if defined(Q_PROCESSOR_X86)
    return QStringLiteral("x86");
#else
    return QSysInfo::buildCpuArchitecture();
#endif
}

} // namespace buildinfo

QString buildInformationText()
{
    const QStringList lines{
        QStringLiteral("Orbivox™ " ORBIVOX_VERSION),
        QString(),
        QStringLiteral("Compiler: ") + buildinfo::compilerName(),
        QStringLiteral("Binary: ") + buildinfo::binaryKind(),
        QStringLiteral("Running: ") + buildinfo::processorWord(),
    };
    return lines.join(QLatin1Char('\r'));
}
