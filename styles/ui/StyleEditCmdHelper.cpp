/*
 * Free helpers behind the style edit commands. Update helpers show a style's value in the
 * command's control. Preview helpers write the hovered gallery item into the style, or put back
 * the working copy's value when nothing is hovered. Execute helpers write the chosen value and
 * then call ICmdHelper::OnStyleCopied so the session takes the new state. Pen and font edits go
 * through SetPen and SetFont, which change fields of the object read from the style and write it
 * back, and font sizes convert between heights and points with a rounding MulDiv.
 */
#include "styles/ui/StyleEditCmdHelper.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StylePreviewGalleryItem.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

namespace StyleEditCmdHelper
{
namespace
{
// The "Więcej kolorów" item of the colour galleries.
constexpr std::int32_t kMoreColours = -3;

// The hovered item's id, or nothing when no item is hovered (the user left the gallery).
std::optional<std::uint32_t> HoveredItemId(const GalleryControl& gallery)
{
    // A negative selected index means no item is under the pointer. An index with no item behind
    // it also gives nothing.
    if (gallery.GetSelectedItem() < 0)
        return std::nullopt;
    const GalleryItem* item = gallery.GetItem(gallery.GetSelectedItem());
    return item ? std::optional<std::uint32_t>(item->GetID()) : std::nullopt;
}

// The index the user chose on a combo box or in the gallery of its list; -1 when none.
int ChosenIndex(const NotifyInfo& info)
{
    // A combo reports its current selection, and the gallery of its list reports its selected
    // item. Any other control gives -1.
    if (const auto* combo = qobject_cast<const RibbonComboBoxControl*>(info.control))
        return combo->GetCurSel();
    if (const auto* gallery = qobject_cast<const GalleryControl*>(info.control))
        return gallery->GetSelectedItem();
    return -1;
}

bool IsComboOrItsGallery(const NotifyInfo& info)
{
    return qobject_cast<const RibbonComboBoxControl*>(info.control) || qobject_cast<const GalleryControl*>(info.control);
}

std::optional<LogPen> PenOf(const StyleBase& style, int parameter)
{
    // The pen is copied out of the style's object, so changes reach the style only through
    // SetGdiObject. This gives nothing when the parameter holds no pen.
    const GdiObject object = style.GetGdiObject(parameter);
    return object.Pen() ? std::optional<LogPen>(*object.Pen()) : std::nullopt;
}

std::optional<LogFont> FontOf(const StyleBase& style, int parameter)
{
    const GdiObject object = style.GetGdiObject(parameter);
    return object.Font() ? std::optional<LogFont>(*object.Font()) : std::nullopt;
}

void CheckInGalleries(const CmdUI& cmdUI, std::uint32_t id)
{
    // Every gallery found for the command, both the control itself and those in its popup, checks
    // the same id.
    for (GalleryControl* gallery : GetGalleries(cmdUI))
        gallery->SetCheckedItem(id);
}

// Asks the user for a colour, starting from the current one; nothing when cancelled.
std::optional<std::int32_t> AskColour(std::int32_t current)
{
    const std::shared_ptr<IColorDialogService> dialog = DialogServices::ColorDialog();
    // The current value is read as a ColorRef, with black passed to ToQColor as the fallback.
    const QColor start = ColorRef(static_cast<quint32>(current)).ToQColor(QColor(Qt::black));
    // No dialog service, a cancelled dialog, an invalid colour, or a colour that
    // ColorRef::FromQColor cannot take all give nothing.
    const std::optional<QColor> chosen = dialog ? dialog->ChooseColor(start) : std::nullopt;
    if (!chosen || !chosen->isValid())
        return std::nullopt;
    const std::optional<ColorRef> ref = ColorRef::FromQColor(*chosen);
    return ref ? std::optional<std::int32_t>(static_cast<std::int32_t>(ref->Value())) : std::nullopt;
}

// The colour a colour gallery's execute writes: the item's, or the dialog's for "Więcej kolorów".
std::optional<std::int32_t> ChosenColour(const GalleryControl& gallery, std::int32_t current)
{
    const std::optional<std::uint32_t> id = HoveredItemId(gallery);
    if (!id)
        return std::nullopt;
    const auto colour = static_cast<std::int32_t>(*id);
    // The item id is read as signed, so kMoreColours, -3, can be told apart from a colour value.
    return colour == kMoreColours ? AskColour(current) : std::optional<std::int32_t>(colour);
}

// The selection rule for a pen or font: the hovered item is written, or without one the
// source's object is put back.
void PreviewObject(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source,
                   const std::function<void(const GalleryControl&, std::uint32_t)>& write)
{
    const GalleryControl* gallery = qobject_cast<const GalleryControl*>(info.control);
    if (gallery == nullptr)
        return;
    // With an item hovered, its value is written. Without one, the source's object goes back,
    // unless the source's object is empty.
    if (const std::optional<std::uint32_t> id = HoveredItemId(*gallery))
        write(*gallery, *id);
    else if (const GdiObject object = source.GetGdiObject(parameter); !object.IsEmpty())
        style.SetGdiObject(parameter, object);
}

bool IsBusy(const RibbonEditControl* edit)
{
    // A focused edit is being typed in, so the update helpers leave its text alone.
    return edit && edit->HasFocus();
}
}

const QString& OwnStyleName()
{
    static const QString name = QStringLiteral("Własny");
    return name;
}

int MulDiv(int number, int numerator, int denominator)
{
    // A zero denominator and a result outside int both give -1.
    if (denominator == 0)
        return -1;
    // The product is taken in 64 bits, so two int operands cannot overflow before the division.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // The magnitude is rounded half up before the sign is applied, so halves round away from zero.
    // MulDiv(10, 72, 96) is 720/96 = 7.5, and (720 + 48) / 96 gives 8; MulDiv(-10, 72, 96) gives
    // -8.
    const long long result = (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
    const long long signedResult = negative ? -result : result;
    return signedResult > INT_MAX || signedResult < INT_MIN ? -1 : static_cast<int>(signedResult);
}

int ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed.
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

int FontHeightToPoints(int height, int dpi)
{
    // The height's sign is dropped. A height of -13 at 96 dpi gives (13 * 72 + 48) / 96 = 10
    // points.
    return MulDiv(std::abs(height), 72, dpi);
}

int PointsToFontHeight(int points, int dpi)
{
    // The result is negative, as in LOGFONT's character-height form. 10 points at 96 dpi give
    // -((10 * 96 + 36) / 72) = -13.
    return -MulDiv(std::abs(points), dpi, 72);
}

int Parameter1FromText(const QString& text)
{
    // Only a whole number with an optional sign matches, and the capture leaves the sign out.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+)$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    // Text that is not a whole number, such as "abc" or "1.5", gives 1.
    if (!match.hasMatch())
        return 1;
    // The absolute value of INT_MIN, and any longer number, is held to the largest value.
    bool ok = false;
    const qulonglong absolute = match.captured(1).toULongLong(&ok);
    // A digit string too long for toULongLong fails it and is held to INT_MAX as well.
    if (!ok || absolute > qulonglong(INT_MAX))
        return INT_MAX;
    // Zero rises to 1, so "0" and "-0" give 1, while "-5" gives 5 because the sign was dropped.
    return std::max(1, static_cast<int>(absolute));
}

std::vector<GalleryControl*> GetGalleries(const CmdUI& cmdUI)
{
    std::vector<GalleryControl*> galleries;
    // A control that is not a ribbon control yields no galleries.
    auto* control = qobject_cast<RibbonControl*>(cmdUI.Control());
    if (control == nullptr)
        return galleries;
    if (auto* gallery = qobject_cast<GalleryControl*>(control))
        galleries.push_back(gallery);
    if (const RibbonPopupBar* popup = control->GetCommandBar())
    {
        for (const auto& item : popup->GetControls())
        {
            auto* gallery = qobject_cast<GalleryControl*>(item.get());
            // Only popup galleries that carry the command's own id are taken, leaving the other
            // controls in the popup alone.
            if (gallery && gallery->GetID() == cmdUI.Id())
                galleries.push_back(gallery);
        }
    }
    return galleries;
}

RibbonEditControl* GetEditControl(const CmdUI& cmdUI)
{
    return qobject_cast<RibbonEditControl*>(cmdUI.Control());
}

RibbonComboBoxControl* GetComboControl(const CmdUI& cmdUI)
{
    return qobject_cast<RibbonComboBoxControl*>(cmdUI.Control());
}

GalleryControl* GetGallery(const NotifyInfo& info)
{
    return qobject_cast<GalleryControl*>(info.control);
}

void UpdateCheckedGalleryValue(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    // The stored value is checked as an item id, the same number SetValueFromGallery writes from a
    // hovered item.
    CheckInGalleries(cmdUI, static_cast<std::uint32_t>(style.GetValue(parameter)));
}

void UpdateCheckedPenColour(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    // A parameter without a pen leaves the checks as they were.
    if (const std::optional<LogPen> pen = PenOf(style, parameter))
        CheckInGalleries(cmdUI, pen->lopnColor.Value());
}

void UpdatePenTypeCombo(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    RibbonComboBoxControl* combo = GetComboControl(cmdUI);
    const std::optional<LogPen> pen = PenOf(style, parameter);
    // The pen's style number is the combo index, as SetPenTypeFromCombo writes the index back as
    // the style.
    if (combo && pen)
        combo->SetCurSel(static_cast<int>(pen->lopnStyle));
}

void UpdatePenWidthCombo(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    RibbonComboBoxControl* combo = GetComboControl(cmdUI);
    const std::optional<LogPen> pen = PenOf(style, parameter);
    // The width is clamped into kMinPenWidth..kMaxPenWidth before it becomes an index.
    // kMinPenWidth selects item 0, and any wider pen selects the item of kMaxPenWidth.
    if (combo && pen)
        combo->SetCurSel(std::clamp(pen->lopnWidth.x, kMinPenWidth, kMaxPenWidth) - kMinPenWidth);
}

void UpdateFontNameCombo(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    RibbonComboBoxControl* combo = GetComboControl(cmdUI);
    const std::optional<LogFont> font = FontOf(style, parameter);
    if (combo == nullptr || !font)
        return;
    const QString face = font->FaceName();
    for (int index = 0; index < combo->GetCount(); ++index)
    {
        // Faces are compared exactly, and a face not in the list leaves the selection unchanged.
        if (combo->GetItem(index).caption == face)
        {
            combo->SetCurSel(index);
            return;
        }
    }
}

void UpdateFontSizeCombo(const StyleBase& style, int parameter, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    RibbonComboBoxControl* combo = GetComboControl(cmdUI);
    const std::optional<LogFont> font = FontOf(style, parameter);
    if (combo == nullptr || !font)
        return;
    // Only the height is passed, so the dpi comes from the default argument of FontHeightToPoints.
    const int points = FontHeightToPoints(font->lfHeight);
    const auto found = std::find(kFontSizes.begin(), kFontSizes.end(), points);
    const int index = static_cast<int>(found - kFontSizes.begin());
    // A size not in kFontSizes leaves the combo as it is, and an unchanged index is not set again.
    if (found != kFontSizes.end() && index != combo->GetCurSel())
        combo->SetCurSel(index);
}

void UpdateCheckedRelatedStyle(const StyleBase& style, int relation, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    // SafeGetId gives the related style's id, which is checked as the gallery item id.
    CheckInGalleries(cmdUI, static_cast<std::uint32_t>(StyleBase::SafeGetId(style.GetRelatedStyle(relation))));
}

void UpdateNameEdit(const QString& name, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    RibbonEditControl* edit = GetEditControl(cmdUI);
    // The text is replaced only while the user is not typing, and only when it differs.
    if (edit && !IsBusy(edit) && edit->GetEditText() != name)
        edit->SetEditText(name);
}

void UpdateParameter1Edit(const StyleBase& style, CmdUI& cmdUI)
{
    cmdUI.Enable(true);
    // Parameter 1 is read whatever parameter the command carries.
    const QString text = QString::number(style.GetValue(1));
    if (RibbonEditControl* edit = GetEditControl(cmdUI); edit && !IsBusy(edit))
        edit->SetEditText(text);
    if (RibbonComboBoxControl* combo = GetComboControl(cmdUI))
    {
        // A width the list offers is selected; any other stays typed in the combo's edit part.
        combo->SetCurSel(combo->FindItemData(style.GetValue(1)));
        // The typed text is set after the selection, so a value missing from the list still shows.
        combo->SetEditText(text);
    }
}

void SetValueFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    const std::optional<std::uint32_t> id = HoveredItemId(*gallery);
    // The kMoreColours item is not a value to preview, so it counts as no hover and the source's
    // value is shown.
    const bool selected = id && static_cast<std::int32_t>(*id) != kMoreColours;
    style.SetValue(parameter, selected ? static_cast<std::int32_t>(*id) : source.GetValue(parameter));
}

void SetPenColourFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    const std::optional<std::uint32_t> id = HoveredItemId(*gallery);
    // Without a usable hovered colour, the whole pen is taken from the source, not just its
    // colour.
    if (id && static_cast<std::int32_t>(*id) != kMoreColours)
        SetPen(style, parameter, std::nullopt, std::nullopt, static_cast<std::int32_t>(*id));
    else if (const std::optional<LogPen> pen = PenOf(source, parameter))
        style.SetGdiObject(parameter, *pen);
}

void SetPenTypeFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    PreviewObject(style, parameter, info, source, [&](const GalleryControl& gallery, std::uint32_t id) {
        // The hovered item's id is written as the pen style.
        SetPen(style, parameter, id, std::nullopt, std::nullopt);
    });
}

void SetPenWidthFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    PreviewObject(style, parameter, info, source, [&](const GalleryControl& gallery, std::uint32_t id) {
        // The width comes from the hovered item's index plus kMinPenWidth, not from its id, so the
        // first item is the thinnest.
        SetPen(style, parameter, std::nullopt, gallery.GetSelectedItem() + kMinPenWidth, std::nullopt);
    });
}

void SetFontNameFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    PreviewObject(style, parameter, info, source, [&](const GalleryControl& gallery, std::uint32_t id) {
        // The face written is the hovered item's caption.
        SetFont(style, parameter, gallery.GetItem(gallery.GetSelectedItem())->GetCaption(), std::nullopt);
    });
}

void SetFontSizeFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, const StyleBase& source)
{
    PreviewObject(style, parameter, info, source, [&](const GalleryControl& gallery, std::uint32_t id) {
        // The item id is the size in points, which is turned into a negative height.
        SetFont(style, parameter, std::nullopt, PointsToFontHeight(static_cast<int>(id)));
    });
}

