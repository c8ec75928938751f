/*
 * Thin wrappers that pass contrast and tinted-background work to ReadableTint, adding only this
 * sheet's strongest tint share.
 */
#include "orderssheet/settings/OSRowFlash.h"

#include "platform/base/ReadableTint.h"

double OSRowFlash::Contrast(qint32 a, qint32 b)
{
    return ReadableTint::Contrast(a, b);
}

qint32 OSRowFlash::Background(qint32 background, qint32 highlight, std::initializer_list<qint32> texts)
{
    return ReadableTint::Background(background, highlight, kStrongestTint, texts);
}
