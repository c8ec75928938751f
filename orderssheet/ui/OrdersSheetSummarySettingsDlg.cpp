/*
 * Popup for bounding the summary's real-value range by kind 1 (m_bands) or kind 0 (m_distance)
 * with a percentage. Fill must run before use: it remembers the window, checks a radio from the
 * settings' borderKind and shows borderValue. OnOk parses and validates the percentage, closes the
 * popup, and only then hands kind and fraction to the window's pane manager. Return or Enter goes
 * to OnOk, Escape to OnCancel.
 */
#include "orderssheet/ui/OrdersSheetSummarySettingsDlg.h"

#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetPaneGeometry.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
constexpr int kBandsKind = 1;
constexpr int kDistanceKind = 0;
}

OrdersSheetSummarySettingsDlg::OrdersSheetSummarySettingsDlg(RibbonControlPopupEx* control, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_heading(new QLabel(QStringLiteral("Zakres wartości realnych"), this))
    , m_bands(new QRadioButton(QStringLiteral("widełki statyczne"), this))
    , m_distance(new QRadioButton(QStringLiteral("odległość od kursu"), this))
    , m_percent(new QLineEdit(this))
    , m_percentSign(new QLabel(QStringLiteral("%"), this))
    , m_separator(new Separator(QString(), this))
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
{
    // Each child gets its control id through PopupControlId, so it can be reached by that id.
    const std::pair<QWidget*, int> ids[] = {{m_heading, IDC_HEADING},        {m_bands, IDC_BANDS},
                                            {m_distance, IDC_DISTANCE},      {m_percent, IDC_PERCENT},
                                            {m_percentSign, IDC_PERCENT_SIGN}, {m_separator, IDC_SEPARATOR},
                                            {m_ok, IDC_OK},                  {m_cancel, IDC_CANCEL}};
    for (const auto& [control, id] : ids)
        PopupControlId::Set(control, id);
    // The group makes the two radios exclusive.
    auto* radios = new QButtonGroup(this);
    radios->addButton(m_bands);
    radios->addButton(m_distance);
    auto* percent = new QHBoxLayout;
    // The percent edit is indented under the radios.
    percent->addSpacing(20);
    percent->addWidget(m_percent);
    percent->addWidget(m_percentSign);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(m_heading);
    layout->addWidget(m_bands);
    layout->addWidget(m_distance);
    layout->addLayout(percent);
    layout->addWidget(m_separator);
    layout->addLayout(buttons);
    // Clicking a radio shows the stored value again, discarding typed text, and enables the edit
    // only for the distance kind.
    connect(m_bands, &QRadioButton::clicked, this, [this] { ShowValue(kBandsKind); });
    connect(m_distance, &QRadioButton::clicked, this, [this] { ShowValue(kDistanceKind); });
    connect(m_ok, &QAbstractButton::clicked, this, &OrdersSheetSummarySettingsDlg::OnOk);
    connect(m_cancel, &QAbstractButton::clicked, this, &OrdersSheetSummarySettingsDlg::OnCancel);
}

void OrdersSheetSummarySettingsDlg::Fill(OrderSheetMainDlg* window)
{
    m_window = window;
    if (!window)
    {
        m_percent->clear();
        return;
    }
    const int kind = window->GetSettings().borderKind;
    m_bands->setChecked(kind == kBandsKind);
    // Any kind other than 1 checks the distance radio.
    m_distance->setChecked(kind != kBandsKind);
    ShowValue(kind);
}

void OrdersSheetSummarySettingsDlg::ShowValue(int kind)
{
    // The value is stored as a fraction and shown as a percentage with two decimals: 0.035 shows
    // as "3.50". Without a window the text stays as it is.
    if (m_window)
        m_percent->setText(QString::asprintf("%0.2f", m_window->GetSettings().borderValue * 100.0));
    m_percent->setEnabled(kind != kBandsKind);
}

double OrdersSheetSummarySettingsDlg::ParsePercent(const QString& text)
{
    QString number = text.trimmed();
    // A comma is accepted as the decimal point, so " 2,5 " gives 2.5. Text that is not a number
    // gives 0.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

void OrdersSheetSummarySettingsDlg::OnOk()
{
    if (!m_window)
    {
        Close();
        return;
    }
    // Percentage to fraction: "3.5" becomes 0.035.
    const double value = ParsePercent(m_percent->text()) / 100.0;
    // On an invalid value the stored value is shown again and the edit is selected, and the popup
    // stays open.
    if (!OrdersSheetPaneGeometry::IsValidBorder(value))
    {
        ShowValue(m_distance->isChecked() ? kDistanceKind : kBandsKind);
        m_percent->selectAll();
        m_percent->setFocus();
        return;
    }
    // The window is held in a local guarded pointer across Close. The border is set only if the
    // window still exists once the popup has closed.
    QPointer<OrderSheetMainDlg> window = m_window;
    const int kind = m_distance->isChecked() ? kDistanceKind : kBandsKind;
    Close();
    if (window)
        window->Panes().SetRealBorder(kind, value);
}

void OrdersSheetSummarySettingsDlg::OnCancel()
{
    Close();
}

void OrdersSheetSummarySettingsDlg::Close()
{
    // The dialog stores the choice itself: no command follows the popup.
    if (m_control)
        m_control->ClosePopupBar(false);
}

void OrdersSheetSummarySettingsDlg::keyPressEvent(QKeyEvent* event)
{
    // Both Return keys accept and Escape cancels; every other key goes to the base dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        OnOk();
        return;
    }
    if (event->key() == Qt::Key_Escape)
    {
        OnCancel();
        return;
    }
    BasePopupBarDlg::keyPressEvent(event);
}
