#include "conversions/TravelTables.h"

#include <QStringList>
#include <QtTest>

// The 17 traveller descriptions, joined by "@@@" into one text that the
// shared list is split from. The travel page shows paragraph i beside
// traveller i, and its label is sized for the lengths checked here.
class TestTravellerDescriptions : public QObject
{
    Q_OBJECT

private:
    static QStringList paragraphs()
    {
        QStringList all;
        for (const conv::Traveller& traveller : conv::travellers())
            all.append(traveller.description.toString());
        return all;
    }

private slots:
    void wholeText()
    {
        const QString text = paragraphs().join(QStringLiteral("@@@"));
        QCOMPARE(text.size(), 2449);
        QCOMPARE(text.split(QStringLiteral("@@@")).size(), 17);
        // The paragraphs are plain ASCII on one line each; commas are allowed
        // (the list is split at "@@@" only).
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(!text.contains(QLatin1Char('\n')));
        for (const QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(QString(c)));
    }

    void paragraph_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        // A figure or phrase the paragraph must hold, so that a paragraph
        // that slipped to another traveller's place is caught.
        QTest::addColumn<QString>("mentions");

        QTest::newRow("human") << 0 << 49 << "5 km";
        QTest::newRow("cheetah") << 1 << 111 << "110";
        QTest::newRow("automobile") << 2 << 70 << "100 km";
        QTest::newRow("swift") << 3 << 95 << "170";
        QTest::newRow("peregrine falcon") << 4 << 100 << "320";
        QTest::newRow("propeller airplane") << 5 << 114 << "400";
        QTest::newRow("large jet") << 6 << 64 << "1000";
        QTest::newRow("supersonic passenger jet") << 7 << 108 << "2400";
        QTest::newRow("SR-71") << 8 << 129 << "SR-71";
        QTest::newRow("space shuttle") << 9 << 91 << "24000";
        QTest::newRow("Apollo spacecraft") << 10 << 380 << "39,800";
        QTest::newRow("New Horizons") << 11 << 149 << "58500";
        QTest::newRow("Voyager 1") << 12 << 145 << "61000";
        QTest::newRow("Helios 2") << 13 << 233 << "252700";
        QTest::newRow("0.01x speed of light") << 14 << 76 << "hundredth of the speed of light";
        QTest::newRow("speed of light") << 15 << 259 << "speed of light (c)";
        QTest::newRow("100x speed of light") << 16 << 228 << "hundred times the speed of light";
    }

    void paragraph()
    {
        QFETCH(int, index);
        QFETCH(int, length);
        QFETCH(QString, mentions);

        const QString text = paragraphs().value(index);
        QCOMPARE(text.size(), length);
        QVERIFY2(text.contains(mentions), qPrintable(text));
        QCOMPARE(text.trimmed(), text);
    }
};

QTEST_APPLESS_MAIN(TestTravellerDescriptions)
#include "tst_traveller_descriptions.moc"
