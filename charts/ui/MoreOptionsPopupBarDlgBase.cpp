/*
 * Creates the shared footer buttons and connects them to the derived popup's virtual hooks.
 * "Przywróć" runs RestoreValues and then FillValues. "Utwórz styl" opens a name popup whose
 * callback calls CreateStyle and closes the bar on success, and "Zamknij" closes the bar. Controls
 * are found by their kControlId property, which both the tooltip setup and ControlById rely on.
 */
#include "charts/ui/MoreOptionsPopupBarDlgBase.h"

#include "charts/ui/SaveDisplayStyleToStylePopupDlg.h"
#include "ribbon/controls/CommonBitmapButton.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/controls/ToolTipsHTMLBase.h"
#include "ribbon/popups/Separator.h"

#include <QGridLayout>
#include <QHBoxLayout>

MoreOptionsPopupBarDlgBase::MoreOptionsPopupBarDlgBase(RibbonControlPopupEx* control,
                                                       PopupBarBase::IPopupAreaObserver& areaObserver, Options options,
                                                       QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_areaObserver(areaObserver)
    , m_options(std::move(options))
    , m_restore(new CommonBitmapButton(kRestoreImage, this))
    , m_createStyle(new CommonBitmapButton(kCreateStyleImage, this))
    , m_close(new CommonBitmapButton(kCloseImage, this))
{
    m_restore->setText(QStringLiteral("Przywróć"));
    m_createStyle->setText(QStringLiteral("Utwórz styl"));
    m_close->setText(QStringLiteral("Zamknij"));
    // These ids let SetToolTips find the footer buttons through ControlById.
    m_restore->setProperty(kControlId, kRestoreId);
    m_createStyle->setProperty(kControlId, kCreateStyleId);
    m_close->setProperty(kControlId, kCloseId);
    connect(m_restore, &QAbstractButton::clicked, this, [this] {
        // FillValues runs after RestoreValues so each control shows the restored value.
        RestoreValues();
        FillValues();
    });
    connect(m_createStyle, &QAbstractButton::clicked, this, &MoreOptionsPopupBarDlgBase::OpenStyleNamePopup);
    connect(m_close, &QAbstractButton::clicked, this, &MoreOptionsPopupBarDlgBase::ClosePopupBar);
}

void MoreOptionsPopupBarDlgBase::AddFooter(QGridLayout& layout, int row, int columns)
{
    auto* line = new Separator(QString(), this);
    line->setProperty(kControlId, 1281u);
    layout.addWidget(line, row, 0, 1, columns);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addWidget(m_createStyle);
    buttons->addStretch();
    buttons->addWidget(m_close);
    // The buttons go in the row below the line, so the footer uses rows row and row+1.
    layout.addLayout(buttons, row + 1, 0, 1, columns);
}

void MoreOptionsPopupBarDlgBase::Start()
{
    // Runs the virtual hooks; when called from a derived constructor body, they dispatch to that
    // class's overrides.
    SetToolTips();
    m_createStyle->setVisible(m_options.extended);
    FillValues();
}

void MoreOptionsPopupBarDlgBase::SetToolTips()
{
    SetToolTip(kRestoreId, 353);
    SetToolTip(kCreateStyleId, 354);
    SetToolTip(kCloseId, 111);
}

void MoreOptionsPopupBarDlgBase::SetToolTip(std::uint32_t controlId, std::uint32_t stringId)
{
    QWidget* control = ControlById(controlId);
    // A tooltip is set only when both the control and its strings are found; otherwise nothing
    // changes.
    const std::optional<ToolTipsHTMLBase::ToolTipStrings> strings = ToolTipsHTMLBase().LoadToolTipStrings(stringId);
    if (control && strings)
        control->setToolTip(ToolTipsHTMLBase::CreateHTMLToolTipContent(strings->caption, strings->description));
}

QWidget* MoreOptionsPopupBarDlgBase::ControlById(std::uint32_t id) const
{
    // A linear search over all descendant widgets; when ids repeat, the first one found is
    // returned.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kControlId).toUInt() == id)
            return child;
    return nullptr;
}

SaveDisplayStyleToStylePopupDlg* MoreOptionsPopupBarDlgBase::StyleNamePopup() const
{
    // A name popup that was created but is hidden counts as not open.
    return m_styleName && m_styleName->isVisible() ? m_styleName.data() : nullptr;
}

void MoreOptionsPopupBarDlgBase::ClosePopupBar()
{
    if (m_control)
        m_control->ClosePopupBar(false);
}

bool MoreOptionsPopupBarDlgBase::SaveStyles() const
{
    // Also false when no save callback was given.
    return m_options.saveStyles && m_options.saveStyles();
}

void MoreOptionsPopupBarDlgBase::EnableFooter(bool enable)
{
    m_restore->setEnabled(enable);
    m_createStyle->setEnabled(enable);
}

void MoreOptionsPopupBarDlgBase::OpenStyleNamePopup()
{
    // Clicking again while the name popup is showing does nothing.
    if (StyleNamePopup())
        return;
    if (!m_styleName)
        m_styleName = new SaveDisplayStyleToStylePopupDlg([this](const QString& name) {
            if (CreateStyle(name))
                ClosePopupBar();
        }, m_areaObserver, this);
    m_styleName->ShowAtAnchor(QRect(m_createStyle->mapToGlobal(QPoint(0, 0)), m_createStyle->size()));
}
