#include "infowindows/InfoTexts.h"

#include "orbivox_config.h"

#include <QStringList>
#include <QUrl>

namespace infotexts {

QString detail::withCarriageReturns(const char *utf8Text)
{
    QString text = QString::fromUtf8(utf8Text);
    // A checkout with Windows line ends must not double the breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

QString aboutText()
{
    const QString contactPage = QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html");
    // The translations are credited with a mail address at the maker's own domain.
    const QString translationsMail = QStringLiteral("translations@") + QUrl(QStringLiteral(ORBIVOX_SITE_ADDRESS)).host();
    // The first two lines stay empty: the product name label covers them.
    const QStringList lines = {
        QString(),
        QString(),
        QStringLiteral("version " ORBIVOX_VERSION),
        QString(),
        QStringLiteral("Programming: the Orbivox team"),
        QStringLiteral("French and Catalan world names: the Orbivox team, ") + translationsMail,
        QString(),
        QStringLiteral("If you like this program, please send us a note and let us know!"),
        contactPage,
        QString(),
        QStringLiteral("Please check out all our products at"),
        QStringLiteral(ORBIVOX_SITE_ADDRESS),
    };
    return lines.join(QLatin1Char('\r'));
}

QString imageNoticeText()
{
    const QStringList lines = {
        QStringLiteral("The use of NASA images does not imply NASA endorsement of this product, "
                       "nor does it imply any relationship between NASA and Tamsora."),
        QStringLiteral(ORBIVOX_NASA_GUIDELINES_ADDRESS),
    };
    return lines.join(QLatin1Char('\r'));
}

} // namespace infotexts
