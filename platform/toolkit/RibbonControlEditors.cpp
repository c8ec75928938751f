#include "platform/toolkit/RibbonControlEditors.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItemDelegate.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonComboPreview.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonPaintedEdit.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/ToolTipHtml.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <functional>

namespace
{
// The control's text the line edit was last brought to.
const char* const kSyncedText = "q4SyncedText";

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void SyncEdit(QLineEdit& edit, const RibbonEditControl& control, bool typing)
{
    // While the user types, the edit keeps the text, unless the program put a new one in the
    // control (another item was chosen): the typed text belonged to the old one.
    const QString text = control.GetEditText();
    const QVariant synced = edit.property(kSyncedText);
    const bool changedUnderneath = !synced.isValid() || synced.toString() != text;
    if ((!typing || changedUnderneath) && edit.text() != text)
    {
        // A name longer than the box reads from its beginning, not as a tail of it.
        edit.setText(text);
        edit.home(false);
    }
    edit.setProperty(kSyncedText, text);
}

bool SameItems(const QComboBox& combo, const RibbonComboBoxControl& control)
{
    bool same = combo.count() == control.GetCount();
    for (int index = 0; same && index < control.GetCount(); ++index)
        same = combo.itemText(index) == control.GetItem(index).caption;
    return same;
}

// A line edit Qt makes for the combo comes with a completer that would complete "7" to "75".
void MakeEditable(QComboBox& combo, bool editable)
{
    if (combo.isEditable() == editable)
        return;
    combo.setEditable(editable);
    if (editable)
        combo.setCompleter(nullptr);
}

void SyncCombo(QComboBox& combo, const RibbonComboBoxControl& control, bool typing)
{
    const QSignalBlocker blocker(&combo);
    const QString typed = combo.currentText();
    const bool refill = !SameItems(combo, control);
    if (refill)
    {
        combo.clear();
        for (int index = 0; index < control.GetCount(); ++index)
            combo.addItem(control.GetItem(index).caption);
    }
    MakeEditable(combo, !control.IsDropDownList());
    if (typing && !refill)
        return;
    combo.setCurrentIndex(control.GetCurSel());
    // A refill puts its first item in the edit part: what the user types stays.
    if (combo.isEditable())
        combo.setEditText(typing ? typed : control.GetEditText());
}

// The user's text went to the control: the controls' updates run at once, past the guard that
// keeps a text while it is typed, so the box shows what the program stored, or kept.
void ShowCommitted(QWidget& editor, RibbonControl& control)
{
    auto* edit = qobject_cast<RibbonEditControl*>(&control);
    if (edit)
        edit->SetFocused(false);
    if (RibbonBarBase* ribbon = control.GetRibbon())
        ribbon->UpdateControls();
    if (edit)
        edit->SetFocused(editor.hasFocus());
    if (auto* line = qobject_cast<QLineEdit*>(&editor); line && edit)
        SyncEdit(*line, *edit, false);
    else if (auto* combo = qobject_cast<QComboBox*>(&editor))
    {
        if (auto* model = qobject_cast<RibbonComboBoxControl*>(&control))
            SyncCombo(*combo, *model, false);
    }
}

// Hands the control the user's text, then shows what the program made of it.
template <class Control>
void Commit(const QPointer<Control>& control, QWidget& editor, const QString& text)
{
    if (!control)
        return;
    control->CommitText(text);
    if (control)
        ShowCommitted(editor, *control);
}

// Lets an editor see its events before Qt's own handling; a hook answering true eats the event.
class EventHook : public QObject
{
public:
    EventHook(QWidget& editor, std::function<bool(QEvent&)> hook)
        : QObject(&editor)
        , m_hook(std::move(hook))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_hook(*event) || QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QEvent&)> m_hook;
};

QLineEdit* CreateEdit(RibbonEditControl& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    const QPointer<RibbonEditControl> guard(&control);
    // The control knows whether the user is typing in its box. Enter commits once and goes no
    // further: a menu holding the edit would run its control again.
    edit->installEventFilter(new EventHook(*edit, [guard, edit](QEvent& event) {
        if (guard && (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut))
            guard->SetFocused(event.type() == QEvent::FocusIn);
        if (event.type() == QEvent::FocusOut)
            edit->home(false);
        if (!IsEnter(&event))
            return false;
        Commit(guard, *edit, edit->text());
        return true;
    }));
    // Leaving the box commits only a text the user changed.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [guard, edit] {
        if (guard && guard->GetEditText() != edit->text())
            Commit(guard, *edit, edit->text());
    });
    return edit;
}

