#include "modulelibs/chart/ChartBars.h"
#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartPrint.h"
#include "tests/support/GuiTestApplication.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{
// The chart window prints through ChartPrint alone; this stands in for it.
class ChartSource : public IPrintSource
{
public:
    ChartSource(const ChartDocument& document, const ChartBars& bars, QSize windowSize)
        : m_document(document), m_bars(bars), m_windowSize(windowSize)
    {
    }
    QString GetTitle() const override { return QStringLiteral("Wykres"); }
    int GetPageCount(const QRectF&) const override { return 1; }
    void PrintPage(QPainter& painter, const QRectF& pageRect, int) const override
    {
        ChartPrint::PaintPage(painter, GetTitle(), m_document, m_bars, m_windowSize, pageRect);
    }

private:
    const ChartDocument& m_document;
    const ChartBars& m_bars;
    QSize m_windowSize;
};
}

TEST(ChartPrintTest, TheChartIsPrintedOnOnePageWithItsAxes)
{
    GuiTestApplication::Ensure();
    TempHome home;
    const ChartDocument document =
        ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                DataRequestParams(DataRequestParams::kMinute, 1, 200), ShowedRange(0, 50), 3);
    ChartBars bars(DataRequestParams(DataRequestParams::kMinute, 1, 0));
    constexpr double kMinute = 1.0 / (24 * 60);
    for (int minute = 0; minute < 120; ++minute)
        bars.AppendTick(45000.0 + minute * kMinute, 40.0 + minute % 7, 1.0);

    // A window too small to read is laid out at a usual size; a large one as it is.
    EXPECT_EQ(ChartPrint::LayoutSize(QSize(120, 80)), QSize(1000, 700));
    EXPECT_EQ(ChartPrint::LayoutSize(QSize(1200, 500)), QSize(1200, 500));
    for (const QSize windowSize : {QSize(120, 80), QSize(1200, 500)})
    {
        const ChartSource source(document, bars, windowSize);
        EXPECT_EQ(PrintedPages::PrintToPdf(source, QDir(home.Path()).filePath(QStringLiteral("chart.pdf"))), 1);
        // The value axis is labelled with prices of the bars.
        const QStringList texts = PrintedPages::PageTexts(source, 0);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) { return text.startsWith(u'4'); }))
            << texts.join(u'|').toStdString();
        // The window's title heads the page, as on every printout.
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.front(), source.GetTitle());
    }
}
