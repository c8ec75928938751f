#pragma once
// The OK and Cancel buttons of the ribbon's popups: small image buttons, a tick for OK and a
// cross for Cancel, whose words ("OK", "Anuluj") are their tooltip and accessible name. Main
// thread only.

#include "ribbon/controls/CommonBitmapButton.h"

#include <cstdint>

class PopupBarButtonOkCancel : public CommonBitmapButton
{
    Q_OBJECT

public:
    static constexpr std::uint32_t kOkImage = 1087;
    static constexpr std::uint32_t kCancelImage = 1089;

    // ok: the OK button (kind 1), else the Cancel button (kind 0).
    explicit PopupBarButtonOkCancel(bool ok, QWidget* parent = nullptr);

    int Kind() const { return m_ok ? 1 : 0; }

private:
    bool m_ok;
};
