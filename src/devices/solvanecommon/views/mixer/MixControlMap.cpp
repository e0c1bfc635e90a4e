/*
 * Finds the pots and buttons among a drawing's named shapes and recolours them as the view model's
 * selection and usage change. FindControls fills two tables of pointers into m_shapes, indexed by
 * control number, which Select and RepaintUsage use to reach a shape. Follow subscribes and
 * catches up with the highlighted strip; Unfollow ends that on hiding, and showEvent starts it
 * again. The colour changes only alter the stored shapes and call update(); a derived map paints
 * them through PaintShape and ToWidget.
 */
#include "devices/solvanecommon/views/mixer/MixControlMap.h"

#include "vt/device/views/DeviceResources.h"

#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace Devices::SolvaneCommon::Views::Mixer
{

namespace
{

QBrush Resource(const char* key)
{
    return Vt::Device::DeviceResources::Theme().Brush(QString::fromLatin1(key));
}

// The number after the letter of a name ("P12"), or none.
std::optional<std::uint32_t> NumberOf(const QString& name)
{
    // "P12" leaves "12" and gives 12. "P" alone, "P1a" (parsing stops before the end) and a number
    // too large for 32 bits give none. The string is a named local because from_chars returns a
    // pointer into it.
    const std::string digits = name.mid(1).toStdString();
    std::uint32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

} // namespace

// The tables have one slot more than there are controls, so a control's number is its index. Slot
// 0 stays null, and the selected numbers start at 0 for no control.
MixControlMap::MixControlMap(QSizeF size, std::uint32_t numControls, std::uint32_t firstNumber,
                             QWidget* parent)
    : QWidget(parent), m_size(size), m_firstNumber(firstNumber),
      m_brushMixControlUsed(Resource("brushMixControlUsed")),
      m_brushMixControlSelected(Resource("brushMixControlSelected")),
      m_brushMixControlSelectedStroke(Resource("brushMixControlSelectedStroke")),
      m_brushStrokeNormal(Resource("brushBlack")), m_pots(numControls + 1, nullptr),
      m_buttons(numControls + 1, nullptr)
{
    setObjectName(QStringLiteral("map"));
    setMinimumSize(static_cast<int>(size.width() * 0.75), static_cast<int>(size.height() * 0.75));
}

MixControlMap::~MixControlMap() = default;

void MixControlMap::FindControls()
{
    for (Shape& shape : m_shapes)
    {
        const auto n = NumberOf(shape.name);
        // A number below the first one is skipped before the subtraction, which would wrap round
        // in unsigned arithmetic.
        if (!n || *n < m_firstNumber)
            continue;
        // With a first number of 17 and 8 controls, P17 becomes pot 1 and P24 pot 8; P25 would be
        // 9, past the table of 9 slots, and is skipped.
        const std::size_t number = *n - m_firstNumber + 1;
        if (number >= m_pots.size())
            continue;
        if (shape.name.startsWith(QLatin1Char('P')))
            m_pots[number] = &shape;
        else if (shape.name.startsWith(QLatin1Char('B')))
            m_buttons[number] = &shape;
    }
}

void MixControlMap::SetViewModel(ViewModels::Mixer::IUnitMapVm* viewModel)
{
    if (m_viewModel || !viewModel)
        return;
    m_viewModel = viewModel;
    Follow();
}

// Needs m_viewModel set. Besides subscribing, it reads the highlighted strip's current
// assignments, since they may have changed while the map was hidden.
void MixControlMap::Follow()
{
    auto& vm = *m_viewModel;
    m_potSubscription = vm.OnPotSelected().Subscribe(
        [this](std::uint32_t n) { Select(m_pots, m_selectedPotIndex, n, m_viewModel->PotUsage()); });
    m_buttonSubscription = vm.OnButtonSelected().Subscribe(
        [this](std::uint32_t n) { Select(m_buttons, m_selectedButtonIndex, n, m_viewModel->ButtonUsage()); });
    OnFollow();
    if (auto* strip = vm.SelectedStrip())
    {
        Select(m_pots, m_selectedPotIndex, static_cast<std::uint32_t>(strip->GainVm().AssignmentIndex()),
               vm.PotUsage());
        // A negative assignment index turns into a huge number by the cast, which Select treats as
        // a control that is not on the map.
        Select(m_buttons, m_selectedButtonIndex,
               static_cast<std::uint32_t>(strip->MuteVm().AssignmentIndex()), vm.ButtonUsage());
    }
}

// The selected numbers are kept, so that the next Follow can give the old control its normal look
// back. It also runs on hiding a map without a view model, so OnUnfollow may come without an
// OnFollow before it.
void MixControlMap::Unfollow()
{
    m_potSubscription.Unsubscribe();
    m_buttonSubscription.Unsubscribe();
    OnUnfollow();
}

const MixControlMap::Shape* MixControlMap::Pot(std::uint32_t number) const
{
    return number < m_pots.size() ? m_pots[number] : nullptr;
}

const MixControlMap::Shape* MixControlMap::Button(std::uint32_t number) const
{
    return number < m_buttons.size() ? m_buttons[number] : nullptr;
}

// Moves the selected look from one control to another. Going from 3 to 5, shape 3 gets the used
// fill if usage[3] is set, else none, and the normal outline; shape 5 gets the selected brushes. A
// number without a shape, such as 0, just leaves nothing drawn as selected.
void MixControlMap::Select(std::vector<Shape*>& shapes, std::uint32_t& selected, std::uint32_t number,
                           const std::vector<bool>& usage)
{
    if (number == selected)
        return;
    if (selected < shapes.size() && shapes[selected])
    {
        const bool used = selected < usage.size() && usage[selected];
        shapes[selected]->fill = used ? m_brushMixControlUsed : QBrush();
        shapes[selected]->stroke = m_brushStrokeNormal;
    }
    selected = number;
    if (number < shapes.size() && shapes[number])
    {
        shapes[number]->fill = m_brushMixControlSelected;
        shapes[number]->stroke = m_brushMixControlSelectedStroke;
    }
    update();
}

// Needs a view model. The selected control is passed over to keep its selected fill, and a usage
// list shorter or longer than the table is read only as far as both reach.
void MixControlMap::RepaintUsage()
{
    const auto paint =
        [this](std::vector<Shape*>& shapes, std::uint32_t selected, const std::vector<bool>& usage)
    {
        for (std::size_t i = 0; i < usage.size() && i < shapes.size(); ++i)
            if (shapes[i] && i != selected)
                shapes[i]->fill = usage[i] ? m_brushMixControlUsed : QBrush();
    };
    paint(m_pots, m_selectedPotIndex, m_viewModel->PotUsage());
    paint(m_buttons, m_selectedButtonIndex, m_viewModel->ButtonUsage());
    update();
}

void MixControlMap::PaintShape(QPainter& p, const Shape& shape) const
{
    p.setPen(QPen(shape.stroke, shape.stroke == m_brushMixControlSelectedStroke ? 2.5 : 1.0));
    p.setBrush(shape.fill);
    p.drawPath(shape.path);
}

QTransform MixControlMap::ToWidget() const
{
    // The smaller ratio fits the whole drawing and keeps its proportions. A 400 x 200 drawing in
    // an 800 x 300 widget has the ratios 2 and 1.5, so it is drawn 600 x 300 with 100 free on the
    // left and right.
    const double scale = std::min(width() / m_size.width(), height() / m_size.height());
    QTransform t;
    // Translating before scaling keeps the offset in widget pixels; the other way round it would
    // be scaled too.
    t.translate((width() - m_size.width() * scale) / 2, (height() - m_size.height() * scale) / 2);
    t.scale(scale, scale);
    return t;
}

QPointF MixControlMap::InsidePoint(const Shape& shape) const
{
    return ToWidget().map(shape.path.boundingRect().center());
}

QSize MixControlMap::sizeHint() const
{
    return m_size.toSize();
}

void MixControlMap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again: follow the selections afresh.
    if (!event->spontaneous() && m_viewModel && !m_potSubscription.IsSubscribed())
        Follow();
}

void MixControlMap::hideEvent(QHideEvent* event)
{
    // A spontaneous event comes from the window system, as when the window is minimised, and
    // leaves the subscriptions in place.
    if (!event->spontaneous())
        Unfollow();
    QWidget::hideEvent(event);
}

} // namespace Devices::SolvaneCommon::Views::Mixer
