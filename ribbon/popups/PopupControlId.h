#pragma once
// The control ids of the popup dialogs' children, kept as a property of each child so that the
// dialog's code, its tests and the tooltips find a control by the id it was given.

#include <QVariant>
#include <QWidget>

namespace PopupControlId
{
inline constexpr char kProperty[] = "controlId";

inline void Set(QWidget* control, int id)
{
    control->setProperty(kProperty, id);
}

// 0 for a widget without an id.
inline int Of(const QObject* control)
{
    return control->property(kProperty).toInt();
}

// The dialog's descendant of that class and id; null when there is none.
template <typename Control = QWidget>
Control* Find(const QWidget* dialog, int id)
{
    for (Control* control : dialog->findChildren<Control*>())
    {
        if (Of(control) == id)
            return control;
    }
    return nullptr;
}
}
