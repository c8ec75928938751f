#pragma once
// The live preview of a ribbon combo box's list, whose rows the gallery in the combo's popup
// draws (item i of the gallery is row i of the list). The row the pointer or the arrow keys move
// onto is hovered in the gallery, which sends the selection notification, so the command target
// shows the item on the window at once; the pointer off every row, or the list closed without a
// choice, ends the preview and the committed value comes back. A chosen row ends the preview as
// applied just before the combo box commits it. Made by the combo's editor, main thread only.

#include <QObject>
#include <QPointer>

class GalleryControl;
class QComboBox;

class RibbonComboPreview : public QObject
{
public:
    // Lives as the combo box's child.
    RibbonComboPreview(QComboBox& combo, GalleryControl& gallery);
    ~RibbonComboPreview() override;

    // The user chose a row: called before the combo box commits it.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hover(int row);
    void End();

    QComboBox& m_combo;
    QPointer<GalleryControl> m_gallery;
};
