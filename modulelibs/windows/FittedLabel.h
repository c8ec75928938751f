#pragma once
// A label whose text never shows a bare part of itself: what does not fit its width (and, when
// it wraps, its height) ends in "…". A single line is cut at its end; a wrapped text is broken
// at words, or inside a word longer than the width, and its last line that fits ends in "…"
// when more remains. It asks for the room of its whole text but lets a layout make it as
// narrow as "…". Main thread only.

#include <QString>
#include <QStringList>
#include <QWidget>

class FittedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit FittedLabel(bool wrap, QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    // The lines as drawn at the label's present size.
    QStringList ShownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text broken into lines of the width; at most maxLines (0: any number).
    QStringList Lines(int width, int maxLines) const;

    const bool m_wrap;
    QString m_text;
};
