#pragma once
// A background tinted towards a highlight colour as strongly as the texts drawn on it allow: a
// tint of pure highlight colour would put the texts a trader most needs (a rise, a fall) on a
// colour they cannot be read on. The tint keeps a contrast of at least kMinimumContrast with
// every given text colour. Colours are 0x00BBGGRR. Any thread.

#include "platform/base/ColourContrast.h"

#include <QtGlobal>

#include <initializer_list>

namespace ReadableTint
{
inline constexpr double kMinimumContrast = ColourContrast::kReadable;

// The background tinted by a share of the highlight of at most strongest (0 to 1); the plain
// background when no tint keeps the texts readable.
qint32 Background(qint32 background, qint32 highlight, double strongest, std::initializer_list<qint32> texts);
// The contrast ratio of two colours by their relative luminances (1 to 21).
double Contrast(qint32 a, qint32 b);
}
