#pragma once
// The background of a sheet row that flashes because one of its cells changed: the row's own
// background tinted towards the style's highlight colour, as strongly as the row's texts allow.
// A fill of pure highlight colour would put the texts a trader most needs on a colour they
// cannot be read on; the tint stays at a contrast of at least kMinimumContrast with every
// given text colour. Colours are 0x00BBGGRR. Any thread.

#include "platform/base/ReadableTint.h"

#include <QtGlobal>

#include <initializer_list>

namespace OSRowFlash
{
inline constexpr double kMinimumContrast = ReadableTint::kMinimumContrast;
// The strongest share of the highlight colour in the tint.
inline constexpr double kStrongestTint = 0.35;

// The tinted background; the plain background when no tint keeps the texts readable.
qint32 Background(qint32 background, qint32 highlight, std::initializer_list<qint32> texts);
// The contrast ratio of two colours by their relative luminances (1 to 21).
double Contrast(qint32 a, qint32 b);
}
