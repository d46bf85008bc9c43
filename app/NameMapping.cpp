// Display names of worlds and weight units, in English, French or Catalan,
// to the English keys of the tables, and English world names back to the
// names the lists show.
#include "app/Variables.h"
#include "app/orbivox.h"

#include <QAnyStringView>
#include <QUtf8StringView>

#include <array>
#include <initializer_list>

namespace {

struct WorldForms {
    const char* key;
    const char* otherEnglish; // may be null
    const char* french;       // may be null
    const char* catalan;      // may be null
};

// The 35 English world names with their other forms.
constexpr std::array<WorldForms, 35> worldForms{{
    {"Sun", "the Sun", "le Soleil", nullptr},
    {"Mercury", nullptr, "Mercure", "Mercuri"},
    {"Venus", nullptr, "Vénus", nullptr},
    {"Earth", nullptr, "la Terre", "Terra"},
    {"Mars", nullptr, nullptr, "Mart"},
    {"Ceres", nullptr, nullptr, nullptr},
    {"Jupiter", nullptr, nullptr, "Júpiter"},
    {"Saturn", nullptr, "Saturne", nullptr},
    {"Uranus", nullptr, nullptr, "Urà"},
    {"Neptune", nullptr, nullptr, "Neptú"},
    {"Pluto", nullptr, "Pluton", "Plutó"},
    {"Haumea", nullptr, nullptr, nullptr},
    {"Makemake", nullptr, nullptr, nullptr},
    {"Eris", nullptr, nullptr, nullptr},
    {"Moon", "the Moon", "la Lune", "Lluna"},
    {"Io", nullptr, nullptr, "Ió"},
    {"Europa", nullptr, "Europe", nullptr},
    {"Ganymede", nullptr, "Ganymède", "Ganimedes"},
    {"Callisto", nullptr, nullptr, "Cal·listo"},
    {"Mimas", nullptr, nullptr, nullptr},
    {"Enceladus", nullptr, "Encelade", "Encelade"},
    {"Tethys", nullptr, "Téthys", nullptr},
    {"Dione", nullptr, "Dioné", nullptr},
    {"Rhea", nullptr, "Rhéa", "Rea"},
    {"Titan", nullptr, nullptr, "Tità"},
    {"Iapetus", nullptr, "Japet", "Jàpet"},
    {"Miranda", nullptr, nullptr, nullptr},
    {"Ariel", nullptr, nullptr, nullptr},
    {"Umbriel", nullptr, nullptr, nullptr},
    {"Titania", nullptr, nullptr, nullptr},
    {"Oberon", nullptr, "Obéron", nullptr},
    {"Triton", nullptr, nullptr, "Tritó"},
    {"Charon", nullptr, nullptr, "Caront"},
    {"Proxima Centauri", nullptr, nullptr, nullptr},
    {"Sirius", nullptr, nullptr, nullptr},
}};

struct UnitForms {
    const char* key;
    const char* french;  // may be null
    const char* catalan; // may be null
};

constexpr std::array<UnitForms, 10> unitForms{{
    {"kilograms (kg)", "kilogrammes (kg)", "quilograms (kg)"},
    {"grams (g)", "grammes (g)", nullptr},
    {"milligrams (mg)", "milligrammes (mg)", "mil·ligrams (mg)"},
    {"pounds (lbs)", "livres (lbs)", "lliures"},
    {"newtons", nullptr, nullptr},
    {"stones", "stones (UK)", "*stones"},
    {"slugs", nullptr, "*slugs"},
    {"troy ounces", "onces de Troyes", "*troy ounces"},
    {"metric tons", "tonnes métriques", "tones mètriques"},
    {"metric carats", "carats métriques", "*metric carats"},
}};

// Compared as they stand, without making a copy of the form on every call:
// every change of the weight page looks three names up.
bool matches(const QString& text, const char* form)
{
    return form && QAnyStringView::compare(text, QUtf8StringView(form), Qt::CaseInsensitive) == 0;
}

// The English key of the table entry that has `text` among its forms. The forms
// are tried in the order given, each over the whole table, so an English form
// wins over a French one and a French over a Catalan one. A key itself comes
// back as it was given, in its own case.
template <class Forms, size_t N>
QString englishKeyOf(const QString& text, const std::array<Forms, N>& table,
                     std::initializer_list<const char* Forms::*> formsInOrder)
{
    for (const char* Forms::*form : formsInOrder)
        for (const Forms& entry : table)
            if (matches(text, entry.*form))
                return form == &Forms::key ? text : QString::fromUtf8(entry.key);
    return {};
}

} // namespace

QString orbivox::getEnglishName(const QString& name) const
{
    return englishKeyOf(name, worldForms, {&WorldForms::key, &WorldForms::otherEnglish, &WorldForms::french, &WorldForms::catalan});
}

QString orbivox::getLocalName(const QString& englishName) const
{
    for (int i = 0; i <= Variables::planetListUbound; ++i)
        if (matches(englishName, worldForms[size_t(i)].key))
            return planetList.value(i);
    for (int i = 1; i <= Variables::moonListUbound; ++i)
        if (matches(englishName, worldForms[size_t(Variables::planetListUbound + i)].key))
            return moonList.value(i);
    return {};
}

QString orbivox::getEnglishUnit(const QString& unit) const
{
    return englishKeyOf(unit, unitForms, {&UnitForms::key, &UnitForms::french, &UnitForms::catalan});
}
