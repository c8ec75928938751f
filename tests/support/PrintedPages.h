#pragma once
// What a print source puts on paper, for tests: its pages printed to a PDF file as the print
// dialog prints them (the file's page count read back), and the texts a page draws, each with
// where it begins and how wide it is.
// The test program links Qt6::PrintSupport.

#include "platform/modules/IPrintSource.h"
#include "platform/modules/PrintMargins.h"

#include <QFile>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

namespace PrintedPages
{
// The pages in the file; -1 when the file is no PDF.
inline int PrintToPdf(const IPrintSource& source, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QRectF page = PrintMargins::PageRect(printer.pageLayout(), printer.resolution());
    const int count = source.GetPageCount(page);
    {
        QPainter painter(&printer);
        for (int index = 0; index < count; ++index)
        {
            if (index > 0)
                printer.newPage();
            source.PrintPage(painter, page, index);
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    return static_cast<int>(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// A page that keeps the texts drawn on it, with where each begins (the left end of its
// baseline), and nothing else.
class TextCapture : public QPaintDevice
{
public:
    QStringList texts;
    QList<QPointF> positions;
    QList<qreal> widths;

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return 2000;
        case PdmHeight:
            return 2800;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 240;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine(QStringList& texts, QList<QPointF>& positions, QList<qreal>& widths)
            : QPaintEngine(QPaintEngine::AllFeatures), m_texts(texts), m_positions(positions), m_widths(widths)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& position, const QTextItem& item) override
        {
            m_texts << item.text();
            m_positions << state->transform().map(position);
            m_widths << state->transform().map(QLineF(position, position + QPointF(item.width(), 0))).length();
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        QStringList& m_texts;
        QList<QPointF>& m_positions;
        QList<qreal>& m_widths;
    };
    mutable Engine m_engine{texts, positions, widths};
};

// What the page draws.
inline void CapturePage(const IPrintSource& source, int page, TextCapture& capture)
{
    QPainter painter(&capture);
    source.PrintPage(painter, QRectF(0, 0, capture.width(), capture.height()), page);
}

// The texts the page draws.
inline QStringList PageTexts(const IPrintSource& source, int page)
{
    TextCapture capture;
    CapturePage(source, page, capture);
    return capture.texts;
}
}