void SetRelatedStyleFromGallery(StyleBase& style, int relation, const NotifyInfo& info, const StyleBase& source,
                                StyleType kind)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    const std::optional<std::uint32_t> id = HoveredItemId(*gallery);
    // Without a hover, the source's related style id is written back.
    style.SetRelatedStyle(relation, id ? static_cast<int>(*id) : StyleBase::SafeGetId(source.GetRelatedStyle(relation)),
                          kind);
}

void SetColourFromGallery(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    // Nothing is written when no item is hovered or the dialog gives no colour.
    if (const std::optional<std::int32_t> colour = ChosenColour(*gallery, style.GetValue(parameter)))
        style.SetValue(parameter, *colour);
    // OnStyleCopied runs even then, so the working copies are taken again from the style as it now
    // stands.
    helper.OnStyleCopied();
}

void ChoosePenColour(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    const std::optional<LogPen> pen = PenOf(style, parameter);
    // A parameter without a pen starts the dialog from colour 0, and SetPen then writes nothing to
    // it.
    const std::int32_t current = pen ? static_cast<std::int32_t>(pen->lopnColor.Value()) : 0;
    if (const std::optional<std::int32_t> colour = ChosenColour(*gallery, current))
        SetPen(style, parameter, std::nullopt, std::nullopt, *colour);
    helper.OnStyleCopied();
}

