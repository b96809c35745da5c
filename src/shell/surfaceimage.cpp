/*
 * Copies an indexed surface into a QImage, the palette first and then the pixel rows.
 */
#include "shell/surfaceimage.h"

#include <cstring>

namespace tarnwick {

QImage ToQImage(const gfx::Surface& surface) {
    if (surface.Empty()) return {};
    QImage image(surface.Width(), surface.Height(), QImage::Format_Indexed8);
    if (image.isNull()) return {};
    QList<QRgb> colors;
    colors.reserve(256);
    for (const gfx::Rgb& c : surface.Palette()) colors.push_back(qRgb(c.r, c.g, c.b));
    image.setColorTable(colors);
    for (int y = 0; y < surface.Height(); ++y) {
        // Copied row by row because QImage pads each scanline to a multiple of four bytes.
        std::memcpy(image.scanLine(y), surface.Row(y), static_cast<size_t>(surface.Width()));
    }
    return image;
}

}  // namespace tarnwick
