#include "cloud/ui/CloudAlertKindSubDlg.h"

#include "cloud/engine/CloudAlertData.h"
#include "cloud/ui/CloudAlertConditNameCtrl.h"
#include "cloud/ui/CloudAlertDefinitionDlg.h"
#include "cloud/ui/CloudAlertOperatorKindCtrl.h"
#include "cloud/ui/CloudAlertValue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>

namespace
{
const QStringList kConditions = {QStringLiteral("wybierz warunek"),
                                 QStringLiteral("Kurs"),
                                 QStringLiteral("Oferta kupna"),
                                 QStringLiteral("Oferta sprzedaży"),
                                 QStringLiteral("Zmiana kursu w punktach"),
                                 QStringLiteral("ABS zmiany kursu"),
                                 QStringLiteral("Procentowa zmiana kursu"),
                                 QStringLiteral("ABS procentowej zmiany kursu"),
                                 QStringLiteral("Wolumen"),
                                 QStringLiteral("Obrót")};
const QStringList kOperators = {QStringLiteral(">"),  QStringLiteral("<"), QStringLiteral(">="),
                                QStringLiteral("<="), QStringLiteral("="), QStringLiteral("<>")};
const QString kError = QStringLiteral("błąd");
}

CloudAlertKindSubDlg::CloudAlertKindSubDlg(CloudAlertDefinitionDlg& owner, int side)
    : CloudAlertDefSubDlgBase(owner)
    , m_side(side)
    , m_condition(new CloudAlertConditNameCtrl)
    , m_operator(new CloudAlertOperatorKindCtrl)
    , m_value(new CloudAlertValue)
{
    for (int condition = 0; condition < kConditions.size(); ++condition)
        m_condition->addItem(kConditions[condition], condition);
    for (int op = 0; op < kOperators.size(); ++op)
        m_operator->addItem(kOperators[op], op);
    SelectDefaultOperator();

    // The check box stands in the frame's caption; the controls stay usable on a side not in
    // use, since choosing a condition there turns the side on. The controls lie over the frame
    // as the band's own children, so that a list closing hands the focus to the band itself.
    auto* frame = new QGroupBox(QStringLiteral("Opis grupy"), this);
    frame->setObjectName(QString::number(kGroupId));
    auto* row = new QHBoxLayout;
    row->addWidget(m_condition, 3);
    row->addWidget(m_operator, 1);
    row->addWidget(m_value, 2);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 0, 2, 2);
    grid->addWidget(frame, 0, 0);
    grid->addLayout(row, 0, 0);
    m_sideBox.Create(*this, *frame);
    m_sideBox.SetEventsHandler(this);
    m_sideBox.SetText(side == 0 ? QStringLiteral("Alert kupna") : QStringLiteral("Alert sprzedaży"));
    row->setContentsMargins(8, m_sideBox.CheckBox()->height() + 2, 8, 6);
    // The keyboard goes through the side as it reads: its check box, then the row.
    setTabOrder(m_sideBox.CheckBox(), m_condition);
    setTabOrder(m_condition, m_operator);
    setTabOrder(m_operator, m_value);
    connect(m_sideBox.CheckBox(), &QCheckBox::clicked, this, [this] { Owner().OnSideStateChanged(); });
    connect(m_condition, &QComboBox::activated, this, [this] { OnChoice(); });
    connect(m_operator, &QComboBox::activated, this, [this] { OnChoice(); });
}

QString CloudAlertKindSubDlg::ConditionText(int condition)
{
    return condition >= 0 && condition < kConditions.size() ? kConditions[condition] : kError;
}

QString CloudAlertKindSubDlg::OperatorText(int op)
{
    if (op == -1)
        return QStringLiteral("wybierz");
    return op >= 0 && op < kOperators.size() ? kOperators[op] : kError;
}

int CloudAlertKindSubDlg::ValuePrecision(int condition) const
{
    switch (condition)
    {
    case 4:
        return 0;
    case kConditionPercentChange:
        return 2;
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
        return Owner().SeriesPrecision(2);
    case 8:
        return Owner().SeriesPrecision(3);
    case 9:
        return Owner().SeriesPrecision(14);
    default:
        return 0;
    }
}

std::optional<double> CloudAlertKindSubDlg::ParseValue(const QString& text, int condition)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString number = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (!decimal.match(number).hasMatch())
        return std::nullopt;
    const double value = number.toDouble();
    if (value < 0.0 && condition != kConditionPercentChange)
        return std::nullopt;
    return value;
}

void CloudAlertKindSubDlg::Load(const std::shared_ptr<const CloudAlertData>& alert)
{
    if (!alert)
    {
        SelectDefaultOperator();
        return;
    }
    const bool inUse = m_side == 0 ? alert->buyDefined : alert->sellDefined;
    m_sideBox.SetChecked(inUse);
    if (!inUse)
        return;
    const int condition = m_side == 0 ? alert->buyItemType : alert->sellItemType;
    const int op = m_side == 0 ? alert->buyOperator : alert->sellOperator;
    m_condition->setCurrentIndex(m_condition->findData(condition));
    m_operator->setCurrentIndex(op >= 0 && op < m_operator->count() ? op : -1);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->SetValue(ValuePrecision(condition), m_side == 0 ? alert->buyValue : alert->sellValue);
}

int CloudAlertKindSubDlg::GetCondition() const
{
    return m_condition->currentIndex() > 0 ? m_condition->currentData().toInt() : 0;
}

int CloudAlertKindSubDlg::GetOperator() const
{
    return m_operator->currentIndex();
}

std::optional<double> CloudAlertKindSubDlg::GetValue() const
{
    return ParseValue(m_value->text(), GetCondition());
}

bool CloudAlertKindSubDlg::IsInUse() const
{
    return m_sideBox.IsChecked();
}

void CloudAlertKindSubDlg::SelectDefaultOperator()
{
    m_operator->setCurrentIndex(m_side == 0 ? 0 : 1);
}

void CloudAlertKindSubDlg::OnChoice()
{
    if (GetCondition() != 0 && GetOperator() >= 0 && !IsInUse())
        m_sideBox.SetChecked(true);
    Owner().OnSideStateChanged();
}

void CloudAlertKindSubDlg::paintEvent(QPaintEvent* event)
{
    CloudAlertDefSubDlgBase::paintEvent(event);
    QPainter painter(this);
    m_sideBox.DrawFrame(painter);
}
