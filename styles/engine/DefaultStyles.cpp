/*
 * Keeps a table of style kinds, each with the word used in its style names, the module whose
 * windows use it and a restyle function, and from it makes a light, a dark and a silver style of
 * every kind. Each style starts as a fresh default of its kind (the light look); the other looks
 * overwrite its colours from a fixed palette. The table is a function-local static that AddKind
 * can grow, and Create, Name and WindowStyles all walk it, so a kind must be added before Create
 * to get styles. GUIDs are version-5 UUIDs from the type name and the look word, so a kind and
 * look map to the same GUID in every run.
 */
#include "styles/engine/DefaultStyles.h"

#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"

#include <functional>

namespace
{
using StyleDefaults::Rgb;

// The namespace of the default styles' name-based GUIDs; never change it, stored files use them.
const QUuid kGuidNamespace = QUuid::fromString(QStringLiteral("{6f1c2f4e-8f0b-4c55-9d3e-0a7c1b2d3e4f}"));

// The colours a look other than the light one gives every kind; the light look is the kinds'
// own defaults. Texts keep a contrast of at least 4.5:1 with the background they are drawn on.
struct Palette
{
    // The palettes in PaletteOf are filled by position, so adding or reordering a field here
    // shifts every colour after it.
    qint32 background;
    qint32 alternate;
    qint32 text;
    qint32 rise;
    qint32 fall;
    qint32 lines;
    qint32 significantLines;
    qint32 newOrderText;
    qint32 newOrderBackground;
    qint32 rowHighlight;
    qint32 cursor;
    qint32 priceRow;
    qint32 priceLine;
    qint32 volume;
    qint32 riseCandle;
    qint32 fallCandle;
    qint32 labelRise;   // the background of a rising price label, under labelText
    qint32 labelFall;
    qint32 labelText;
    qint32 formationLine;
    qint32 formationLabel;
    qint32 formationFrame;
    qint32 formationFill;
};

// Every look other than Silver, Light included, gives the dark palette; each caller filters out
// Light before asking.
const Palette& PaletteOf(DefaultStyles::Look look)
{
    // Each palette is built on the first call and lives for the run; its values follow the field
    // order of Palette.
    static const Palette dark = {Rgb(0, 0, 0),       Rgb(28, 28, 28),    Rgb(230, 230, 230), Rgb(0, 220, 0),
                                 Rgb(255, 80, 80),   Rgb(70, 70, 70),    Rgb(120, 120, 120), Rgb(120, 170, 255),
                                 Rgb(20, 30, 60),    Rgb(40, 40, 0),     Rgb(0, 90, 200),    Rgb(45, 34, 0),
                                 Rgb(0, 200, 255),   Rgb(100, 100, 100), Rgb(0, 120, 0),     Rgb(170, 0, 0),
                                 Rgb(0, 220, 0),     Rgb(255, 80, 80),   Rgb(0, 0, 0),       Rgb(255, 200, 0),
                                 Rgb(40, 40, 40),    Rgb(150, 150, 150), Rgb(40, 50, 80)};
    static const Palette silver = {Rgb(240, 242, 245), Rgb(226, 230, 236), Rgb(25, 30, 40),    Rgb(0, 100, 0),
                                   Rgb(180, 0, 0),     Rgb(176, 182, 192), Rgb(120, 126, 136), Rgb(0, 50, 160),
                                   Rgb(214, 224, 244), Rgb(206, 216, 232), Rgb(40, 70, 140),   Rgb(246, 236, 206),
                                   Rgb(30, 60, 130),   Rgb(150, 156, 166), Rgb(0, 140, 0),     Rgb(200, 0, 0),
                                   Rgb(0, 110, 0),     Rgb(180, 0, 0),     Rgb(255, 255, 255), Rgb(150, 90, 0),
                                   Rgb(250, 250, 252), Rgb(120, 126, 136), Rgb(210, 220, 240)};
    return look == DefaultStyles::Look::Silver ? silver : dark;
}

// One row of the kinds table; an empty module means the kind gets styles but no window mapping in
// WindowStyles.
struct DefaultKind
{
    StyleType type;
    QString word;    // the kind in the style's name
    QString module;  // the module whose windows use the kind, or empty
    DefaultStyles::Restyle restyle;
};

// Plain, rise and fall texts share one background, while new orders take their own text and
// background colours.
void RestyleText(StyleBase& text, const Palette& palette, qint32 background)
{
    text.SetValue(StyleTextField::ParamFontColor, palette.text);
    text.SetValue(StyleTextField::ParamBkColor, background);
    text.SetValue(StyleTextField::ParamFontColorRise, palette.rise);
    text.SetValue(StyleTextField::ParamBkColorRise, background);
    text.SetValue(StyleTextField::ParamFontColorFall, palette.fall);
    text.SetValue(StyleTextField::ParamBkColorFall, background);
    text.SetValue(StyleTextField::ParamFontColorNewOrder, palette.newOrderText);
    text.SetValue(StyleTextField::ParamBkColorNewOrder, palette.newOrderBackground);
}

// Grid styles: the pen 0 and the relations alternate between the two backgrounds.
void RestyleGrid(StyleBase& style, const Palette& palette)
{
    // Relations are coloured in the order GetRelationIds gives: for relations a, b, c the
    // backgrounds are background, alternate, background.
    style.SetGdiObject(0, StyleDefaults::Pen(LogPen::kStyleSolid, 1, palette.lines));
    bool alternate = false;
    for (int relationId : style.GetRelationIds())
    {
        RestyleText(*style.GetOwnStyle(relationId), palette, alternate ? palette.alternate : palette.background);
        alternate = !alternate;
    }
}

void RestyleChartElement(StyleBase& style, const Palette& palette)
{
    style.SetValue(StyleChartElement::ParamLineColor, palette.priceLine);
    style.SetValue(StyleChartElement::ParamRiseFrameColor, palette.rise);
    style.SetValue(StyleChartElement::ParamFallFrameColor, palette.fall);
    style.SetValue(StyleChartElement::ParamRiseCandleColor, palette.riseCandle);
    style.SetValue(StyleChartElement::ParamFallCandleColor, palette.fallCandle);
}

void RestyleFormation(StyleBase& style, const Palette& palette)
{
    // The base line is solid and the extension dashed, both in the formation line colour.
    style.SetGdiObject(StyleFormation::ParamBaseLinePen, StyleDefaults::Pen(LogPen::kStyleSolid, 1, palette.formationLine));
    style.SetGdiObject(StyleFormation::ParamExtensionPen, StyleDefaults::Pen(LogPen::kStyleDash, 1, palette.formationLine));
    style.SetValue(StyleFormation::ParamTextColor, palette.text);
    style.SetValue(StyleFormation::ParamLabelBkColor, palette.formationLabel);
    style.SetValue(StyleFormation::ParamLabelTextColor, palette.text);
    style.SetValue(StyleFormation::ParamLabelFrameColor, palette.formationFrame);
    style.SetValue(StyleFormation::ParamConnectorColor, palette.formationFrame);
    style.SetValue(StyleFormation::ParamFillColor, palette.formationFill);
}

void RestyleChartWindow(StyleBase& style, const Palette& palette)
{
    // The grid pen is dotted.
    style.SetGdiObject(StyleChartWindow::ParamGridPen, StyleDefaults::Pen(LogPen::kStyleDot, 1, palette.lines));
    style.SetValue(StyleChartWindow::ParamSignificantGridColor, palette.significantLines);
    style.SetValue(StyleChartWindow::ParamBkColor, palette.background);
    style.SetValue(StyleChartWindow::ParamHeaderFontColor, palette.text);
    style.SetValue(StyleChartWindow::ParamHeaderFontColorRise, palette.rise);
    style.SetValue(StyleChartWindow::ParamHeaderFontColorFall, palette.fall);
    style.SetValue(StyleChartWindow::ParamLabelFontColor, palette.text);
    // Rising and falling labels share the text colour labelText, drawn over labelRise or
    // labelFall.
    style.SetValue(StyleChartWindow::ParamLabelFontColorRise, palette.labelText);
    style.SetValue(StyleChartWindow::ParamLabelFontColorFall, palette.labelText);
    style.SetValue(StyleChartWindow::ParamLabelBkColorRise, palette.labelRise);
    style.SetValue(StyleChartWindow::ParamLabelBkColorFall, palette.labelFall);
    // The price series gets the full chart-element colours, the volume only its line colour, and
    // the formation the full formation colours.
    RestyleChartElement(*style.GetOwnStyle(StyleChartWindow::RelationPriceSeries), palette);
    style.GetOwnStyle(StyleChartWindow::RelationVolume)->SetValue(StyleChartElement::ParamLineColor, palette.volume);
    RestyleFormation(*style.GetOwnStyle(StyleChartWindow::RelationFormation), palette);
}

// A kind's restyling for the looks other than the light one.
template <typename Function>
DefaultStyles::Restyle WithPalette(Function function)
{
    // The function is captured by value; for the light look nothing runs, so the kind's own
    // defaults stay as the light style.
    return [function](StyleBase& style, DefaultStyles::Look look) {
        if (look != DefaultStyles::Look::Light)
            function(style, PaletteOf(look));
    };
}

std::vector<DefaultKind>& Kinds()
{
    // The order of this table is the order of Create's output and of WindowStyles; text field,
    // chart element and formation have no module.
    static std::vector<DefaultKind> kinds = {
        {StyleTextField::Type, QStringLiteral("pole tekstowe"), QString(),
         WithPalette([](StyleBase& style, const Palette& palette) { RestyleText(style, palette, palette.background); })},
        {StyleTable::Type, QStringLiteral("tabela"), QStringLiteral("Table"),
         WithPalette([](StyleBase& style, const Palette& palette) {
             RestyleGrid(style, palette);
             style.SetValue(StyleTable::ParamRowHighlightColor, palette.rowHighlight);
             style.SetValue(StyleTable::ParamCursorColor, palette.cursor);
         })},
        {StyleTransactionList::Type, QStringLiteral("lista transakcji"), QStringLiteral("TransList"),
         WithPalette([](StyleBase& style, const Palette& palette) {
             RestyleGrid(style, palette);
             // These run after RestyleGrid, so the rise and fall colours replace the plain text
             // colour it set in these relations.
             for (int relation : {StyleTransactionList::RelationRises1, StyleTransactionList::RelationRises2})
                 style.GetOwnStyle(relation)->SetValue(StyleTextField::ParamFontColor, palette.rise);
             for (int relation : {StyleTransactionList::RelationFalls1, StyleTransactionList::RelationFalls2})
                 style.GetOwnStyle(relation)->SetValue(StyleTextField::ParamFontColor, palette.fall);
         })},
        {StyleTransactionsMonitor::Type, QStringLiteral("monitor transakcji"), QStringLiteral("TransactionsMonitor"),
         WithPalette(RestyleGrid)},
        {StyleDetails::Type, QStringLiteral("szczegóły"), QStringLiteral("Details"), WithPalette(RestyleGrid)},
        {StyleOffers::Type, QStringLiteral("oferty"), QStringLiteral("Offers"),
         WithPalette([](StyleBase& style, const Palette& palette) {
             RestyleGrid(style, palette);
             // Set after RestyleGrid, so the price row's background replaces the alternating one.
             style.GetOwnStyle(StyleOffers::RelationPriceRow)->SetValue(StyleTextField::ParamBkColor, palette.priceRow);
         })},
        {StyleChartWindow::Type, QStringLiteral("wykres"), QStringLiteral("Chart"), WithPalette(RestyleChartWindow)},
        {StyleChartElement::Type, QStringLiteral("element wykresu"), QString(), WithPalette(RestyleChartElement)},
        {StyleFormation::Type, QStringLiteral("formacja"), QString(), WithPalette(RestyleFormation)},
    };
    return kinds;
}

const char* LookWord(DefaultStyles::Look look)
{
    // The word goes into both the style names and the GUID strings, so changing it changes every
    // default GUID; Light is the default branch.
    switch (look)
    {
    case DefaultStyles::Look::Dark:
        return "Czarny";
    case DefaultStyles::Look::Silver:
        return "Srebrny";
    default:
        return "Jasny";
    }
}
}