void SetPenTypeFromCombo(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    // Notifications from other controls return without calling OnStyleCopied.
    if (!IsComboOrItsGallery(info))
        return;
    // A negative index means nothing was chosen, so nothing is written, but OnStyleCopied still
    // runs.
    if (const int index = ChosenIndex(info); index >= 0)
        SetPen(style, parameter, static_cast<quint32>(index), std::nullopt, std::nullopt);
    helper.OnStyleCopied();
}

void SetPenWidthFromCombo(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    if (!IsComboOrItsGallery(info))
        return;
    // Index 0 is kMinPenWidth, matching UpdatePenWidthCombo's mapping.
    if (const int index = ChosenIndex(info); index >= 0)
        SetPen(style, parameter, std::nullopt, index + kMinPenWidth, std::nullopt);
    helper.OnStyleCopied();
}

void SetFontNameFromCombo(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    QString face;
    // A combo supplies its edit text, which may be a typed face, and a gallery supplies its
    // hovered item's caption. A gallery without a hover reaches OnStyleCopied with an empty face,
    // and any other control returns.
    if (const auto* combo = qobject_cast<const RibbonComboBoxControl*>(info.control))
        face = combo->GetEditText();
    else if (const GalleryControl* gallery = GetGallery(info); gallery && HoveredItemId(*gallery))
        face = gallery->GetItem(gallery->GetSelectedItem())->GetCaption();
    else if (!GetGallery(info))
        return;
    // A blank face is never written.
    if (!face.trimmed().isEmpty())
        SetFont(style, parameter, face, std::nullopt);
    helper.OnStyleCopied();
}

