// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapImage.h"

QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent)
{
    if (bitmap.IsEmpty())
        return {};
    const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(bitmap.Width(), bitmap.Height(), format);
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            const quadrel::Rgb colour = bitmap.Pixel(x, y);
            line[x] = transparent && colour == *transparent
                ? qRgba(0, 0, 0, 0)
                : qRgb(colour.red, colour.green, colour.blue);
        }
    }
    return image;
}
