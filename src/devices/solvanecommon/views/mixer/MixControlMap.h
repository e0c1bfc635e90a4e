#pragma once
// What the family's unit maps share: a drawing, scaled to the widget, whose pots and buttons are
// shapes told by their names (the letter P or B and the control's number). The pot and the
// button that drive the highlighted strip's level and mute are drawn selected, the others filled
// while in use. The first view model given stays for the map's life; once hidden the map no
// longer follows the selections until it is shown again.
#include "devices/solvanecommon/viewmodels/mixer/IUnitMapVm.h"

#include <QBrush>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

namespace Devices::SolvaneCommon::Views::Mixer
{

class MixControlMap : public QWidget
{
    Q_OBJECT

public:
    // One drawn element: a control, or whatever else the map shows.
    struct Shape
    {
        QString name;
        QPainterPath path;
        QString label;
        QBrush fill;
        QBrush stroke;
    };

    ~MixControlMap() override;

    // Only the first one is taken; it outlives the view.
    void SetViewModel(ViewModels::Mixer::IUnitMapVm* viewModel);

    // Pot or button 1 to the map's count, null for another number.
    const Shape* Pot(std::uint32_t number) const;
    const Shape* Button(std::uint32_t number) const;
    std::uint32_t SelectedPot() const { return m_selectedPotIndex; }
    std::uint32_t SelectedButton() const { return m_selectedButtonIndex; }
    // Where an element lies in the widget, for a probe of its colour.
    QPointF InsidePoint(const Shape& shape) const;

    QSize sizeHint() const override;

protected:
    // size: the drawing's own units; controls 1 to numControls are named from firstNumber on.
    MixControlMap(QSizeF size, std::uint32_t numControls, std::uint32_t firstNumber, QWidget* parent);

    // The map's elements, made by the derived map; it calls FindControls once they are all made
    // (they must not move afterwards).
    std::vector<Shape>& Shapes() { return m_shapes; }
    const std::vector<Shape>& Shapes() const { return m_shapes; }
    void FindControls();
    ViewModels::Mixer::IUnitMapVm* BaseViewModel() const { return m_viewModel; }
    const QBrush& StrokeNormal() const { return m_brushStrokeNormal; }
    // The controls not selected filled again from the view model's usage.
    void RepaintUsage();
    // The element in its fill and outline (thicker while selected).
    void PaintShape(QPainter& p, const Shape& shape) const;
    QTransform ToWidget() const;

    // What a derived map follows besides the selections while shown.
    virtual void OnFollow() {}
    virtual void OnUnfollow() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Follow();
    void Unfollow();
    void Select(std::vector<Shape*>& shapes, std::uint32_t& selected, std::uint32_t number,
                const std::vector<bool>& usage);

    QSizeF m_size;
    std::uint32_t m_firstNumber;
    QBrush m_brushMixControlUsed;
    QBrush m_brushMixControlSelected;
    QBrush m_brushMixControlSelectedStroke;
    QBrush m_brushStrokeNormal;
    std::vector<Shape> m_shapes;
    std::vector<Shape*> m_pots;
    std::vector<Shape*> m_buttons;
    ViewModels::Mixer::IUnitMapVm* m_viewModel = nullptr;
    std::uint32_t m_selectedPotIndex = 0;
    std::uint32_t m_selectedButtonIndex = 0;
    Vt::Lib::Subscription m_potSubscription;
    Vt::Lib::Subscription m_buttonSubscription;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
