#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <utility>

#include "document/tarnwickdoc.h"
#include "gfx/surface.h"
#include "mappicture/maprenderer.h"

namespace tarnwick {

// The left pane: the current map's overview picture as the largest square that
// fits, at the top-left corner, with the markers of the document's view mode.
// Pointing at a gold mine or an oil patch reports its amount.
class CPudMapView : public QWidget {
    Q_OBJECT
public:
    explicit CPudMapView(CTarnwickDoc& doc, QWidget* parent = nullptr);

    CTarnwickDoc& Document() const { return m_doc; }

    // Side of the square the picture takes: the smaller of the client width and
    // height, in the window's own (device-independent) pixels.
    int PictureSide() const;
    // Side of the picture as the screen shows it, in device pixels: PictureSide()
    // times the screen's scaling (822 for 411 at scaling 2).
    int ShownPictureSide() const;
    // "Map Size: %dx%d" with PictureSide() in both places.
    QString MapSizePaneText() const;

    // The 768 x 768 terrain picture of the current map in the colour scheme of
    // its era, built anew when the document has loaded a map since the last
    // call; empty while no map is loaded. Owned by the view.
    const gfx::Surface& TerrainPicture();

    // The picture with its markers as the screen shows it, at
    // ShownPictureSide(); a null image while no map is loaded.
    QImage ShownPicture();

    // The colour scheme the markers of the next picture use: the map's era
    // after every screen paint; printing may set its own.
    ColourScheme ColorScheme() const { return m_nColorScheme; }
    void SetColorScheme(ColourScheme scheme) { m_nColorScheme = scheme; }

    // Rectangles of the mines and patches as last painted, in device pixels.
    const HoverRects& Hover() const { return m_hover; }

    // What a printout leaves behind until the next screen paint: its colour
    // scheme and its mine and patch rectangles, in the printer's pixels, which
    // the pointer read-out then takes as they are.
    void TakePrintedState(HoverRects hover, ColourScheme scheme) {
        m_hover = std::move(hover);
        m_hoverScale = 1.0;
        m_nColorScheme = scheme;
    }

    // The read-out for a point in client coordinates: "Gold Mine: %d,%03d",
    // "Oil Patch: %d,%03d" or "Ready"; `onResource` tells whether one was hit.
    QString HoverTextAt(QPoint point, bool* onResource = nullptr) const;

signals:
    // The text for the status bar's message pane while the pointer moves.
    void statusTextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CTarnwickDoc& m_doc;
    gfx::Surface m_terrain;
    ColourScheme m_nColorScheme = ColourScheme::Forest;
    HoverRects m_hover;
    qreal m_hoverScale = 1.0;  // device pixels per client pixel of the last paint
};

}  // namespace tarnwick
