#pragma once
// The style of a details window: its grid lines, whether rows are coloured by their changes,
// and the text-field styles of its odd and even rows.

#include "styles/engine/ParameterTableStyle.h"

class StyleDetails : public ParameterTableStyle
{
public:
    static constexpr StyleType Type = StyleTypes::Details;
    inline static const QString TypeName = QStringLiteral("StyleDetails");

    enum Parameter : int
    {
        ParamGridPen = 0,  // GDI object: the grid lines' pen
        ParamHorizontalGrid = 3,
        ParamVerticalGrid = 4,
        ParamChoice = 5,  // 1 colours the rows that rose or fell by their change, 0 keeps them plain
    };
    enum Relation : int
    {
        RelationOdd = 1,
        RelationEven = 2,
    };

    StyleDetails();

    QString GetTypeName() const override { return TypeName; }
    StyleType GetType() const override { return Type; }
    void PaintPreview(QPainter& painter) const override;
};