void DefaultStyles::AddKind(StyleType type, const QString& word, const QString& module,
                            Restyle restyle)
{
    // A type already in the table, built-in or added earlier, is kept and the new row ignored.
    for (const DefaultKind& kind : Kinds())
    {
        if (kind.type == type)
            return;
    }
    Kinds().push_back(DefaultKind{type, word, module, std::move(restyle)});
}

DefaultStyles::Colours DefaultStyles::ColoursOf(Look look)
{
    // There is no light palette, so the light look's main colours are written here.
    if (look == Look::Light)
        return {Rgb(255, 255, 255), Rgb(240, 240, 240), Rgb(0, 0, 0),      Rgb(0, 128, 0),
                Rgb(200, 0, 0),     Rgb(210, 210, 210), Rgb(255, 255, 200)};
    const Palette& palette = PaletteOf(look);
    // The highlight colour comes from the palette's rowHighlight.
    return {palette.background, palette.alternate, palette.text,        palette.rise,
            palette.fall,       palette.lines,     palette.rowHighlight};
}

void DefaultStyles::RestyleTextField(StyleBase& field, Look look, qint32 background)
{
    // For the light look the field is left as it is and the background is ignored.
    if (look != Look::Light)
        RestyleText(field, PaletteOf(look), background);
}

