/*
 * Builds the linked-data window's alert-argument catalogue from a table that pairs each feed
 * series id with a label, a series and a decimal count. The table is built once, on the first
 * lookup. Find searches it by argument id, and Catalogue hands Find to InstrumentAlertArguments
 * together with the module's phrase.
 */
#include "modulelibs/multidata/MultiDataArguments.h"

#include "platform/modules/SeriesIds.h"

#include <vector>

namespace
{
using Field = InstrumentAlertArguments::Field;

// The quote fields come first, followed by four fields for each offer level.
std::vector<std::pair<ESeriesID, Field>> MakeFields()
{
    using namespace SeriesIds;
    std::vector<std::pair<ESeriesID, Field>> fields = {
        {kPrice, {QStringLiteral("Kurs"), kPrice, 2}},
        {kChange, {QStringLiteral("Zmiana"), kChange, 2}},
        {kChangePercent, {QStringLiteral("Zmiana %"), kChangePercent, 2}},
        {kVolume, {QStringLiteral("Wolumen"), kVolume, 0}},
        {kTotalVolume, {QStringLiteral("Wolumen razem"), kTotalVolume, 0}},
    };
    for (int level = 0; level < kOfferLevels; ++level)
    {
        const QString number = QString::number(level + 1);
        // The level index is added to the first level's series id, so each side's levels must have
        // consecutive ids. For example, level 2 gives the label "Kupno 3" with series kBidPrice1 +
        // 2.
        fields.push_back({kBidPrice1 + level, {QStringLiteral("Kupno ") + number, kBidPrice1 + level, 2}});
        fields.push_back({kBidVolume1 + level, {QStringLiteral("Wol. kupna ") + number, kBidVolume1 + level, 0}});
        fields.push_back({kAskPrice1 + level, {QStringLiteral("Sprzedaż ") + number, kAskPrice1 + level, 2}});
        fields.push_back({kAskVolume1 + level, {QStringLiteral("Wol. sprzedaży ") + number, kAskVolume1 + level, 0}});
    }
    return fields;
}

// This is a linear search. Any id not in the table, such as -1 or a level past kOfferLevels, gives
// nullopt.
std::optional<Field> Find(int argumentId)
{
    // A function-local static, so the table is built only on the first call.
    static const std::vector<std::pair<ESeriesID, Field>> fields = MakeFields();
    for (const auto& [series, field] : fields)
        if (series == argumentId)
            return field;
    return std::nullopt;
}
}

namespace MultiDataArguments
{
const InstrumentAlertArguments::Catalogue& Catalogue()
{
    // There is one static catalogue, and every caller gets a reference to the same instance.
    static const InstrumentAlertArguments::Catalogue catalogue{QStringLiteral("w danych wiązanych"), &Find};
    return catalogue;
}
}
