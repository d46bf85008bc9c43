#include "infowindows/InfoTexts.h"

#include "orbivox_config.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace {

using TextFunction = std::function<QString()>;

// Lines as a reader counts them: the text is split at each carriage return,
// and a line break at the very end closes the last line instead of opening an
// empty one. Empty lines inside the text count.
QStringList readerLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\r')))
        lines.removeLast();
    return lines;
}

const QString kContactPage = QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html");

// The read-me's twelve section headings, in order.
const QStringList kReadMeHeadings = {
    QStringLiteral("System Requirements"),
    QStringLiteral("Freeware"),
    QStringLiteral("Setup"),
    QStringLiteral("Instructions"),
    QStringLiteral("Random Comments On The Moon Selections and Dwarf Planets"),
    QStringLiteral("Other Tamsora Products"),
    QStringLiteral("Bug Reporting"),
    QStringLiteral("Known Issues"),
    QStringLiteral("Version History"),
    QStringLiteral("Copyright, Disclaimers, and Distribution"),
    QStringLiteral("Software License Agreement"),
    QStringLiteral("Contacting Tamsora"),
};

// The picture source table beside the pictures: a heading line, then one
// tab-separated row per picture file with the name that the image credits
// give it (empty for a picture they do not list) and its source.
const QString kResourcesDir = QStringLiteral(ORBIVOX_TEST_RESOURCES_DIR "/");

struct PictureSource {
    QString file;
    QString creditedAs;
    QString source;
};

