/*
 * Wires a window's shared display commands to the library operations it is handed, registering
 * command, update and notify handlers by id in the constructor; most handlers check Available()
 * first, so nothing reaches a missing library. Colour galleries run a preview, cancel and apply
 * cycle: a preview changes the gallery's parameters and redraws, a cancel reverts, and an apply
 * commits. Picking "more colours" during a preview only records the group and parameters;
 * ApplyColour consumes that record by opening a colour dialog before committing. The style gallery
 * has its own preview cycle and hands out a description kept alive in m_galleryDescription.
 * Subclasses tune font groups, the step after a custom colour and the style-preview redraw through
 * virtual hooks.
 */
#include "workspace/targets/DisplayParamsCmdTarget.h"

#include "platform/base/ColorRef.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonGlobals.h"

#include <algorithm>
#include <utility>

namespace
{
// The item the notifying gallery has selected; null without gallery or selection.
const GalleryItem* SelectedItem(const NotifyInfo& info)
{
    // qobject_cast yields null for any sender that is not a GalleryControl, so other controls give
    // no item.
    const auto* gallery = qobject_cast<GalleryControl*>(info.control);
    return gallery ? gallery->GetItem(gallery->GetSelectedItem()) : nullptr;
}
}

DisplayParamsCmdTarget::DisplayParamsCmdTarget(Services services, Operations operations, const Ids& ids,
                                               const QString& styleKind, std::vector<ColourGallery> galleries)
    : m_services(std::move(services))
    , m_operations(std::move(operations))
{
    // Toggles by passing the inverse of isLocked; does nothing while the library is unavailable.
    OnCommand(ids.lock, [this] {
        if (Available())
            m_operations.lock(!m_operations.isLocked());
    });
    OnUpdate(ids.lock, [this](CmdUI& cmdUI) {
        cmdUI.Enable(true);
        // The button stays enabled without a library but then shows unchecked.
        cmdUI.SetCheck(Available() && m_operations.isLocked() ? 1 : 0);
    });

    if (ids.editStyle != 0)
    {
        // styleKind is captured by value because the constructor's reference parameter does not
        // outlive the call.
        OnCommand(ids.editStyle, [this, styleKind] {
            // Without a beginEditStyle service the command stays enabled but does nothing.
            if (Available() && m_services.beginEditStyle)
                m_services.beginEditStyle(m_operations.defaultStyle(),
                                          QStringLiteral("Podgląd i edycja stylu %1").arg(styleKind));
        });
        AlwaysEnabled(ids.editStyle);
    }
    AddStyleGallery(ids.styleGallery);

    // Only an update is registered for the link id: it is enabled when canLink is set and returns
    // true.
    if (ids.link != 0)
        OnUpdate(ids.link, [this](CmdUI& cmdUI) { cmdUI.Enable(m_services.canLink && m_services.canLink()); });

    // Each font command passes its sentinel as the new font size; restore uses kStyleValue, the
    // same value the automatic colour item sends.
    OnCommand(ids.fontLarger, [this] { StepFont(kStepLarger); });
    OnCommand(ids.fontSmaller, [this] { StepFont(kStepSmaller); });
    OnCommand(ids.fontRestore, [this] { StepFont(kStyleValue); });
    AlwaysEnabled(ids.fontLarger);
    AlwaysEnabled(ids.fontSmaller);
    AlwaysEnabled(ids.fontRestore);
    // moreOptions gets no command here, only an enabled state.
    AlwaysEnabled(ids.moreOptions);
    // Restore and redraw each go through Run, so an empty operation is skipped.
    OnCommand(ids.restore, [this] {
        Run(m_operations.restore);
        Run(m_operations.redraw);
    });
    AlwaysEnabled(ids.restore);

    for (const ColourGallery& gallery : galleries)
        AddColourGallery(gallery);
}

void DisplayParamsCmdTarget::Run(const std::function<void()>& operation) const
{
    // Skipped when the library is unavailable or the operation is empty.
    if (Available() && operation)
        operation();
}

void DisplayParamsCmdTarget::AlwaysEnabled(std::uint32_t id)
{
    OnUpdate(id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void DisplayParamsCmdTarget::AddColourGallery(const ColourGallery& gallery)
{
    // The checked-item handler captures only these two ints, while the preview handler copies the
    // whole gallery, since the reference parameter ends with this call.
    const int group = gallery.group;
    const int param = gallery.param;
    OnNotify(gallery.id, NotifyCodes::GalleryPreviewChange,
             [this, gallery](NotifyInfo& info) { PreviewColour(info, gallery); });
    // The gallery marks the window's own colour, or "Domyślny" for its style's.
    OnNotify(gallery.id, NotifyCodes::CheckedItemQuery, [this, group, param](NotifyInfo& info) {
        if (Available())
        {
            // An empty isOwn counts as own; while unavailable info.result is left untouched.
            const bool own = !m_operations.isOwn || m_operations.isOwn(group, param);
            info.result = own ? m_operations.get(group, param) : kStyleValue;
        }
    });
    OnNotify(gallery.id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
        Run(m_operations.cancel);
        Run(m_operations.redraw);
    });
    OnNotify(gallery.id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) { ApplyColour(); });
    const std::function<bool()> enabled = gallery.enabled;
    // An empty enabled function keeps the gallery enabled even without a library; a set one needs
    // both Available() and its own result.
    OnUpdate(gallery.id, [this, enabled](CmdUI& cmdUI) { cmdUI.Enable(!enabled || (Available() && enabled())); });
}

