/*
 * Turns one cloud answer (an HTTP status plus a body) into a verdict, a refusal flag and a Polish
 * message for the user. The constructor parses the body once, keeping the parsed root or, failing
 * that, the raw text. Check then routes by status, by login error, or by the codes found in the
 * XML or text. All paths end in Report and Tell, which set m_refused and m_toldText; the accessors
 * read these afterwards, so call Check first.
 */
#include "cloud/engine/CloudHttpControlResults.h"

#include "cloud/engine/CloudAnswerReader.h"
#include "cloud/engine/CloudXml.h"
#include "platform/base/HttpResponse.h"
#include "cloud/engine/ICloudMediator.h"
#include "core/engine/XMLElement.h"
#include "platform/base/Log.h"

#include <map>

namespace
{
// Includes the closing quote and the colon, so the code's digits start right after the match.
const QString kReturnCodeMarker = QStringLiteral("return_code\":");
// Any status from this one up marks the answer as a refusal in Check, whatever the body says.
constexpr int kFirstErrorStatus = 400;
// The server's own error texts are shown as they come, but no longer than this.
constexpr qsizetype kMaxServerTextLength = 2000;

// A code missing from the table yields kUndefinedErrorText, never an empty result; only entries
// stored as "" give empty text.
QString Lookup(const std::map<std::int32_t, const char*>& table, std::int32_t code)
{
    const auto found = table.find(code);
    return found == table.end() ? CloudHttpControlResults::kUndefinedErrorText : QString::fromUtf8(found->second);
}

// Code 1 is left out here because AlertStateText words it by request kind; the empty entry at -4
// means Tell stays silent for that state.
const std::map<std::int32_t, const char*> kAlertStates = {
    {-10, "Brak serwera."},
    {-5, "Usunięty - błąd."},
    {-4, ""},
    {-3, "Wysłany na serwer do usunięcia."},
    {-2, "Oznaczony do usunięcia."},
    {-1, "Potwierdzony przez serwer - błąd."},
    {0, "Nowy (nie wysłany na serwer)."},
    {2, "Ponownie wysłany na serwer."},
    {10, "Aktywny - potwierdzony przez serwer."},
};

// Read through ReturnCodeText; CheckText and CheckXml treat every code above zero as good and zero
// or below as bad.
const std::map<std::int32_t, const char*> kReturnCodes = {
    {-127, "Nieznany błąd serwera - db."},
    {-35, "Użytkownik nieaktywny."},
    {-34, "Brak obiektu."},
    {-33, "Brak uprawnień użytkownika."},
    {-32, "Przekroczono limit alertów."},
    {-13, "Brak odpowiedzi od pośrednika, nie zostanie dodany."},
    {-12, "Nie można wysłać danych do pośrednika."},
    {-11, "Brak odpowiedzi od pośrednika, los nieznany."},
    {-10, "Nie można się połączyć/brak pośrednika."},
    {-5, "Brak połączenia z serwerem."},
    {-4, "Brak obiektu lub już w trakcie usuwania."},
    {-3, "Zapisany w db, nie można wysłać do serwera, będzie ponawiany i nie ucieknie."},
    {-2, "Nieznany błąd serwera - db."},
    {-1, "Błąd walidacji."},
    {1, "Alert został prawidłowo uruchomiony w Chmurze."},
    {2, "Już był zapisany, oczekuje w kolejce do dodania do db i wysłania na serwer, operacja może zaginąć."},
    {3, "Już był dodany do db, status wysłania w db."},
    {4, "Przyjęty, zapisany w db."},
};

// Used only for eGetAlertEvents answers, where 0 alone is good; its empty text means success is
// never shown.
const std::map<std::int32_t, const char*> kNotificationErrors = {
    {0, ""},
    {1, "Błąd serwera, na pewno nie zakolejkowane."},
    {2, "Zbyt długa treść wiadomości."},
    {3, "Niedozwolona kombinacja type/subtype."},
    {4, "Brak/błędne dane dla danego type/subtype."},
    {5, "Błędna struktura danych."},
    {6, "Niedozwolony channel."},
    {7, "Brak kontaktu użytkownika, powiadomienie zapisane i nie zostanie wysłane."},
    {8, "Użytkownika ma wyłączone powiadomienia na tym kanale, powiadomienie zapisane i nie zostanie wysłane."},
};
}

const QString CloudHttpControlResults::kUndefinedUserText =
    QStringLiteral("Niezdefiniowany użytkownik Chmury. Nieprawidłowa nazwa użytkownika lub hasło.");
const QString CloudHttpControlResults::kNoConnectionText = QStringLiteral("Brak połączenia z serwerem Chmury.");
const QString CloudHttpControlResults::kUndefinedErrorText = QStringLiteral("Nieokreślony błąd");

CloudHttpControlResults::CloudHttpControlResults(CloudRequestKind kind, const QString& answer, int status,
                                                 ICloudMediator* mediator)
    : m_status(status)
    , m_root(CloudAnswerReader::Parse(answer, true))
    , m_kind(kind)
    , m_mediator(mediator)
{
    // m_text is filled only when there is no parsed root, so CheckText always works on the raw
    // answer and never on XML.
    if (!m_root)
        m_text = answer;
}

CloudHttpControlResults::~CloudHttpControlResults() = default;

bool CloudHttpControlResults::Check(bool quietWhenGood)
{
    // Set before the early returns, so a 401 still counts as a refusal even though CheckLogin only
    // tells the user.
    m_refused = m_status >= kFirstErrorStatus;
    if (m_status == 401)
    {
        CheckLogin();
        return false;
    }
    // A host that cannot be resolved has no body worth reading; only the no-connection text is
    // told.
    if (m_status == HttpResponse::kHostNotResolvedStatus)
    {
        Tell(kNoConnectionText);
        return false;
    }
    // Which branch runs was fixed in the constructor by whether parsing gave a root.
    return m_root ? CheckXml(quietWhenGood) : CheckText(quietWhenGood);
}

