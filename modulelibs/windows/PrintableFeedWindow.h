#pragma once
// A feed window that prints what it shows: its caption as the title, its header on every page
// and every row, page after page (the texts only, without the style's colours).

#include "modulelibs/windows/FeedWindow.h"
#include "platform/modules/IPrintSource.h"
#include "platform/modules/TextTablePrint.h"

class PrintableFeedWindow : public FeedWindow, public IPrintSource
{
    Q_OBJECT

public:
    using FeedWindow::FeedWindow;

    QString GetTitle() const override { return windowTitle(); }
    int GetPageCount(const QRectF& pageRect) const override;
    void PrintPage(QPainter& painter, const QRectF& pageRect, int page) const override;
};