void DisplayParamsCmdTarget::ChangeColour(int group, const std::vector<int>& params, std::int32_t value)
{
    // Every parameter gets the same value, in list order.
    for (int param : params)
        m_operations.change(group, param, value);
}

void DisplayParamsCmdTarget::PreviewColour(NotifyInfo& info, const ColourGallery& gallery)
{
    const GalleryItem* item = SelectedItem(info);
    if (!item || !Available())
        return;
    // Cleared on each preview, so only a "more colours" item previewed last stays pending.
    m_customPending = false;
    std::vector<int> params{gallery.param};
    // For example param 3 with alsoParams {4, 5} gives {3, 4, 5}; the list is never empty.
    params.insert(params.end(), gallery.alsoParams.begin(), gallery.alsoParams.end());
    const auto itemId = static_cast<std::int32_t>(item->GetID());
    if (itemId == kAutomaticColourItem)
        ChangeColour(gallery.group, params, kStyleValue);
    else if (itemId == kMoreColoursItem)
    {
        // The dialog's colour goes to every parameter the gallery previews, as a picked one does.
        m_customPending = true;
        m_customGroup = gallery.group;
        m_customParams = params;
        // No value is changed for this item: earlier preview changes are undone and the colour is
        // picked only on apply.
        m_operations.cancel();
    }
    else
        ChangeColour(gallery.group, params, itemId);
    Run(m_operations.redraw);
}

void DisplayParamsCmdTarget::ApplyColour()
{
    if (!Available())
        return;
    if (m_customPending)
    {
        m_customPending = false;
        // The dialog starts from the first parameter's current value; front() is valid because the
        // list always holds gallery.param.
        const ColorRef current(static_cast<quint32>(m_operations.get(m_customGroup, m_customParams.front())));
        const std::optional<QColor> chosen = DialogServices::ColorDialog()->ChooseColor(current.ToQColor(Qt::white));
        // A cancelled dialog or an unconvertible colour changes nothing, yet apply still runs
        // below.
        if (chosen)
            if (const std::optional<ColorRef> colour = ColorRef::FromQColor(*chosen))
            {
                ChangeColour(m_customGroup, m_customParams, static_cast<std::int32_t>(colour->Value()));
                AfterCustomColour();
            }
    }
    // Runs whether or not a custom colour was pending.
    m_operations.apply();
}

void DisplayParamsCmdTarget::StepFont(std::int32_t value)
{
    if (!Available())
        return;
    // The same value goes to kFontSizeParam of every group FontGroups returns, {0, 1} by default.
    for (int group : FontGroups())
        m_operations.change(group, kFontSizeParam, value);
    Run(m_operations.redraw);
}

void DisplayParamsCmdTarget::AddStyleGallery(std::uint32_t id)
{
    OnUpdate(id, [this, id](CmdUI& cmdUI) {
        // The gallery sits in the popup of a button of the same id: the button asks too, and
        // the ribbon's galleries of the id show the active style.
        std::vector<GalleryControl*> galleries;
        if (const std::shared_ptr<RibbonsFactory> factory = GetGlobalRibbonsFactory())
            galleries = factory->FindGalleries(id);
        // The asking control is added only when the factory did not already list it, so no gallery
        // is set twice.
        if (auto* asking = qobject_cast<GalleryControl*>(cmdUI.Control());
            asking && std::find(galleries.begin(), galleries.end(), asking) == galleries.end())
            galleries.push_back(asking);
        // Checked items are set only with a library; the command stays enabled regardless.
        if (Available())
            for (GalleryControl* gallery : galleries)
                gallery->SetCheckedItem(static_cast<std::uint32_t>(m_operations.activeStyleId()));
        cmdUI.Enable(true);
    });
    OnNotify(id, NotifyCodes::SpecialStylesRequest, [this](NotifyInfo& info) {
        // A fresh description for each request; without a library only flag is set.
        auto description = std::make_shared<SpecialStylesInfo>();
        description->flag = 1;
        if (Available())
        {
            description->firstStyle = m_operations.defaultStyle();
            description->checkedStyleId = m_operations.activeStyleId();
        }
        // Stored in the member so the raw pointer passed through info.result stays valid until the
        // next request replaces it.
        m_galleryDescription = description;
        info.result = reinterpret_cast<std::intptr_t>(m_galleryDescription.get());
    });
    OnNotify(id, NotifyCodes::GalleryPreviewChange, [this](NotifyInfo& info) {
        const GalleryItem* item = SelectedItem(info);
        if (!item || !Available())
            return;
        const bool shown = m_operations.previewStyle(static_cast<std::int32_t>(item->GetID()));
        // Redraws when the library reports the style shown, or always when the subclass turns that
        // rule off.
        if (shown || !RedrawOnlyWhenPreviewShown())
            Run(m_operations.redraw);
    });
    OnNotify(id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
        Run(m_operations.cancelPreviewStyle);
        Run(m_operations.redraw);
    });
    OnNotify(id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) {
        Run(m_operations.applyPreviewStyle);
        Run(m_operations.redraw);
    });
}