std::vector<std::shared_ptr<StyleBase>> DefaultStyles::Create()
{
    std::vector<std::shared_ptr<StyleBase>> styles;
    for (const DefaultKind& kind : Kinds())
    {
        for (Look look : kLooks)
        {
            // A kind the factory cannot create is skipped for every look.
            std::shared_ptr<StyleBase> style = StyleKinds::Create(kind.type);
            if (!style)
                continue;
            // Each look restyles its own fresh default, so every look starts from the light
            // defaults.
            kind.restyle(*style, look);
            style->SetName(Name(kind.type, look));
            style->SetGuid(Guid(kind.type, look));
            styles.push_back(style);
        }
    }
    return styles;
}

QUuid DefaultStyles::Guid(StyleType type, Look look)
{
    // The hashed string is the type name, a slash and the look word, for example the type name
    // followed by "/Czarny" for the dark look.
    return QUuid::createUuidV5(kGuidNamespace, QStringLiteral("%1/%2").arg(StyleKinds::TypeName(type),
                                                                           QString::fromLatin1(LookWord(look))));
}

QString DefaultStyles::Name(StyleType type, Look look)
{
    for (const DefaultKind& kind : Kinds())
    {
        if (kind.type == type)
            return QStringLiteral("%1 - %2").arg(QString::fromLatin1(LookWord(look)), kind.word);
    }
    // A type not in the table gets an empty name.
    return QString();
}

std::vector<std::pair<QString, QUuid>> DefaultStyles::WindowStyles(Look look)
{
    std::vector<std::pair<QString, QUuid>> windowStyles;
    for (const DefaultKind& kind : Kinds())
    {
        // Pairs follow table order, and kinds without a module are left out.
        if (!kind.module.isEmpty())
            windowStyles.emplace_back(kind.module, Guid(kind.type, look));
    }
    return windowStyles;
}
