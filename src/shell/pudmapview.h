#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <utility>

#include "document/tarnwickdoc.h"
#include "gfx/surface.h"
#include "mappicture/maprenderer.h"
#include "shell/mapzoom.h"

class QScrollBar;

namespace tarnwick {

// The left pane: the current map's overview picture as the largest square that
// fits, in the middle of the pane on the window's background, with the markers
// of the document's view mode.
// Pointing at a gold mine or an oil patch reports its amount. The picture zooms
// in from there (Ctrl with the wheel, Ctrl++, Ctrl+-; Ctrl+0 fits again) and
// then scrolls with its scroll bars or by dragging.
class CPudMapView : public QWidget {
    Q_OBJECT
public:
    explicit CPudMapView(CTarnwickDoc& doc, QWidget* parent = nullptr);

    CTarnwickDoc& Document() const { return m_doc; }

    // Side of the square the picture is shown at, in the window's own
    // (device-independent) pixels: FitSide() until the user zooms.
    int PictureSide() const;
    // The largest square that fits: the smaller of the client width and height.
    int FitSide() const;
    // Side of the picture as the screen shows it, in device pixels: PictureSide()
    // times the screen's scaling (822 for 411 at scaling 2).
    int ShownPictureSide() const;
    // "Map Size: %dx%d" with PictureSide() in both places.
    QString MapSizePaneText() const;

    // Where the picture's top-left corner is, in client coordinates: in the
    // middle of the pane along a side it does not fill, else scrolled.
    QPoint PictureOrigin() const;

    // Shows `widget`, made the view's child, in the middle of the pane while no
    // map is loaded.
    void SetPlaceholder(QWidget* widget);
    // Shows or hides the placeholder as the document has a map or none.
    void UpdatePlaceholder();

    const MapZoom& Zoom() const { return m_zoom; }
    // Zooms by `steps` (in when positive) around `anchor` in client coordinates.
    void ZoomBy(double steps, QPoint anchor);
    void ZoomToFit();
    // Scrolls a zoomed picture so that `offset` is at the top-left corner.
    void ScrollTo(QPoint offset);

    // The tile under a point in client coordinates as "x, y"; empty off the
    // picture or before a map is loaded.
    QString TileTextAt(QPoint point) const;

    // The 768 x 768 terrain picture of the current map in the colour scheme of
    // its era, built anew when the document has loaded a map since the last
    // call; empty while no map is loaded. Owned by the view.
    const gfx::Surface& TerrainPicture();

    // The picture with its markers as the screen shows it, at
    // ShownPictureSide(); a null image while no map is loaded.
    QImage ShownPicture();

    // The colour scheme the markers of the next picture use: the map's era
    // after every screen paint; printing may set its own.
    ColourScheme MarkerScheme() const { return m_scheme; }

    // Rectangles of the mines and patches as last painted, in device pixels.
    const HoverRects& Hover() const { return m_hover; }

    // What a printout leaves behind until the next screen paint: its colour
    // scheme and its mine and patch rectangles, in the printer's pixels, which
    // the pointer read-out then takes as they are. The next paint composes the
    // screen's picture, and its rectangles, afresh.
    void TakePrintedState(HoverRects hover, ColourScheme scheme) {
        m_composed = QImage();
        m_hover = std::move(hover);
        m_hoverScale = 1.0;
        m_hoverOrigin = QPoint();
        m_scheme = scheme;
    }

    // The read-out for a point in client coordinates: "Gold Mine: %d,%03d",
    // "Oil Patch: %d,%03d" or "Ready"; `onResource` tells whether one was hit.
    QString HoverTextAt(QPoint point, bool* onResource = nullptr) const;

    // The gold mines and then the oil patches in map order, stepped through
    // with Ctrl and the arrow keys while the picture has the focus, so that a
    // keyboard alone reaches their amounts. -1 while none is chosen.
    int ChosenResource() const { return m_chosenResource; }
    // Chooses the next (`step` 1) or previous (-1) one, round the ends;
    // announces its amount and place as the pointer read-out does.
    void StepResource(int step);
    // The text of the chosen one, "Gold Mine: 12,345 at 10, 20"; empty when none.
    QString ChosenResourceText() const;
    // For screen readers: the map's size, terrain and player count, then
    // the chosen resource. Called when the document has loaded a map.
    void MapChanged();

signals:
    // The text for the status bar's message pane while the pointer moves.
    void statusTextChanged(const QString& text);
    // The tile under the pointer as TileTextAt gives it.
    void tileTextChanged(const QString& text);
    // The side the picture is shown at has changed (zoom or resize).
    void pictureSideChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the composed picture was made for; a change composes it anew.
    struct ComposedFor {
        unsigned terrain = 0;
        int side = 0;
        ViewMode mode = ViewMode::StartPositions;
        ColourScheme scheme = ColourScheme::Forest;
        bool operator==(const ComposedFor&) const = default;
    };
    void AddZoomKeys();
    // Where the pointer is, or the middle of the picture area when it is elsewhere.
    QPoint ZoomAnchor() const;
    // The part of the view the picture shows in: the client area less the
    // scroll bars that a zoomed picture needs.
    QSize Viewport() const;
    int ScrollBarExtent() const;
    void LayoutScrollBars();
    void ZoomChanged();
    void UpdateAccessibleDescription();

    CTarnwickDoc& m_doc;
    gfx::Surface m_terrain;
    unsigned m_terrainSerial = 0;
    QImage m_composed;
    ComposedFor m_composedFor;
    MapZoom m_zoom;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_dragOffset;
    ColourScheme m_scheme = ColourScheme::Forest;
    HoverRects m_hover;
    qreal m_hoverScale = 1.0;  // device pixels per client pixel of the last paint
    QPoint m_hoverOrigin;      // the picture's origin of the last paint, negated, client pixels
    QWidget* m_placeholder = nullptr;
    int m_chosenResource = -1;
};

}  // namespace tarnwick
