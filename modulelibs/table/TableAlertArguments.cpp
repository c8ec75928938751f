/*
 * Makes every numeric table field an instrument alert argument, offered under the quote table's
 * description.
 */
#include "modulelibs/table/TableAlertArguments.h"

#include "modulelibs/table/TableFields.h"

#include <utility>

namespace
{
// Unknown or non-numeric ids give nullopt and offer no argument; a numeric one keeps its caption,
// series and decimals.
std::optional<InstrumentAlertArguments::Field> NumericField(int fieldId)
{
    const TableFields::FieldInfo* field = TableFields::Find(fieldId);
    if (!field || !TableFields::IsNumeric(fieldId))
        return std::nullopt;
    return InstrumentAlertArguments::Field{field->caption, field->series, field->decimals};
}
}

TableAlertArguments::TableAlertArguments(QString moduleName, Services services)
    : InstrumentAlertArguments(std::move(moduleName), {QStringLiteral("w tabeli notowań"), &NumericField},
                               std::move(services))
{
}
