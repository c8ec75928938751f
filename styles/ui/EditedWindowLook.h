#pragma once
// Keeps the look of the window whose style is edited: the window is disabled for input while
// the editing lasts, yet it must show the style as it is, not greyed out as a disabled window
// is drawn. While this object lives the disabled colours of the window and of each of its parts
// are their enabled ones, also after the window or the theme sets colours anew; on going they
// are as before: a part's own, or its parent's. Main thread only.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <vector>

class EditedWindowLook : public QObject
{
public:
    explicit EditedWindowLook(QWidget& window);
    ~EditedWindowLook() override;

    EditedWindowLook(const EditedWindowLook&) = delete;
    EditedWindowLook& operator=(const EditedWindowLook&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Part
    {
        QPointer<QWidget> widget;
        // The disabled colours it had before, and which of them it had set itself.
        QPalette before;
        QPalette::ResolveMask ownDisabled = 0;
    };

    void Keep(QWidget& widget);
    static void ShowAsEnabled(QWidget& widget);
    static void Restore(const Part& part);

    std::vector<Part> m_parts;
};
