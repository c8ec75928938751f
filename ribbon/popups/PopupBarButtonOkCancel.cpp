/*
 * Builds the tick or cross image button and gives it "OK" or "Anuluj" as its tooltip and
 * accessible name.
 */
#include "ribbon/popups/PopupBarButtonOkCancel.h"

PopupBarButtonOkCancel::PopupBarButtonOkCancel(bool ok, QWidget* parent)
    : CommonBitmapButton(ok ? kOkImage : kCancelImage, parent)
    , m_ok(ok)
{
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("Anuluj");
    setToolTip(text);
    setAccessibleName(text);
}
