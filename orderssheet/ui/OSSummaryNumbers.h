#pragma once
// The numbers of one kind in a sheet's summary, written in one format: the kind's decimals, else
// fewer, else in thousands "k", millions "M" or billions "G" with two decimals down to none, the
// first format in which every one of them fits the width. Numbers that stand one under another
// so read alike. "#" for all when nothing fits. C locale.

#include <QFontMetrics>
#include <QString>

#include <vector>

namespace OSSummaryNumbers
{
std::vector<QString> Format(const std::vector<double>& values, int decimals, const QFontMetrics& metrics, int width);
// The same without a width: the kind's decimals.
std::vector<QString> Format(const std::vector<double>& values, int decimals);
}
