#pragma once
// The label display above a control cluster, as on the device's front: the cluster's label, a
// volume bar and a pan marker. Below the label row the user drags the marker (one step per
// PanScale pixels from where the press was), turns the wheel a step at a time or double-clicks
// to centre it; a right-click edits the label in place (at most 14 ASCII bytes), and leaving the
// editor ends editing. While editing, drags, wheel and double-clicks do nothing. The display
// knows nothing of the device: values set from outside raise no event; OnPanChanged follows a
// gesture that changed the pan, OnLabelChanged an entered text other than the shown one.
#include "vt/lib/Event.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace Vt::Controls
{
class LimitedTextBox;
}

namespace Devices::SolvaneCommon::Views
{

class Display : public QWidget
{
    Q_OBJECT

public:
    explicit Display(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    std::int32_t Volume() const { return m_volume; }
    // Kept at most MaxVolume.
    void SetVolume(std::int32_t volume);
    std::int32_t Pan() const { return m_pan; }
    // Kept in MinPan .. MaxPan.
    void SetPan(std::int32_t pan);
    std::int32_t MaxVolume() const { return m_maxVolume; }
    void SetMaxVolume(std::int32_t maxVolume);
    std::int32_t MinPan() const { return m_minPan; }
    void SetMinPan(std::int32_t minPan);
    std::int32_t MaxPan() const { return m_maxPan; }
    void SetMaxPan(std::int32_t maxPan);
    bool ShowVolume() const { return m_showVolume; }
    void SetShowVolume(bool show);
    bool ShowPan() const { return m_showPan; }
    void SetShowPan(bool show);

    bool IsEditingLabel() const { return m_editingLabel; }
    bool IsDragging() const { return m_hasCapture; }
    // What is drawn, for tests: the bar's width and the marker's left edge in pixels; the
    // pixels a pan step takes.
    double VolumeBarWidth() const;
    double PanMarkerLeft() const;
    double PanScale() const;
    // The rectangle of the volume and pan rails (below the label row).
    QRectF RailsRect() const;
    QLabel& TextBlock() const { return *m_text; }
    Vt::Controls::LimitedTextBox& Editor() const { return *m_edit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Vt::Lib::Event<std::int32_t> OnPanChanged;
    Vt::Lib::Event<QString> OnLabelChanged;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Stores a gesture's pan; true when it changed.
    bool StorePan(std::int32_t pan);
    void EndDrag();
    void BeginEditing();
    void EndEditing();
    void OnTextEntered(const QString& text);
    void ApplyColours();
    double MarkerSize() const;

    QLabel* m_text;
    Vt::Controls::LimitedTextBox* m_edit;
    std::int32_t m_maxVolume = 255;
    std::int32_t m_minPan = -127;
    std::int32_t m_maxPan = 127;
    std::int32_t m_volume = 0;
    std::int32_t m_pan = 0;
    std::int32_t m_panOrigin = 0;
    double m_pointerOrigin = 0;
    bool m_hasCapture = false;
    bool m_editingLabel = false;
    bool m_showVolume = true;
    bool m_showPan = true;
};

} // namespace Devices::SolvaneCommon::Views
