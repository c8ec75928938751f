#pragma once
// The bottom band of the cloud alert definition dialog: the alert's name, the side to start
// from, the notification channels and the once-only option.

#include "cloud/ui/CloudAlertDefSubDlgBase.h"

#include <cstdint>
#include <memory>

class CloudAlertBeginSideCtrl;
class CloudAlertData;
class CloudAlertsGeneralSettingsBase;
class QCheckBox;
class QLineEdit;

class CloudAlertPropSubDlg : public CloudAlertDefSubDlgBase
{
    Q_OBJECT

public:
    // The ids the band's controls carry as its children (their object names).
    static constexpr int kNameId = 1367;
    static constexpr int kSoundId = 1369;
    static constexpr int kWindowId = 1370;
    static constexpr int kMailId = 1444;
    static constexpr int kSmsId = 1383;
    static constexpr int kPushId = 1375;
    static constexpr int kOnceId = 1445;
    static constexpr int kGroupId = 1388;

    explicit CloudAlertPropSubDlg(CloudAlertDefinitionDlg& owner);

    // 0 "Kupno", 1 "Sprzedaż", 2 "Obie", "błąd" for any other number.
    static QString StartSideText(int side);

    // With none, the options a new alert starts with and the name kept for a new alert.
    void Load(const std::shared_ptr<const CloudAlertData>& alert, const CloudAlertsGeneralSettingsBase& defaults,
              const QString& newAlertName);
    QString GetName() const;
    // 0 "Kupno", 1 "Sprzedaż", 2 "Obie", -1 none.
    int GetStartSide() const;
    std::uint8_t GetNotifications() const;
    bool IsOnce() const;
    // The start side may be chosen only for both sides without the once-only option.
    void SetBothSidesInUse(bool bothInUse);
    bool IsExpanded() const { return m_expanded; }

    QLineEdit* NameEdit() const { return m_name; }
    CloudAlertBeginSideCtrl* StartSideCombo() const { return m_startSide; }
    QCheckBox* SoundBox() const { return m_sound; }
    QCheckBox* WindowBox() const { return m_window; }
    QCheckBox* MailBox() const { return m_mail; }
    QCheckBox* SmsBox() const { return m_sms; }
    QCheckBox* PushBox() const { return m_push; }
    QCheckBox* OnceBox() const { return m_once; }

private:
    bool m_expanded = true;
    bool m_bothInUse = false;
    QLineEdit* m_name;
    CloudAlertBeginSideCtrl* m_startSide;
    QCheckBox* m_sound;
    QCheckBox* m_window;
    QCheckBox* m_mail;
    QCheckBox* m_sms;
    QCheckBox* m_push;
    QCheckBox* m_once;
};