void CloudHttpControlResults::ShowInfo(ICloudMediator* mediator, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString shown = text + QLatin1Char('\n');
    Log::WriteInfo(shown, QStringLiteral("CloudAlert"), QStringLiteral("CloudHttpControlResults::ShowInfo"), __LINE__);
    if (mediator)
        mediator->ShowInfo(shown);
}

void CloudHttpControlResults::ShowError(ICloudMediator* mediator, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString shown = text + QLatin1Char('\n');
    Log::WriteError(shown, QStringLiteral("CloudAlert"), QStringLiteral("CloudHttpControlResults::ShowError"), __LINE__);
    if (mediator)
        mediator->ShowInfo(shown);
}

QString CloudHttpControlResults::AlertStateText(std::int32_t code, CloudRequestKind kind)
{
    // Code 1 means success for both adding and editing, so the text depends on the kind instead of
    // the table.
    if (code == 1)
        return kind == eAddAlert ? QStringLiteral("Alert został prawidłowo uruchomiony w Chmurze.")
                                 : QStringLiteral("Alert został zmodyfikowany.");
    return Lookup(kAlertStates, code);
}

QString CloudHttpControlResults::ReturnCodeText(std::int32_t code)
{
    return Lookup(kReturnCodes, code);
}

QString CloudHttpControlResults::NotificationErrorText(std::int32_t code)
{
    return Lookup(kNotificationErrors, code);
}

void CloudHttpControlResults::CheckLogin()
{
    if (!m_root)
        return;
    // A missing auth element or error number, or error 0, tells nothing, so a 401 may end with
    // HasTold false.
    const std::shared_ptr<XMLElement> auth = CloudXml::Find(*m_root, QStringLiteral("auth"));
    const std::optional<std::int32_t> error = auth ? CloudXml::Number(*auth, QStringLiteral("error")) : std::nullopt;
    if (!error || *error == 0)
        return;
    // Errors 1 and 2 both get the wrong-login text; any other number is shown in brackets.
    if (*error == 1 || *error == 2)
        Tell(kUndefinedUserText);
    else
        Tell(QStringLiteral("Inny błąd logowania (%1)").arg(*error));
}

bool CloudHttpControlResults::CheckText(bool quietWhenGood)
{
    // Without the marker, or without a closing brace after it, the answer is not good but also not
    // a refusal.
    const qsizetype marker = m_text.indexOf(kReturnCodeMarker);
    if (marker < 0)
        return false;
    // For {"return_code":4} the substring between the marker and '}' is "4", so code 4 is good and
    // gets its table text.
    const qsizetype start = marker + kReturnCodeMarker.size();
    const qsizetype end = m_text.indexOf(QLatin1Char('}'), start);
    if (end < 0)
        return false;
    const std::int32_t code = CloudXml::ToNumber(m_text.mid(start, end - start));
    // Notification answers use their own scale, where only 0 is good.
    if (m_kind == eGetAlertEvents)
        return Report(code == 0, NotificationErrorText(code), quietWhenGood);
    return Report(code > 0, ReturnCodeText(code), quietWhenGood);
}

bool CloudHttpControlResults::CheckXml(bool quietWhenGood)
{
    // An alert's status outranks its return_code; statuses -10, -5 and -1 are bad, and any other
    // status, unknown ones included, counts as good.
    if (const std::shared_ptr<XMLElement> alert = CloudXml::Find(*m_root, QStringLiteral("alertdefinition")))
    {
        if (const std::optional<std::int32_t> status = CloudXml::Number(*alert, QStringLiteral("status")))
            return Report(*status != -10 && *status != -5 && *status != -1, AlertStateText(*status, m_kind),
                          quietWhenGood);
        // Used only when the alert element carries no status.
        if (const std::optional<std::int32_t> code = CloudXml::Number(*alert, QStringLiteral("return_code")))
            return Report(*code > 0, ReturnCodeText(*code), quietWhenGood);
        // An alert element with neither number is not good, yet nothing is told and nothing is
        // refused.
        return false;
    }
    if (const std::shared_ptr<XMLElement> errors = CloudXml::Find(*m_root, QStringLiteral("errors")))
    {
        QString text;
        // Each child of errors adds one line of text and marks the answer as refused, even if its
        // text is empty.
        for (const std::shared_ptr<XMLElement>& error : CloudXml::ChildElements(*errors))
        {
            text += error->GetText() + QLatin1Char('\n');
            m_refused = true;
        }
        // Cut at kMaxServerTextLength characters, with "..." added, so the result can be three
        // characters longer.
        if (text.size() > kMaxServerTextLength)
            text = text.left(kMaxServerTextLength) + QStringLiteral("...");
        Tell(text);
    }
    // An errors list never makes the answer good, and neither does a root that has neither
    // element.
    return false;
}

void CloudHttpControlResults::Tell(const QString& text)
{
    if (text.isEmpty())
        return;
    // The text is kept even when showing is held back, so that ToldText and HasTold still report
    // it after KeepMessage.
    m_toldText = text;
    if (!m_keepMessage)
        ShowInfo(m_mediator, text);
}

bool CloudHttpControlResults::Report(bool good, const QString& text, bool quietWhenGood)
{
    // Never cleared here: once a status or an error list has set it, a good code cannot undo it.
    m_refused = m_refused || !good;
    // A good result is told only when the caller did not ask for quiet; a bad one is always told,
    // unless its text is empty.
    if (!good || !quietWhenGood)
        Tell(text);
    return good;
}
