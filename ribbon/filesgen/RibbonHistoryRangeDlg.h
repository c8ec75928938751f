#pragma once
// The history-range popup of the files generator: the start and end dates of the history to
// write, " Pobierz" and " Przerwij" in one place (whichever the library allows shows) and
// "Zamknij", image buttons under a separator line. Each date's allowed range follows the other
// date, so the start stays at least a day before the end and the end never passes now. The
// library calls RefreshButtons whenever fetching starts or ends. Main thread only.

#include "ribbon/popups/BasePopupBarDlg.h"

#include <QDateTime>

#include <cstdint>
#include <functional>

class AppFilesGeneratorConsumer;
class CommonBitmapButton;
class QDateTimeEdit;
class QLabel;
class RibbonControlPopupEx;
class Separator;

class RibbonHistoryRangeDlg : public BasePopupBarDlg
{
    Q_OBJECT

public:
    static constexpr int IDC_START_DATE = 1305;
    static constexpr int IDC_END_DATE = 1303;
    static constexpr int IDC_GET = 1139;
    static constexpr int IDC_STOP = 1357;
    static constexpr int IDC_CLOSE = 3;
    static constexpr int IDC_FROM_LABEL = 1140;
    static constexpr int IDC_TO_LABEL = 1141;
    static constexpr int IDC_SEPARATOR = 1301;

    // The buttons' images: fetch, stop and the popups' close image.
    static constexpr std::uint32_t kGetImage = 1139;
    static constexpr std::uint32_t kStopImage = 1357;
    static constexpr std::uint32_t kCloseImage = 9;

    // control: the ribbon control that hosts the popup (not owned, may be null in tests); now:
    // the clock, the system's when empty.
    RibbonHistoryRangeDlg(AppFilesGeneratorConsumer* consumer, RibbonControlPopupEx* control, QWidget* parent,
                          std::function<QDateTime()> now = {});

    // Reads the library's range into both dates and shows the right buttons.
    void Initialise();

    QDateTimeEdit* StartDate() const { return m_start; }
    QDateTimeEdit* EndDate() const { return m_end; }
    CommonBitmapButton* GetButton() const { return m_get; }
    CommonBitmapButton* StopButton() const { return m_stop; }
    CommonBitmapButton* CloseButton() const { return m_close; }
    Separator* Line() const { return m_separator; }

public slots:
    void RefreshButtons();

    void OnStartChanged();
    void OnEndChanged();
    void OnGetHistory();
    void OnStop();
    void OnClose();

private:
    void SetUpStart(const QDateTime& value);
    void SetUpEnd(const QDateTime& value);
    void ClosePopup(bool apply);

    AppFilesGeneratorConsumer* m_consumer;
    RibbonControlPopupEx* m_control;
    std::function<QDateTime()> m_now;
    QDateTimeEdit* m_start;
    QDateTimeEdit* m_end;
    CommonBitmapButton* m_get;
    CommonBitmapButton* m_stop;
    CommonBitmapButton* m_close;
    QLabel* m_fromLabel;
    QLabel* m_toLabel;
    Separator* m_separator;
};
