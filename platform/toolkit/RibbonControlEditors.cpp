#include "platform/toolkit/RibbonControlEditors.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItemDelegate.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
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

// Tells the edit control whether the user is typing in its widget, and commits on Enter: once,
// and the key goes no further (a menu holding the edit would run its control again).
class EditKeys : public QObject
{
public:
    EditKeys(RibbonEditControl& control, QLineEdit& edit)
        : QObject(&edit)
        , m_control(&control)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (m_control && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_control->SetFocused(event->type() == QEvent::FocusIn);
        if (event->type() == QEvent::FocusOut && edit)
            edit->home(false);
        if (!IsEnter(event) || !edit)
            return QObject::eventFilter(watched, event);
        if (m_control)
        {
            m_control->CommitText(edit->text());
            if (m_control)
                ShowCommitted(*edit, *m_control);
        }
        return true;
    }

private:
    QPointer<RibbonEditControl> m_control;
};

QLineEdit* CreateEdit(RibbonEditControl& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->installEventFilter(new EditKeys(control, *edit));
    const QPointer<RibbonEditControl> guard(&control);
    // Leaving the box commits only a text the user changed.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [guard, edit] {
        if (guard && guard->GetEditText() != edit->text())
        {
            guard->CommitText(edit->text());
            if (guard)
                ShowCommitted(*edit, *guard);
        }
    });
    return edit;
}

// An editable combo box left to Qt would complete a typed "7" to the item "75", add a typed
// text to its list and choose it: the control takes exactly what was typed, on Enter, and
// leaving the box without Enter puts the stored value back.
class ComboKeys : public QObject
{
public:
    ComboKeys(RibbonComboBoxControl& control, QComboBox& combo)
        : QObject(&combo)
        , m_control(&control)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!m_control || !combo || !combo->isEditable())
            return QObject::eventFilter(watched, event);
        // Qt's own handling of the focus loss would choose an item named like the typed text.
        if (event->type() == QEvent::FocusOut)
        {
            SyncCombo(*combo, *m_control, false);
            const QSignalBlocker blocker(combo);
            combo->event(event);
            return true;
        }
        if (!IsEnter(event) || combo->view()->isVisible())
            return QObject::eventFilter(watched, event);
        m_control->CommitText(combo->currentText());
        if (m_control)
            ShowCommitted(*combo, *m_control);
        return true;
    }

private:
    QPointer<RibbonComboBoxControl> m_control;
};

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
    combo->installEventFilter(new ComboKeys(control, *combo));
    if (GalleryControl* gallery = ComboGallery(control))
    {
        combo->setItemDelegate(new GalleryItemDelegate(*gallery, combo));
        combo->view()->setMinimumWidth(gallery->GetWidth());
        if (gallery->GetHeight() > 0)
            combo->setMaxVisibleItems(std::max(1, gallery->GetHeight() / gallery->GetItemSize().height()));
    }
    const QPointer<RibbonComboBoxControl> guard(&control);
    QObject::connect(combo, &QComboBox::activated, combo, [guard, combo](int index) {
        if (!guard)
            return;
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
        if (const auto* model = qobject_cast<const RibbonComboBoxControl*>(&control))
            SyncCombo(*combo, *model, combo->hasFocus());
    }
}