void SetFontSizeFromCombo(StyleBase& style, int parameter, const NotifyInfo& info, ICmdHelper& helper)
{
    if (!IsComboOrItsGallery(info))
        return;
    const int index = ChosenIndex(info);
    // The index is checked against kFontSizes. Anything outside it gives 0 points, which writes
    // nothing.
    const int points = index >= 0 && index < int(kFontSizes.size()) ? kFontSizes[std::size_t(index)] : 0;
    if (points > 0)
        SetFont(style, parameter, std::nullopt, PointsToFontHeight(points));
    helper.OnStyleCopied();
}

void SetParameter1FromEdit(StyleBase& style, const NotifyInfo& info, ICmdHelper& helper)
{
    QString text;
    if (const auto* edit = qobject_cast<const RibbonEditControl*>(info.control))
        text = edit->GetEditText();
    else if (const auto* combo = qobject_cast<const RibbonComboBoxControl*>(info.control))
        text = combo->GetEditText();
    else
        return;
    // Parameter1FromText turns any text into a value of at least 1.
    style.SetValue(1, Parameter1FromText(text));
    helper.OnStyleCopied();
}

void SetTextFieldStyleFromGallery(StyleBase& style, int relation, const NotifyInfo& info, ICmdHelper& helper)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    // No hovered item leaves the relation unchanged.
    if (const std::optional<std::uint32_t> id = HoveredItemId(*gallery))
        style.SetRelatedStyle(relation, static_cast<int>(*id), StyleTextField::Type);
    helper.OnStyleCopied();
}

void MakeUniqueStyleName(const std::shared_ptr<StyleBase>& style, const NotifyInfo& info)
{
    const auto* edit = qobject_cast<const RibbonEditControl*>(info.control);
    if (style == nullptr || edit == nullptr)
        return;
    const QString name = edit->GetEditText();
    // A blank name, or one that CheckIfNameExists reports for this style, is not set. This path
    // never calls OnStyleCopied.
    if (!name.trimmed().isEmpty() && !StylesContainer::Instance().CheckIfNameExists(name, style, OwnStyleName()))
        style->SetName(name);
}

void CopyFromSelectedStyle(StyleBase& style, const NotifyInfo& info, ICmdHelper& helper)
{
    const GalleryControl* gallery = GetGallery(info);
    if (gallery == nullptr)
        return;
    if (const std::optional<std::uint32_t> id = HoveredItemId(*gallery))
    {
        // A style gallery's item carries its style, which the container may not hold.
        const auto* item = dynamic_cast<const StylePreviewGalleryItem*>(gallery->GetItem(gallery->GetSelectedItem()));
        // Without a preview item, the id is looked up in the container, and a style it does not
        // find copies nothing.
        const std::shared_ptr<StyleBase> source =
            item ? item->GetStyle() : StylesContainer::Instance().FindStyle(static_cast<int>(*id));
        if (source)
            style.CopyFrom(*source, false);
    }
    helper.OnStyleCopied();
}

void SetPen(StyleBase& style, int parameter, std::optional<quint32> penStyle, std::optional<int> width,
            std::optional<int> colour)
{
    // The pen is read, only the given fields change, and the whole pen is written back. A
    // parameter without a pen is left alone.
    std::optional<LogPen> pen = PenOf(style, parameter);
    if (!pen)
        return;
    if (penStyle)
        pen->lopnStyle = *penStyle;
    if (width)
        pen->lopnWidth.x = *width;
    if (colour)
        pen->lopnColor = ColorRef(static_cast<quint32>(*colour));
    style.SetGdiObject(parameter, *pen);
}

void SetFont(StyleBase& style, int parameter, const std::optional<QString>& faceName, std::optional<int> height)
{
    // Fonts follow the same pattern, with height and face changed only when given.
    std::optional<LogFont> font = FontOf(style, parameter);
    if (!font)
        return;
    if (height)
        font->lfHeight = *height;
    if (faceName)
        font->SetFaceName(*faceName);
    style.SetGdiObject(parameter, *font);
}
}
