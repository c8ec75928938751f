#pragma once
// Watches the size of the window whose style is edited: a window that sizes itself to its style
// (a larger font, another row height) grows or shrinks while it is edited, and the edit mode then
// centres it again and clips it to its new area. Main thread only.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class EditedWindowSizeWatch : public QObject
{
public:
    // onResized runs after each change of the window's size, as long as this object lives.
    EditedWindowSizeWatch(QWidget& window, std::function<void()> onResized);
    ~EditedWindowSizeWatch() override;

    EditedWindowSizeWatch(const EditedWindowSizeWatch&) = delete;
    EditedWindowSizeWatch& operator=(const EditedWindowSizeWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_onResized;
};
