/*
 * Shows a print preview of an IPrintSource with "print" and "close" buttons. The preview widget
 * and the system print dialog both go through PaintPages, so the screen and the printer get the
 * same pages. The owner's closed callback runs at most once, whether the dialog is closed by the
 * user or deleted along with its parent.
 */
#include "core/print/PrintDialog.h"

#include "core/print/PrintDialogExport.h"

#include "platform/modules/IPrintSource.h"
#include "platform/modules/PrintMargins.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// The source may be null: the title is then empty and PaintPages draws nothing. WA_DeleteOnClose
// makes a close delete the dialog, so closeEvent and then the destructor both reach TellClosed.
PrintDialog::PrintDialog(std::shared_ptr<IPrintSource> source, QWidget* window, ClosedCallback closed)
    : m_source(std::move(source))
    , m_window(window)
    , m_closed(std::move(closed))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setMinimumSize(MinimalSize());
    setWindowTitle(m_source ? m_source->GetTitle() : QString());

    m_preview = new QPrintPreviewWidget(this);
    // The preview asks for pages whenever it repaints, and PaintPages fills the printer it is
    // given.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintPages(printer); });
    auto* print = new QPushButton(QStringLiteral("Drukuj..."), this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(print, &QPushButton::clicked, this, &PrintDialog::Print);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);
}

// A dialog that goes with its parent (the panel closes) still tells its owner.
PrintDialog::~PrintDialog()
{
    TellClosed();
}

void PrintDialog::CreatePrintDialog(QWidget* parent)
{
    // Once reparented, the dialog is a child widget covering the parent's whole rect. With no
    // parent it stays a top-level window.
    setParent(parent);
    setWindowState(Qt::WindowMaximized);
    if (parent)
        setGeometry(parent->rect());
    show();
    raise();
}

void PrintDialog::closeEvent(QCloseEvent* event)
{
    TellClosed();
    event->accept();
}

void PrintDialog::PaintPages(QPrinter* printer) const
{
    if (!m_source)
        return;
    // The page count is asked for with the area of this printer's layout and resolution, so the
    // preview and a real printer may get different counts.
    const QRectF area = PrintMargins::PageRect(printer->pageLayout(), printer->resolution());
    const int count = m_source->GetPageCount(area);
    QPainter painter(printer);
    for (int index = 0; index < count; ++index)
    {
        // A new page is started only between pages, so no blank sheet comes before the first page
        // or after the last.
        if (index > 0)
            printer->newPage();
        m_source->PrintPage(painter, area, index);
    }
}

void PrintDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PaintPages(&printer);
}

void PrintDialog::TellClosed()
{
    if (!m_closed)
        return;
    // The callback is moved out and cleared before it runs. A second call, such as the destructor
    // after closeEvent or a close started from inside the callback, then finds it empty and
    // returns.
    const ClosedCallback closed = std::move(m_closed);
    m_closed = nullptr;
    closed(m_window.data());
}

PrintDialogBase* Q4CreatePrintDialog(const std::shared_ptr<IPrintSource>& source, QWidget* window,
                                     const PrintDialogBase::ClosedCallback& closed)
{
    // The caller gets a raw pointer to a dialog that deletes itself when closed.
    return new PrintDialog(source, window, closed);
}