QList<PictureSource> pictureSources()
{
    QFile table(kResourcesDir + QStringLiteral("picture_sources.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.takeFirst() != QStringLiteral("file\tcredited as\tsource"))
        return {};
    QList<PictureSource> rows;
    for (const QString &line : std::as_const(lines)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 3)
            return {};
        rows.append({cells.at(0), cells.at(1), cells.at(2)});
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(TextFunction)

class TestInfoTexts : public QObject
{
    Q_OBJECT

private slots:
    // --- every text -------------------------------------------------------

    void shape_data()
    {
        QTest::addColumn<TextFunction>("text");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("endsWithBreak");
        // Lengths in characters; the glossary's is exact, the others approximate.
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("maxLength");

        QTest::newRow("about") << TextFunction(infotexts::aboutText) << 12 << false << 260 << 400;
        QTest::newRow("image notice") << TextFunction(infotexts::imageNoticeText) << 2 << false << 130 << 250;
        QTest::newRow("year lengths") << TextFunction(infotexts::yearLengthText) << 22 << false << 2650 << 3250;
        QTest::newRow("weight and mass") << TextFunction(infotexts::weightMassText) << 32 << false << 3150 << 3850;
        QTest::newRow("glossary") << TextFunction(infotexts::glossaryText) << 13 << false << 1440 << 1440;
        QTest::newRow("credits") << TextFunction(infotexts::creditsText) << 43 << true << 1600 << 2000;
        QTest::newRow("read-me") << TextFunction(infotexts::readMeText) << 208 << true << 13500 << 16500;
    }

    void shape()
    {
        QFETCH(TextFunction, text);
        QFETCH(int, lineCount);
        QFETCH(bool, endsWithBreak);
        QFETCH(int, minLength);
        QFETCH(int, maxLength);

        const QString value = text();
        QCOMPARE(readerLines(value).size(), lineCount);
        QCOMPARE(value.endsWith(QLatin1Char('\r')), endsWithBreak);
        QVERIFY2(value.size() >= minLength && value.size() <= maxLength,
                 qPrintable(QString::number(value.size())));
        // Carriage returns are the only line ends.
        QVERIFY(!value.contains(QLatin1Char('\n')));
        // The sources are UTF-8 ("™", "©", "…"); a bad decoding leaves replacement marks.
        QVERIFY(!value.contains(QChar(QChar::ReplacementCharacter)));
        // No line ends in a stray blank.
        for (const QString &line : readerLines(value))
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
    }

    // --- the about box ----------------------------------------------------

    void aboutLine_data()
    {
        QTest::addColumn<int>("number"); // counted from 1
        QTest::addColumn<QString>("expected");

        QTest::newRow("1 empty") << 1 << QString();
        QTest::newRow("2 empty") << 2 << QString();
        QTest::newRow("3 version") << 3 << QStringLiteral("version 2.0.2");
        QTest::newRow("4 empty") << 4 << QString();
        QTest::newRow("5 programming") << 5 << QStringLiteral("Programming: the Orbivox team");
        // The translation credit carries a mail address at the maker's domain.
        QTest::newRow("6 names") << 6
                                 << QStringLiteral("French and Catalan world names: the Orbivox team, translations@")
                                        + QUrl(QStringLiteral(ORBIVOX_SITE_ADDRESS)).host();
        QTest::newRow("7 empty") << 7 << QString();
        QTest::newRow("8 note") << 8 << QStringLiteral("If you like this program, please send us a note and let us know!");
        QTest::newRow("9 contact") << 9 << kContactPage;
        QTest::newRow("10 empty") << 10 << QString();
        QTest::newRow("11 products") << 11 << QStringLiteral("Please check out all our products at");
        QTest::newRow("12 home") << 12 << QStringLiteral(ORBIVOX_SITE_ADDRESS);
    }

    void aboutLine()
    {
        QFETCH(int, number);
        QFETCH(QString, expected);
        const QStringList lines = infotexts::aboutText().split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.at(number - 1), expected);
    }

    void imageNotice()
    {
        const QStringList lines = infotexts::imageNoticeText().split(QLatin1Char('\r'));
        QCOMPARE(lines, QStringList({
                            QStringLiteral("The use of NASA images does not imply NASA endorsement of this "
                                           "product, nor does it imply any relationship between NASA and Tamsora."),
                            QStringLiteral(ORBIVOX_NASA_GUIDELINES_ADDRESS),
                        }));
    }

    // --- image credits ----------------------------------------------------

    void creditsIntroduction()
    {
        const QStringList lines = readerLines(infotexts::creditsText());
        QCOMPARE(lines.size(), 43);
        // Three paragraphs, each followed by one empty line.
        for (int i : {0, 2, 4})
            QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QString::number(i)));
        for (int i : {1, 3, 5})
            QVERIFY2(lines.at(i).isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(lines.at(0).contains(QStringLiteral(
            "The use of NASA images does not imply NASA endorsement of this product, "
            "nor does it imply any relationship between NASA and Tamsora.")));
        QCOMPARE(lines.at(4), QStringLiteral("Original sources are listed below:"));
    }

    void creditsEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("picture");
        // Empty: any source; otherwise the exact source the build's picture has.
        QTest::addColumn<QString>("source");

        const QString conceptual = QStringLiteral("conceptual");
        const QString observed = QStringLiteral("published observations");
        const struct {
            const char *picture;
            QString source;
        } rows[] = {
            {"Sun", observed},
            {"Mercury", {}},
            {"Venus", {}},
            {"Earth", QStringLiteral("NASA Visible Earth map")},
            {"Moon", QStringLiteral("Clementine mission map (NASA/DoD)")},
            {"Mars", QStringLiteral("Courtesy NASA/JPL-Caltech")},
            {"Ceres", {}},
            {"Jupiter", observed},
            {"Io", {}},
            {"Europa", {}},
            {"Ganymede", {}},
            {"Callisto", {}},
            {"Saturn", {}},
            {"Mimas", {}},
            {"Enceladus", {}},
            {"Tethys", {}},
            {"Dione", {}},
            {"Rhea", {}},
            {"Titan", {}},
            {"Iapetus", {}},
            {"Uranus", {}},
            {"Miranda", {}},
            {"Ariel", {}},
            {"Umbriel", {}},
            {"Titania", {}},
            {"Oberon", {}},
            {"Neptune", {}},
            {"Triton", {}},
            {"Pluto Globe", {}},
            {"Pluto+Charon", observed},
            {"Pluto System", {}},
            {"Haumea Globe", conceptual},
            {"Haumea System", conceptual},
            {"Makemake Globe", conceptual},
            {"Makemake System", conceptual},
            {"Eris Globe", conceptual},
            {"Eris System", conceptual},
        };
        int row = 0;
        for (const auto &entry : rows) {
            QTest::newRow(entry.picture) << row << QString::fromLatin1(entry.picture) << entry.source;
            ++row;
        }
    }

    void creditsEntry()
    {
        QFETCH(int, row);
        QFETCH(QString, picture);
        QFETCH(QString, source);

        const QStringList lines = readerLines(infotexts::creditsText());
        QCOMPARE(lines.size(), 43);
        const QString line = lines.at(6 + row);
        const QString prefix = picture + QStringLiteral(": ");
        QVERIFY2(line.startsWith(prefix), qPrintable(line));
        QVERIFY(line.size() > prefix.size());
        if (!source.isEmpty())
            QCOMPARE(line.mid(prefix.size()), source);
    }

    // The credits list is the picture source table's list: the rows with a
    // credited name, in the table's order, each with the table's source.
    void creditsFollowThePictureSources()
    {
        const QList<PictureSource> sources = pictureSources();
        QCOMPARE(sources.size(), 40);
        QStringList expected;
        for (const PictureSource &row : sources) {
            QVERIFY2(QFileInfo::exists(kResourcesDir + row.file), qPrintable(row.file));
            QVERIFY2(!row.source.isEmpty(), qPrintable(row.file));
            if (!row.creditedAs.isEmpty())
                expected << row.creditedAs + QStringLiteral(": ") + row.source;
        }
        QCOMPARE(readerLines(infotexts::creditsText()).mid(6), expected);
    }

    // The worlds whose pictures the table calls conceptual are the ones that
    // the credits and the read-me call so, and no others.
    void conceptualPicturesAgree_data()
    {
        QTest::addColumn<TextFunction>("text");
        QTest::newRow("credits") << TextFunction(infotexts::creditsText);
        QTest::newRow("read-me") << TextFunction(infotexts::readMeText);
    }

    void conceptualPicturesAgree()
    {
        QFETCH(TextFunction, text);
        // The prose only: the credits list below its lead-in names sources, not reasons.
        const QString prose = text().section(QStringLiteral("Original sources are listed below:"), 0, 0);
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](?=\\s|$)|\\r"));
        const QStringList sentences = prose.split(sentenceEnd);
        const QStringList conceptualSentences = sentences.filter(QStringLiteral("conceptual"));
        QCOMPARE(conceptualSentences.size(), 1);
        const QString sentence = conceptualSentences.first();

        QSet<QString> conceptual;
        QSet<QString> others;
        for (const PictureSource &row : pictureSources()) {
            if (row.creditedAs.isEmpty())
                continue;
            // "Haumea System" and "Pluto+Charon" belong to Haumea and Pluto.
            const QString world = row.creditedAs.section(QRegularExpression(QStringLiteral("[ +]")), 0, 0);
            (row.source == QLatin1String("conceptual") ? conceptual : others).insert(world);
        }
        QVERIFY(!conceptual.isEmpty());
        for (const QString &world : std::as_const(conceptual)) {
            QVERIFY2(sentence.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(world))),
                     qPrintable(world));
            others.remove(world);
        }
        for (const QString &world : std::as_const(others))
            QVERIFY2(!sentence.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(world))),
                     qPrintable(world));
    }

    // --- the explanation windows ------------------------------------------

    void yearLengths()
    {
        const QStringList lines = readerLines(infotexts::yearLengthText());
        QCOMPARE(lines.size(), 22);
        // First part: six paragraphs on lines 1, 3, ... 11, an empty line between.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(lines.at(i).isEmpty(), i % 2 == 1);
        QCOMPARE(lines.at(2), QStringLiteral("Or is it so simple?"));
        QVERIFY(lines.at(0).contains(QLatin1Char('*')));
        QVERIFY(lines.at(10).startsWith(QStringLiteral("* ")));
        QVERIFY(lines.at(8).contains(QStringLiteral("\"Year Conversions\"")));
        // Four empty lines, the heading, one empty line.
        for (int i = 11; i <= 14; ++i)
            QVERIFY(lines.at(i).isEmpty());
        QCOMPARE(lines.at(15), QStringLiteral("Months and Moons, and Days and Other units of time:"));
        QVERIFY(lines.at(16).isEmpty());
        // Second part: three paragraphs, the last the "**" note.
        for (int i = 17; i <= 21; ++i)
            QCOMPARE(lines.at(i).isEmpty(), i % 2 == 0);
        QVERIFY(lines.at(17).contains(QStringLiteral("**")));
        QVERIFY(lines.at(19).contains(QStringLiteral("243")));
        QVERIFY(lines.at(21).startsWith(QStringLiteral("** ")));
    }

    void weightAndMass()
    {
        const QStringList lines = readerLines(infotexts::weightMassText());
        QCOMPARE(lines.size(), 32);

        const int consider = static_cast<int>(lines.indexOf(QStringLiteral("Consider two types of scales:")));
        QVERIFY(consider > 0);
        // The first kind follows the lead-in directly; the second kind is a
        // paragraph of its own after one empty line.
        QVERIFY(lines.at(consider + 1).startsWith(QStringLiteral("(1) ")));
        QVERIFY(lines.at(consider + 2).isEmpty());
        QVERIFY(lines.at(consider + 3).startsWith(QStringLiteral("(2) ")));

        // Apart from that pair, paragraphs alternate with single empty lines.
        QStringList paragraphs;
        for (int i = 0; i < lines.size(); ++i) {
            if (i == consider + 1)
                continue;
            const bool expectEmpty = (i <= consider) ? (i % 2 == 1) : (i % 2 == 0);
            QCOMPARE(lines.at(i).isEmpty(), expectEmpty);
            if (!expectEmpty)
                paragraphs << lines.at(i);
        }
        QCOMPARE(paragraphs.size(), 16);

        // The closing question, its answer alone, then a one-line send-off.
        QVERIFY(paragraphs.at(13).contains(QStringLiteral("34 stones")));
        QVERIFY(paragraphs.at(13).contains(QStringLiteral("Europa")));
        QCOMPARE(paragraphs.at(14), QStringLiteral("(937 troy ounces)"));
        QVERIFY(!paragraphs.at(15).isEmpty());
        // The answer agrees with the program's factors: stones to kilograms,
        // Europa's gravity, kilograms per troy ounce.
        QCOMPARE(qRound(34 * 6.35029318 * 0.135 / 0.0311034768), 937);
    }

    void glossary()
    {
        const QStringList lines = readerLines(infotexts::glossaryText());
        QCOMPARE(lines.size(), 13);
        const QStringList leads = {
            QStringLiteral("Radius: "),     QStringLiteral("Density: "),
            QStringLiteral("Albedo: "),     QStringLiteral("Revolution: "),
            QStringLiteral("Rotation: "),   QStringLiteral("Semi-major Axis: "),
            QStringLiteral("Atmosphere: "),
        };
        for (int i = 0; i < leads.size(); ++i) {
            QVERIFY2(lines.at(2 * i).startsWith(leads.at(i)), qPrintable(lines.at(2 * i)));
            if (i > 0)
                QVERIFY(lines.at(2 * i - 1).isEmpty());
        }
        QVERIFY(lines.at(10).contains(QStringLiteral("150 million kilometers")));
        QVERIFY(lines.at(12).contains(QStringLiteral("exobase")));
    }

    // --- the read-me ------------------------------------------------------

    void readMeTitleBlock()
    {
        const QStringList lines = readerLines(infotexts::readMeText());
        QCOMPARE(lines.at(0), QStringLiteral("Tamsora's"));
        QCOMPARE(lines.at(1), QStringLiteral("Orbivox\u2122 2.0.2"));
        QCOMPARE(lines.at(2), QStringLiteral("for Linux"));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Copyright")));
        QVERIFY(lines.at(3).contains(QStringLiteral("Tamsora")));
        QVERIFY(lines.at(4).isEmpty());
        // A two-line epigraph, the second line indented by two blanks.
        QVERIFY(!lines.at(5).isEmpty() && !lines.at(5).startsWith(QLatin1Char(' ')));
        QVERIFY(lines.at(6).startsWith(QStringLiteral("  ")) && lines.at(6).at(2) != QLatin1Char(' '));
        QVERIFY(lines.at(7).isEmpty());
        // The attribution, far to the right.
        static const QRegularExpression attribution(QStringLiteral("^ {30,}\\S.*the Orbivox team, \\d{4}$"));
        QVERIFY2(attribution.match(lines.at(8)).hasMatch(), qPrintable(lines.at(8)));
    }

    void readMeSection_data()
    {
        QTest::addColumn<int>("number"); // from 1
        QTest::addColumn<QString>("heading");
        // The first line of the section's body, when it is fixed.
        QTest::addColumn<QString>("firstLine");

        int number = 1;
        for (const QString &heading : kReadMeHeadings) {
            const QString firstLine = heading == QStringLiteral("Known Issues")
                ? QStringLiteral("None at this time.")
                : QString();
            QTest::newRow(qPrintable(heading)) << number << heading << firstLine;
            ++number;
        }
    }

    void readMeSection()
    {
        QFETCH(int, number);
        QFETCH(QString, heading);
        QFETCH(QString, firstLine);

        const QStringList lines = readerLines(infotexts::readMeText());
        QCOMPARE(lines.count(heading), 1);
        const int at = static_cast<int>(lines.indexOf(heading));
        // Headings stand in order: after the previous one and before the next.
        if (number > 1)
            QVERIFY(lines.indexOf(kReadMeHeadings.at(number - 2)) < at);
        if (number < kReadMeHeadings.size())
            QVERIFY(lines.indexOf(kReadMeHeadings.at(number)) > at);
        // One to three empty lines before, exactly one after.
        int emptyBefore = 0;
        while (at - emptyBefore - 1 >= 0 && lines.at(at - emptyBefore - 1).isEmpty())
            ++emptyBefore;
        QVERIFY2(emptyBefore >= 1 && emptyBefore <= 3, qPrintable(QString::number(emptyBefore)));
        QVERIFY(lines.at(at + 1).isEmpty());
        QVERIFY(!lines.at(at + 2).isEmpty());
        if (!firstLine.isEmpty())
            QCOMPARE(lines.at(at + 2), firstLine);
    }

    void readMeVersionHistory()
    {
        const QStringList lines = readerLines(infotexts::readMeText());
        const int start = static_cast<int>(lines.indexOf(QStringLiteral("Version History")));
        const int end = static_cast<int>(lines.indexOf(QStringLiteral("Copyright, Disclaimers, and Distribution")));
        QVERIFY(start > 0 && end > start);

        static const QRegularExpression versionLine(QStringLiteral(
            "^(\\d+(?:\\.\\d+)+) - (January|February|March|April|May|June|July|August|September|"
            "October|November|December) (\\d{4})$"));
        QStringList versions;
        QList<int> at;
        for (int i = start + 2; i < end; ++i) {
            const QRegularExpressionMatch match = versionLine.match(lines.at(i));
            if (match.hasMatch()) {
                versions << match.captured(1);
                at << i;
            }
        }
        QVERIFY(versions.size() >= 3);
        QCOMPARE(versions.first(), QStringLiteral("2.0.2"));
        QCOMPARE(versions.last(), QStringLiteral("1.0"));
        // A note comes first, before the newest version.
        QVERIFY(!lines.at(start + 2).isEmpty() && at.first() > start + 2);

        for (int k = 0; k < at.size(); ++k) {
            // Change lines follow the version line directly; one empty line
            // separates two versions.
            int j = at.at(k) + 1;
            QVERIFY2(lines.at(j).startsWith(QStringLiteral("- ")), qPrintable(lines.at(at.at(k))));
            while (lines.at(j).startsWith(QStringLiteral("- ")))
                ++j;
            if (k + 1 < at.size()) {
                QCOMPARE(j + 1, at.at(k + 1));
                QVERIFY(lines.at(j).isEmpty());
                // Newest first.
                QVERIFY2(QVersionNumber::fromString(versions.at(k)) > QVersionNumber::fromString(versions.at(k + 1)),
                         qPrintable(versions.at(k + 1)));
            } else {
                for (; j < end; ++j)
                    QVERIFY(lines.at(j).isEmpty());
            }
        }
    }

    void readMeFixedLines()
    {
        const QStringList lines = readerLines(infotexts::readMeText());
        const int copyright = static_cast<int>(lines.indexOf(QStringLiteral("Copyright, Disclaimers, and Distribution")));
        const int license = static_cast<int>(lines.indexOf(QStringLiteral("Software License Agreement")));
        const int commercial = static_cast<int>(lines.indexOf(QStringLiteral("*Commercial Redistribution*")));
        QVERIFY(copyright < commercial && commercial < license);

        // The NASA notice and its guidelines address belong to the copyright section.
        const QString section = lines.mid(copyright, license - copyright).join(QLatin1Char('\r'));
        QVERIFY(section.contains(QStringLiteral(
            "The use of NASA images does not imply NASA endorsement of this product, "
            "nor does it imply any relationship between NASA and Tamsora.")));
        QVERIFY(section.contains(QStringLiteral(ORBIVOX_NASA_GUIDELINES_ADDRESS)));

        // The text ends with the address of the contact page.
        QCOMPARE(lines.last(), kContactPage);
    }
};

QTEST_APPLESS_MAIN(TestInfoTexts)
#include "tst_infotexts.moc"
