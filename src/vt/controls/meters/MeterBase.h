#pragma once
// The base of every level meter. A meter draws nothing itself: it describes its look as a
// style, obtains the shared drawing context of that style from its renderer and shows the
// visuals the context puts under it. Its size is fixed by the style, not by its container.
//
// Life: created (dummy faces, no context) -> measured (context acquired, visuals and faces
// attached) -> hidden (context released; visuals and faces stay) -> shown or measured again.
#include "vt/controls/meters/BackgroundType.h"
#include "vt/controls/meters/IMeterContext.h"
#include "vt/controls/meters/MeterFaceStyle.h"
#include "vt/controls/meters/MeterRepaints.h"
#include "vt/controls/meters/MeterVisual.h"
#include "vt/lib/Event.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

namespace Vt::Controls
{

class MeterCore;

class MeterBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool IsStereo READ IsStereo WRITE SetIsStereo)
    Q_PROPERTY(Vt::Controls::MeterFaceStyle FaceStyle READ FaceStyle WRITE SetFaceStyle)
    Q_PROPERTY(double StereoGap READ StereoGap WRITE SetStereoGap)
    Q_PROPERTY(Vt::Controls::BackgroundType BackgroundType READ BackgroundType WRITE SetBackgroundType)
    Q_PROPERTY(QColor Background READ Background WRITE SetBackground)
    Q_PROPERTY(double BezelThickness READ BezelThickness WRITE SetBezelThickness)
    Q_PROPERTY(QColor BezelColour READ BezelColour WRITE SetBezelColour)

public:
    ~MeterBase() override;

    // Changing it on a measured meter acquires the context again at once; the other
    // properties take effect at the next acquisition.
    bool IsStereo() const { return m_isStereo; }
    void SetIsStereo(bool isStereo);
    Vt::Controls::MeterFaceStyle FaceStyle() const { return m_faceStyle; }
    void SetFaceStyle(Vt::Controls::MeterFaceStyle style) { m_faceStyle = style; }
    double StereoGap() const { return m_stereoGap; }
    void SetStereoGap(double gap) { m_stereoGap = gap; }
    Vt::Controls::BackgroundType BackgroundType() const { return m_backgroundType; }
    void SetBackgroundType(Vt::Controls::BackgroundType type) { m_backgroundType = type; }
    QColor Background() const { return m_background; }
    void SetBackground(const QColor& colour) { m_background = colour; }
    double BezelThickness() const { return m_bezelThickness; }
    void SetBezelThickness(double thickness) { m_bezelThickness = thickness; }
    QColor BezelColour() const { return m_bezelColour; }
    void SetBezelColour(const QColor& colour) { m_bezelColour = colour; }

    // The measure pass: acquires a context if there is none. Layouts reach it via sizeHint.
    void Measure();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Acquires the context for the current properties again.
    void GetContext();
    const std::shared_ptr<IMeterContext>& MeterContext() const { return m_context; }
    bool IsReady() const { return m_ready; }
    // The raw pixels per view pixel the meter is drawn for: the last one it was painted at,
    // else its screen's.
    qreal DisplayScale() const { return m_displayScale > 0 ? m_displayScale : devicePixelRatioF(); }

    // The visual the renderers put under the meter; none before the first context.
    MeterVisual* ChildVisual() const { return m_childVisual.get(); }
    void SetChildVisual(std::unique_ptr<MeterVisual> visual);

    // Repaints all of the meter, merged with its neighbours' repaints.
    void RepaintWhole();
    // A visual's shown part changed (pixels of its brush): repaints what changed, only the
    // opaque core over it where the change lies inside that.
    void RepaintShown(const MeterVisual& visual, const QRect& before, const QRect& after);
    // Paints the visuals at the current scale (the meter's own coordinates).
    void PaintVisuals(QPainter& painter) const;
    // Paints what an opaque core of the meter covers.
    void PaintCore(QPainter& painter, const MeterCore& core) const;

protected:
    explicit MeterBase(QWidget* parent);

    // Builds the style from the properties, obtains its context and lets it attach the
    // meter's visuals and faces.
    virtual std::shared_ptr<IMeterContext> GetMeterContext() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Redraw();
    void Cleanup();
    // Puts an opaque core over each bar visual that has one, at the current scale, once the
    // events queued now are handled.
    void ScheduleLayOutCores();
    // The visuals or the context changed: the cores wait for their next layout.
    void DropCores();
    void LayOutCores();

    struct Core
    {
        const MeterVisual* Visual;
        MeterCore* Widget;
        // What the widget covers, in pixels of the visual's brush.
        QRect Covered;
        // Where the visual's brush lies, in device pixels of the meter.
        QPoint At;
    };

    std::shared_ptr<IMeterContext> m_context;
    Vt::Lib::Subscription m_contextChanged;
    bool m_ready = false;
    qreal m_displayScale = 0;
    std::unique_ptr<MeterVisual> m_childVisual;
    std::vector<Core> m_cores;
    qreal m_coreScale = 0;
    bool m_coresPending = false;
    QPointer<MeterRepaints> m_repaints;

    bool m_isStereo = false;
    Vt::Controls::MeterFaceStyle m_faceStyle = MeterFaceStyle::Solid;
    double m_stereoGap = 2.0;
    Vt::Controls::BackgroundType m_backgroundType = BackgroundType::DimmedFace;
    QColor m_background = QColor::fromRgba(0xFFD3D3D3);
    double m_bezelThickness = 1.0;
    QColor m_bezelColour = QColor::fromRgba(0xFFD3D3D3);
};

} // namespace Vt::Controls
