/*
 * Binds a style kind's ribbon commands to the edited style. For each Command, HandlersOf picks the
 * update, preview and execute helpers for its Edit, and AddCommand wraps them in CmdTarget
 * handlers that find the style through the command's relation. Previews write the hovered gallery
 * item into the stored style, or fall back to the working copies that OnStyleCopied takes. Execute
 * handlers write the chosen value and call back OnStyleCopied through ICmdHelper. Discard restores
 * the undo point that OnStyleCopied records, and Save leaves the mode and writes every style
 * through the host.
 */
#include "styles/ui/CmdTargetEditStyleBase.h"

#include "platform/modules/ModuleWndBase.h"
#include "platform/ui/NotifyCodes.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/IStyleEditHost.h"
#include "styles/ui/StyleEditModeHandler.h"

using namespace StyleEditCmdHelper;

CmdTargetEditStyleBase::CmdTargetEditStyleBase(std::shared_ptr<StyleBase> style, StyleEditModeHandler& handler)
    : m_editedStyle(std::move(style))
    , m_handler(handler)
{
    // The call is qualified, so this class's version runs here even though it is virtual. The
    // working copies and the undo point therefore exist before any command is added.
    CmdTargetEditStyleBase::OnStyleCopied();
}

void CmdTargetEditStyleBase::OnStyleCopied()
{
    // With no edited style, no working copy or undo point is taken, and AddCommand likewise
    // registers nothing.
    if (m_editedStyle == nullptr)
        return;
    // The map is cleared first, so a relation the edited style no longer has leaves no stale
    // working copy for WorkingCopyOf to find.
    m_relatedStyles.clear();
    // This copy is what a preview of the edited style puts back when no gallery item is hovered.
    m_workingCopy = m_editedStyle->Copy();
    if (m_workingCopy)
    {
        m_workingCopy->CopyAllRelatedStylesToMap(m_relatedStyles, true);
        m_workingCopy->CopyRelatedStyleSettingsToOwn();
    }
    // This runs again after each execute, always into the same m_undoPoint object.
    StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    m_editedStyle->InvalidatePreview();
}

void CmdTargetEditStyleBase::AddCommands(std::span<const Command> commands)
{
    for (const Command& command : commands)
        AddCommand(command);
}

