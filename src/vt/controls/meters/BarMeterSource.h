#pragma once
// Draws every bar meter of the process. Meters of one style (at one device pixel ratio) share
// a context that computes the geometry once and paints the lit face and the background
// (dimmed face or uniform colour, bezel, scale labels) once into images; a meter shows them
// through its visuals, and a level change moves one clip inset. A change of the meter scale
// drops every context: the meters acquire new ones at once.
#include "vt/controls/core/MeterColours.h"
#include "vt/controls/meters/BarMeterStyle.h"
#include "vt/controls/meters/IBarMeterFaceContext.h"
#include "vt/controls/meters/IMeterContext.h"
#include "vt/controls/meters/OpaqueCore.h"
#include "vt/lib/Event.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QPainter;

namespace Vt::Controls
{

class IMeterFace;
class MeterBase;
class MeterVisual;

class BarMeterSource
{
public:
    class Context;

    BarMeterSource() = delete;

    static const MeterColours& ColoursFace() { return cMeterFaceColours; }
    static const MeterColours& ColoursBackground() { return cBarBackgroundColours; }

    // Follows the meter scale from now on (done by the first context otherwise).
    static void Initialise();

    // The context of the style at the element's device pixel ratio; dual: four bars.
    static std::shared_ptr<Context> GetContext(const MeterBase& element, const BarMeterStyle& style,
                                               bool dual);
    // The same, attaching the meter's visuals and faces.
    static std::shared_ptr<Context> GetContext(MeterBase& element, const BarMeterStyle& style,
                                               std::unique_ptr<IMeterFace>& left,
                                               std::unique_ptr<IMeterFace>& right);
    static std::shared_ptr<Context> GetContext(MeterBase& element, const BarMeterStyle& style,
                                               std::unique_ptr<IMeterFace>& leftA,
                                               std::unique_ptr<IMeterFace>& rightA,
                                               std::unique_ptr<IMeterFace>& leftB,
                                               std::unique_ptr<IMeterFace>& rightB);

    // The scale changed: forget every context, then invalidate and dispose each in order.
    static void OnMeterParamsChanged();

    static std::size_t NumContexts();
};

class BarMeterSource::Context final : public IMeterContext,
                                      public IBarMeterFaceContext,
                                      public std::enable_shared_from_this<Context>
{
public:
    Context(const BarMeterStyle& style, bool dual, qreal scale);

    const Vt::Lib::Event<>& OnChanged() const override { return m_onChanged; }
    QSizeF Size() const override { return m_backgroundSize; }
    void SetNumSegmentsLit(int count, InsetClip& clip) override;

    void GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& left,
                    std::unique_ptr<IMeterFace>& right);
    void GetVisuals(MeterBase& element, std::unique_ptr<IMeterFace>& leftA,
                    std::unique_ptr<IMeterFace>& rightA, std::unique_ptr<IMeterFace>& leftB,
                    std::unique_ptr<IMeterFace>& rightB);

    void Invalidate() { m_onChanged.Raise(); }
    // Lets go of the images; the meters still showing them keep them until re-brushed.
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    const BarMeterStyle& Style() const { return m_style; }
    bool IsDual() const { return m_dual; }
    qreal Scale() const { return m_scale; }

    // The geometry, in device-independent pixels.
    QSizeF FaceSize() const { return m_faceSize; }
    QSizeF LabelSize() const { return m_labelSize; }
    QPointF LabelsPosition() const { return m_posLabels; }
    bool HasBar(int index) const { return m_hasBar[static_cast<std::size_t>(index)]; }
    QPointF BarPosition(int index) const { return m_posBar[static_cast<std::size_t>(index)]; }
    // Rectangles of the colour parts inside one bar, indexed by MeterPart.
    QRectF PartRect(std::size_t part) const { return m_partRects[part]; }
    float SegmentLength() const { return m_segmentLength; }
    bool HasBezel() const { return m_hasBezel; }
    bool HasBackground() const { return m_hasBackground; }
    const std::vector<float>& ClipEnds() const { return m_clipEnds; }

    const std::shared_ptr<const QImage>& FaceBrush() const { return m_faceBrush; }
    const std::shared_ptr<const QImage>& BackgroundBrush() const { return m_backgroundBrush; }

    // Bar slots: left and right of group A, then of group B.
    static constexpr int cBarLA = 0, cBarRA = 1, cBarLB = 2, cBarRB = 3;

private:
    void MeasureLabels();
    void ArrangeVertical(float labelWidth);
    void ArrangeHorizontal(float labelHeight);
    void CreateFace();
    void CreateBackground();
    void FindOpaqueCores();
    void PaintFace(QPainter& painter, QPointF p, const MeterColours& colours) const;
    void PaintSolidFace(QPainter& painter, QPointF p, const MeterColours& colours) const;
    void PaintUniformBackground(QPainter& painter, QPointF p) const;
    void PaintBezel(QPainter& painter, QPointF p) const;
    void PaintLabels(QPainter& painter, QPointF p) const;
    void AttachFace(MeterVisual& visual, int bar, std::unique_ptr<IMeterFace>& face);
    // The longest run of lines along a bar over which the background is opaque.
    QRect OpaqueArea(int bar) const;
    // Where a bar lies in the background image, in its pixels.
    QPoint BarPixel(int bar) const;
    void Rebrush(MeterBase& element, std::initializer_list<std::unique_ptr<IMeterFace>*> faces,
                 bool setSizes);

    BarMeterStyle m_style;
    bool m_dual;
    qreal m_scale;
    std::uint32_t m_numSegments;
    Vt::Lib::Event<> m_onChanged;
    bool m_disposed = false;

    std::shared_ptr<const QImage> m_backgroundBrush;
    std::shared_ptr<const QImage> m_faceBrush;
    std::array<OpaqueCore, 4> m_opaqueCores{};
    QFont m_textFormat;
    QSizeF m_backgroundSize;
    QSizeF m_faceSize;
    QSizeF m_labelSize;
    QPointF m_posLabels;
    std::array<QPointF, 4> m_posBar{};
    std::array<bool, 4> m_hasBar{};
    std::array<QRectF, 4> m_partRects{};
    float m_segmentLength = 0;
    float m_bezel = 0;
    float m_halfBezel = 0;
    float m_topPadding = 0;
    float m_bottomPadding = 0;
    bool m_hasBezel = false;
    bool m_hasBackground = false;
    std::vector<float> m_clipEnds;
};

} // namespace Vt::Controls