// An editable combo box left to Qt would complete a typed "7" to the item "75", add a typed
// text to its list and choose it: the control takes exactly what was typed, on Enter, and
// leaving the box without Enter puts the stored value back.
bool ComboEvent(const QPointer<RibbonComboBoxControl>& control, QComboBox& combo, QEvent& event)
{
    if (!control || !combo.isEditable())
        return false;
    // Qt's own handling of the focus loss would choose an item named like the typed text.
    if (event.type() == QEvent::FocusOut)
    {
        SyncCombo(combo, *control, false);
        const QSignalBlocker blocker(&combo);
        combo.event(&event);
        return true;
    }
    if (!IsEnter(&event) || combo.view()->isVisible())
        return false;
    Commit(control, combo, combo.currentText());
    return true;
}

// The gallery of a combo box's popup, whose items draw the rows of the list; null when none.
GalleryControl* ComboGallery(const RibbonComboBoxControl& control)
{
    if (const RibbonPopupBar* popup = control.GetCommandBar())
    {
        for (const auto& child : popup->GetControls())
        {
            if (auto* gallery = qobject_cast<GalleryControl*>(child.get()))
                return gallery;
        }
    }
    return nullptr;
}

QComboBox* CreateCombo(RibbonComboBoxControl& control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setInsertPolicy(QComboBox::NoInsert);
    MakeEditable(*combo, !control.IsDropDownList());
    const QPointer<RibbonComboBoxControl> guard(&control);
    combo->installEventFilter(
        new EventHook(*combo, [guard, combo](QEvent& event) { return ComboEvent(guard, *combo, event); }));
    QPointer<RibbonComboPreview> preview;
    if (GalleryControl* gallery = ComboGallery(control))
    {
        combo->setItemDelegate(new GalleryItemDelegate(*gallery, combo));
        combo->view()->setMinimumWidth(gallery->GetWidth());
        if (gallery->GetHeight() > 0)
            combo->setMaxVisibleItems(std::max(1, gallery->GetHeight() / gallery->GetItemSize().height()));
        preview = new RibbonComboPreview(*combo, *gallery);
    }
    QObject::connect(combo, &QComboBox::activated, combo, [guard, combo, preview](int index) {
        if (!guard)
            return;
        if (preview)
            preview->Apply();
        guard->ChooseItem(index);
        if (guard)
            ShowCommitted(*combo, *guard);
    });
    return combo;
}
}

QWidget* RibbonControlEditors::Create(RibbonControl& control, QWidget* parent)
{
    QWidget* editor = nullptr;
    if (auto* edit = qobject_cast<RibbonEditControl*>(&control); edit && edit->GetCustomPainter())
        editor = new RibbonPaintedEdit(*edit, parent);
    else if (edit)
        editor = CreateEdit(*edit, parent);
    else if (auto* combo = qobject_cast<RibbonComboBoxControl*>(&control))
        editor = CreateCombo(*combo, parent);
    if (editor)
        Sync(*editor, control);
    return editor;
}

void RibbonControlEditors::Sync(QWidget& editor, const RibbonControl& control)
{
    editor.setEnabled(control.GetEnabled());
    editor.setToolTip(ToolTipHtml::Make(RibbonLayout::DisplayText(control.GetTooltip()), control.GetDescription()));
    if (qobject_cast<RibbonPaintedEdit*>(&editor))
        editor.update();
    else if (auto* edit = qobject_cast<QLineEdit*>(&editor))
    {
        if (const auto* model = qobject_cast<const RibbonEditControl*>(&control))
            SyncEdit(*edit, *model, edit->hasFocus());
    }
    else if (auto* combo = qobject_cast<QComboBox*>(&editor))
    {
        // The box keeps what it shows while its list is open: the control follows the previewed
        // item then, and the box would keep showing it once the list closed without a choice.
        if (const auto* model = qobject_cast<const RibbonComboBoxControl*>(&control))
            SyncCombo(*combo, *model, combo->view()->isVisible() || (combo->isEditable() && combo->hasFocus()));
    }
}