void CmdTargetEditStyleBase::AddChangeCommands(std::uint32_t discardId, std::uint32_t saveId, bool redrawActiveWindow)
{
    OnCommand(discardId, [this, redrawActiveWindow] { Discard(redrawActiveWindow); });
    OnCommand(saveId, [this] { Save(); });
    // Both change commands are always enabled.
    OnUpdate(discardId, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
    OnUpdate(saveId, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void CmdTargetEditStyleBase::Discard(bool redrawActiveWindow)
{
    // The stored style is restored in place, so the windows drawing with it go back to the
    // recorded state before the handler leaves the mode.
    StylesContainer::Instance().RestoreFromUndoPoint(m_undoPoint, m_editedStyle);
    if (redrawActiveWindow)
        RedrawActiveModuleWindow();
    m_handler.DiscardEditStyleMode();
}

void CmdTargetEditStyleBase::Save()
{
    // The previews of the style and its related styles are invalidated before leaving. Then every
    // module window is told, and all styles are written with clean set, so files of styles no
    // longer held are removed.
    StyleBase::InvalidatePreviewForRelatedStyles(m_editedStyle);
    m_handler.LeaveEditStyleMode();
    // The edited window took the edit on leaving; the other windows of the style take it now.
    m_handler.GetHost().ShowSavedStyle(m_editedStyle);
    m_handler.GetHost().SaveApplicationStyles(true);
}

void CmdTargetEditStyleBase::RedrawActiveModuleWindow()
{
    if (ModuleWndBase* window = m_handler.GetHost().GetActiveModuleWnd())
        window->RedrawAfterLayoutMayChanged();
}

void CmdTargetEditStyleBase::AddCommand(const Command& command)
{
    if (m_editedStyle == nullptr)
        return;
    // Handlers are picked once here. The lambdas capture plain function pointers and the command's
    // numbers rather than the Command, so the caller's table need not outlive the target.
    const Handlers handlers = HandlersOf(command.edit);
    const int parameter = command.parameter;
    const int relation = command.relation;
    // While the relation has no style, the update does nothing and the control keeps whatever it
    // showed.
    OnUpdate(command.id, [this, update = handlers.update, parameter, relation](CmdUI& cmdUI) {
        if (const StyleBase* style = EditedStyleOf(relation))
            update(*style, parameter, cmdUI);
    });
    if (handlers.preview)
    {
        // Hovering an item previews it; leaving the gallery (no item hovered) puts the value back.
        for (const int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewCancel})
        {
            OnNotify(command.id, code, [this, preview = handlers.preview, parameter, relation](NotifyInfo& info) {
                StyleBase* style = EditedStyleOf(relation);
                const StyleBase* source = WorkingCopyOf(relation);
                // A preview needs both the style to write and a working copy to fall back to. A
                // related style missing from m_relatedStyles gets no preview until OnStyleCopied
                // runs again.
                if (style == nullptr || source == nullptr)
                    return;
                preview(*style, parameter, info, *source);
                // The edited style's preview is invalidated whichever relation was written.
                m_editedStyle->InvalidatePreview();
                RedrawActiveModuleWindow();
            });
        }
    }
    // Name has no execute helper in HandlersOf, so it takes its own branch on the edited style,
    // whatever the relation. Other edits call their execute helper, which calls OnStyleCopied once
    // it has a usable control.
    OnNotify(command.id, NotifyCodes::Execute, [this, edit = command.edit, execute = handlers.execute, parameter,
                                                relation](NotifyInfo& info) {
        // A name is checked against every style the container keeps, the edited one among them.
        if (edit == Edit::Name)
            MakeUniqueStyleName(m_editedStyle, info);
        else if (StyleBase* style = EditedStyleOf(relation))
            execute(*style, parameter, info, *this);
        // The window is redrawn after every execute notification, including one whose name was
        // refused.
        RedrawActiveModuleWindow();
    });
}

StyleBase* CmdTargetEditStyleBase::EditedStyleOf(int relation) const
{
    // Relation -1 is the edited style itself. Any other number asks the edited style for its
    // related style, which gives null when there is none.
    return relation == kEditedStyle ? m_editedStyle.get() : m_editedStyle->GetRelatedStyle(relation).get();
}

const StyleBase* CmdTargetEditStyleBase::WorkingCopyOf(int relation) const
{
    if (relation == kEditedStyle)
        return m_workingCopy.get();
    // Related working copies are looked up by the relation cast to quint32, and a relation missing
    // from the map gives null.
    const auto found = m_relatedStyles.find(static_cast<quint32>(relation));
    return found == m_relatedStyles.end() ? nullptr : found->second.get();
}

CmdTargetEditStyleBase::Handlers CmdTargetEditStyleBase::HandlersOf(Edit edit)
{
    switch (edit)
    {
    // Colour and Value share one triple. The update checks the stored value in the galleries, the
    // preview writes the hovered item's id as the value, and execute goes through
    // SetColourFromGallery, which opens the colour dialog for the kMoreColours item.
    case Edit::Colour:
    case Edit::Value:
        return {UpdateCheckedGalleryValue, SetValueFromGallery, SetColourFromGallery};
    case Edit::PenColour:
        return {UpdateCheckedPenColour, SetPenColourFromGallery, ChoosePenColour};
    case Edit::PenType:
        return {UpdatePenTypeCombo, SetPenTypeFromGallery, SetPenTypeFromCombo};
    case Edit::PenWidth:
        return {UpdatePenWidthCombo, SetPenWidthFromGallery, SetPenWidthFromCombo};
    case Edit::FontName:
        return {UpdateFontNameCombo, SetFontNameFromGallery, SetFontNameFromCombo};
    case Edit::FontSize:
        return {UpdateFontSizeCombo, SetFontSizeFromGallery, SetFontSizeFromCombo};
    case Edit::TextFieldStyle:
        // For TextFieldStyle the command's parameter is the relation id, which these helpers
        // receive as their int. The preview lambda adds the text-field style kind.
        return {UpdateCheckedRelatedStyle,
                [](StyleBase& style, int relation, const NotifyInfo& info, const StyleBase& source) {
                    SetRelatedStyleFromGallery(style, relation, info, source, StyleTextField::Type);
                },
                SetTextFieldStyleFromGallery};
    case Edit::Parameter1:
        // Parameter1 ignores the int. It has no gallery, so with a null preview no preview
        // notifications are registered.
        return {[](const StyleBase& style, int, CmdUI& cmdUI) { UpdateParameter1Edit(style, cmdUI); }, nullptr,
                [](StyleBase& style, int, const NotifyInfo& info, ICmdHelper& helper) {
                    SetParameter1FromEdit(style, info, helper);
                }};
    // Name has neither preview nor execute, and AddCommand handles its execute itself.
    case Edit::Name:
        return {[](const StyleBase& style, int, CmdUI& cmdUI) { UpdateNameEdit(style.GetName(), cmdUI); }, nullptr,
                nullptr};
    case Edit::CopyFrom:
        // CopyFrom is always enabled and checks no item.
        return {[](const StyleBase&, int, CmdUI& cmdUI) { cmdUI.Enable(true); }, nullptr,
                [](StyleBase& style, int, const NotifyInfo& info, ICmdHelper& helper) {
                    CopyFromSelectedStyle(style, info, helper);
                }};
    }
    // A value outside the enumerators gives all three helpers as null.
    return {};
}
