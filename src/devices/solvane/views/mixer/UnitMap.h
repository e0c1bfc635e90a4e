#pragma once
// A drawing of the Solvane: its rear-panel sockets and its 27 pots and 27 buttons with their
// labels. It lights the socket of the highlighted input strip and of the selected bus, the pot
// and the button that drive the highlighted strip, and pots and buttons in use. The first view
// model given stays for the map's life; once hidden the map no longer follows its selections
// until it is shown again.
#include "devices/solvane/viewmodels/mixer/IUnitMapVm.h"

#include <QBrush>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Mixer
{

class UnitMap : public QWidget
{
    Q_OBJECT

public:
    // One drawn element: a socket, a pot or a button.
    struct Shape
    {
        QString name;
        QPainterPath path;
        QString label;
        QBrush fill;
        QBrush stroke;
    };

    explicit UnitMap(QWidget* parent = nullptr);
    ~UnitMap() override;

    ViewModels::Mixer::IUnitMapVm* ViewModel() const { return m_viewModel; }
    // Only the first one is taken; it outlives the view.
    void SetViewModel(ViewModels::Mixer::IUnitMapVm* viewModel);

    QBrush InputBrush(bool selected) const;
    QBrush IoInputBrush(bool selected) const;
    QBrush OutputBrush(bool selected) const;

    // The drawn elements: input socket 0 to 10, output socket 0 to 9 (the Dante outputs: the
    // first of their two shapes), pot or button 1 to 27 (null for another number).
    const Shape& InputSocket(std::size_t index) const { return m_shapes[m_inputSockets.at(index)]; }
    const Shape& OutputSocket(std::size_t index) const { return m_shapes[m_outputSockets.at(index).front()]; }
    const Shape* Pot(std::uint32_t number) const;
    const Shape* Button(std::uint32_t number) const;
    // Where an element lies in the widget, for a probe of its colour.
    QPointF InsidePoint(const Shape& shape) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Build();
    void Follow();
    void ApplyInputs();
    void ApplyOutputs();
    void OnPotSelected(std::uint32_t number);
    void OnButtonSelected(std::uint32_t number);
    void OnUsageChanged();
    static void Select(std::array<Shape*, 28>& shapes, std::uint32_t& selected, std::uint32_t number,
                       const std::vector<bool>& usage, const UnitMap& map);
    QTransform ToWidget() const;

    QBrush m_brushInputUnselected;
    QBrush m_brushInputSelected;
    QBrush m_brushOutputSelected;
    QBrush m_brushMixControlUsed;
    QBrush m_brushMixControlSelected;
    QBrush m_brushMixControlSelectedStroke;
    QBrush m_brushStrokeNormal;
    std::vector<Shape> m_shapes;
    std::vector<std::size_t> m_inputSockets;               // 11
    std::vector<std::vector<std::size_t>> m_outputSockets; // 10
    std::vector<bool> m_isFrame;                           // per shape: painted as a background
    std::array<Shape*, 28> m_pots{};
    std::array<Shape*, 28> m_buttons{};
    ViewModels::Mixer::IUnitMapVm* m_viewModel = nullptr;
    std::uint32_t m_selectedPotIndex = 0;
    std::uint32_t m_selectedButtonIndex = 0;
    Vt::Lib::Subscription m_usageSubscription;
    Vt::Lib::Subscription m_potSubscription;
    Vt::Lib::Subscription m_buttonSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Mixer
