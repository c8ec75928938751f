#pragma once
// A paint device that keeps every text painted on it with the colour it was written in and the
// colour it was written on. Everything but the texts is painted into an image of the device's
// size; a text's background is the colour that covers most of its box there. A text wholly off
// the device is left out. Render a widget
// onto it (QWidget::render) or paint on it with a QPainter, then read Texts().

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class PaintedTexts : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QColor colour;
        QColor background;
        QRectF box;
    };

    // The device starts filled with the surface colour.
    explicit PaintedTexts(const QSize& size, const QColor& surface = Qt::white);
    ~PaintedTexts() override;

    std::vector<Text> Texts() const;
    // The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
    static double Contrast(const QColor& first, const QColor& second);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QImage m_canvas;
    std::unique_ptr<Engine> m_engine;
};
