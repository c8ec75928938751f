/*
 * Builds the property group of the alert definition dialog and moves values between it and alert
 * data. The group holds a name field, a start-side combo filled from the three side texts, five
 * notification check boxes and a once-only box. Load fills the controls from an existing alert or,
 * when none is given, from the general defaults and a new-alert name. The getters read the
 * controls back, folding the notification boxes into one bit mask of CloudAlertData's bits.
 * SetBothSidesInUse stores its flag and enables the combo from that flag and the once-only box;
 * clicking the once-only box reruns it with the stored flag.
 */
#include "cloud/ui/CloudAlertPropSubDlg.h"

#include "cloud/engine/CloudAlertData.h"
#include "cloud/engine/CloudAlertsGeneralSettingsBase.h"
#include "cloud/ui/CloudAlertBeginSideCtrl.h"
#include "cloud/ui/CloudAlertDefinitionDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
// The order matters: each item's index is also its data and the number GetStartSide returns, so 0,
// 1 and 2 stand for these texts in turn.
const QStringList kStartSides = {QStringLiteral("Kupno"), QStringLiteral("Sprzedaż"), QStringLiteral("Obie")};
}

CloudAlertPropSubDlg::CloudAlertPropSubDlg(CloudAlertDefinitionDlg& owner)
    : CloudAlertDefSubDlgBase(owner)
    , m_name(new QLineEdit)
    , m_startSide(new CloudAlertBeginSideCtrl)
    , m_sound(new QCheckBox(QStringLiteral(" dźwięk")))
    , m_window(new QCheckBox(QStringLiteral(" okno")))
    , m_mail(new QCheckBox(QStringLiteral(" mail")))
    , m_sms(new QCheckBox(QStringLiteral(" sms")))
    , m_push(new QCheckBox(QStringLiteral(" push")))
    , m_once(new QCheckBox(QStringLiteral(" tylko raz")))
{
    for (int side = 0; side < kStartSides.size(); ++side)
        m_startSide->addItem(StartSideText(side), side);
    // With three sides this selects index 2, "Obie".
    m_startSide->setCurrentIndex(kStartSides.size() - 1);
    // Each object name is the id written in decimal, so the name field is named "1367".
    m_name->setObjectName(QString::number(kNameId));
    // Only typed: a drag over the name is the dialog's, which takes instruments alone.
    m_name->setAcceptDrops(false);
    m_sound->setObjectName(QString::number(kSoundId));
    m_window->setObjectName(QString::number(kWindowId));
    m_mail->setObjectName(QString::number(kMailId));
    m_sms->setObjectName(QString::number(kSmsId));
    m_push->setObjectName(QString::number(kPushId));
    m_once->setObjectName(QString::number(kOnceId));

    // Five rows must fit the band's 160 pixels.
    auto* properties = new QGroupBox(QStringLiteral("Właściwości alertu"), this);
    properties->setObjectName(QString::number(kGroupId));
    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(2);
    fields->addRow(QStringLiteral("Nazwa:"), m_name);
    fields->addRow(QStringLiteral("Zacznij od strony:"), m_startSide);
    // Made without a parent; adding it to the column layout at the end gives it the property group
    // as its parent.
    auto* channels = new QGroupBox(QStringLiteral("Sposób powiadomienia"));
    auto* boxes = new QHBoxLayout(channels);
    boxes->setContentsMargins(6, 2, 6, 2);
    for (QCheckBox* box : {m_sound, m_window, m_mail, m_sms, m_push})
        boxes->addWidget(box);
    auto* parameters = new QHBoxLayout;
    parameters->addWidget(new QLabel(QStringLiteral("Parametry:")));
    parameters->addWidget(m_once);
    parameters->addStretch();
    auto* column = new QVBoxLayout(properties);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(2);
    column->addLayout(fields);
    column->addWidget(channels);
    column->addLayout(parameters);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(properties);

    // Passes the stored flag because only the once-only box has changed. The clicked signal comes
    // only from the user, not from setChecked in Load, so after Load the combo keeps its state
    // until SetBothSidesInUse is called.
    connect(m_once, &QCheckBox::clicked, this, [this] { SetBothSidesInUse(m_bothInUse); });
}

void CloudAlertPropSubDlg::Load(const std::shared_ptr<const CloudAlertData>& alert,
                                const CloudAlertsGeneralSettingsBase& defaults, const QString& newAlertName)
{
    // An existing alert wins: defaults and newAlertName are ignored then, and the start side is
    // not touched in either branch.
    if (alert)
    {
        m_once->setChecked(alert->once);
        // The masked value is nonzero exactly when the bit is set, which converts to true for
        // setChecked.
        m_window->setChecked(alert->notifications & CloudAlertData::kWindowBit);
        m_mail->setChecked(alert->notifications & CloudAlertData::kMailBit);
        m_sms->setChecked(alert->notifications & CloudAlertData::kSmsBit);
        m_sound->setChecked(alert->notifications & CloudAlertData::kSoundBit);
        m_push->setChecked(alert->notifications & CloudAlertData::kPushBit);
        m_name->setText(alert->name);
        return;
    }
    m_mail->setChecked(defaults.IsMail());
    m_sms->setChecked(defaults.IsSms());
    m_window->setChecked(defaults.IsWindow());
    m_sound->setChecked(defaults.IsSound());
    m_push->setChecked(defaults.IsPush());
    m_once->setChecked(defaults.IsOnce());
    m_name->setText(newAlertName);
}

QString CloudAlertPropSubDlg::StartSideText(int side)
{
    // Anything outside 0 to 2, such as -1 or 3, gives "błąd".
    return side >= 0 && side < kStartSides.size() ? kStartSides[side] : QStringLiteral("błąd");
}

QString CloudAlertPropSubDlg::GetName() const
{
    return m_name->text();
}

int CloudAlertPropSubDlg::GetStartSide() const
{
    return m_startSide->currentIndex();
}

std::uint8_t CloudAlertPropSubDlg::GetNotifications() const
{
    // Each checked box ORs in its own bit, so with every box unchecked the result is 0.
    std::uint8_t bits = 0;
    if (m_push->isChecked())
        bits |= CloudAlertData::kPushBit;
    if (m_mail->isChecked())
        bits |= CloudAlertData::kMailBit;
    if (m_sms->isChecked())
        bits |= CloudAlertData::kSmsBit;
    if (m_sound->isChecked())
        bits |= CloudAlertData::kSoundBit;
    if (m_window->isChecked())
        bits |= CloudAlertData::kWindowBit;
    return bits;
}

bool CloudAlertPropSubDlg::IsOnce() const
{
    return m_once->isChecked();
}

void CloudAlertPropSubDlg::SetBothSidesInUse(bool bothInUse)
{
    m_bothInUse = bothInUse;
    // For example, both sides in use with once-only unchecked enables the combo; once-only checked
    // disables it whatever the flag.
    m_startSide->setEnabled(bothInUse && !m_once->isChecked());
}
