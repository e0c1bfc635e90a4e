/*
 * Draws the unit from a list of named shapes in fixed drawing coordinates. Build fills the list
 * once and records which shape indices belong to each input and output socket; ApplyInputs and
 * ApplyOutputs later use those indices to turn the view model's flags into fills and ask for a
 * repaint. Socket flags arrive through bindings set up in SetViewModel, while pot and button usage
 * has its own subscription, held between OnFollow and OnUnfollow. paintEvent only reads the
 * shapes, so a state change must reach them before the repaint.
 */
#include "devices/solvane/views/mixer/UnitMap.h"

#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/DeviceResources.h"

#include <QPainter>

#include <string>

namespace Devices::Solvane::Views::Mixer
{

namespace
{

// Size of the drawing in its own units. Shape positions are given in these units and ToWidget maps
// them to the widget when painting.
constexpr double cWidth = 560;
constexpr double cHeight = 350;
// Three voices of nine clusters; the row letters in paintEvent count on the same three rows.
constexpr std::uint32_t cNumMixControls = 27;
constexpr int cClustersPerVoice = 9;

QBrush Resource(const char* key)
{
    return Vt::Device::DeviceResources::Theme().Brush(QString::fromLatin1(key));
}

QPainterPath Ellipse(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath Rounded(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A jack socket: a round body with a square flange.
QPainterPath Jack(const QRectF& r)
{
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    path.addEllipse(r.adjusted(5, 5, -5, -5));
    // With the default odd-even rule the inner circle would be cut out as a hole; winding fill
    // colours the whole socket.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A combined microphone and line socket: a circle with a latch tab.
QPainterPath Xlr(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    path.addRect(QRectF(r.center().x() - 3, r.top() - 4, 6, 5));
    // The tab overlaps the top of the circle by one unit; winding fill keeps that overlap filled.
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

// Build comes first, so the shape list is complete when FindControls runs.
UnitMap::UnitMap(QWidget* parent)
    : MixControlMap(QSizeF(cWidth, cHeight), cNumMixControls, 1, parent),
      m_brushInputUnselected(Resource("brushInputUnselected")),
      m_brushInputSelected(Resource("brushInputSelected")),
      m_brushOutputSelected(Resource("brushOutputSelected"))
{
    Build();
    FindControls();
}

UnitMap::~UnitMap() = default;

void UnitMap::Build()
{
    auto& shapes = Shapes();
    // Two shapes for each of the 27 controls plus 22 for the rear panel, 76 in all. Sockets are
    // remembered by index rather than by pointer, so growth of the vector would not break them.
    shapes.reserve(2 * cNumMixControls + 22);
    const auto add = [this, &shapes](QString name, QPainterPath path, QString label, bool frame = false)
    {
        shapes.push_back({std::move(name), std::move(path), std::move(label), QBrush(), StrokeNormal()});
        // Pushed in step with the shape, so one index serves both lists. The returned index is the
        // one the socket tables store.
        m_isFrame.push_back(frame);
        return shapes.size() - 1;
    };
    // The three voices' pots and buttons, a row each.
    for (std::uint32_t i = 0; i < cNumMixControls; ++i)
    {
        // Column from the remainder, row from the quotient. For i = 10 that is column 1, row 1:
        // pot P11 is centred at x 118, y 102, and button B11 starts 19 units below that centre.
        const double x = 70 + (i % cClustersPerVoice) * 48;
        const double y = 34 + (i / cClustersPerVoice) * 68;
        add(QStringLiteral("P%1").arg(i + 1), Ellipse(QRectF(x - 13, y - 13, 26, 26)),
            QString::number(i + 1));
        add(QStringLiteral("B%1").arg(i + 1), Rounded(QRectF(x - 12, y + 19, 24, 12), 3), QString());
    }
    // The slot is the position of the socket's flag in the view model's Inputs: 0 AES, 1 to 5
    // line, 6 aux, 7 to 9 microphones, 10 Dante. The drawing order differs, so slots are assigned
    // by number rather than appended.
    m_inputSockets.assign(11, 0);
    // Slots follow the Outputs flags: 0 AES, 1 to 3 headphones, 4 to 8 line, 9 Dante. Each slot
    // holds a list because the Dante output is drawn as two shapes that light together.
    m_outputSockets.assign(10, {});
    // The rear panel, top row: AES3, line inputs, aux, Dante.
    const double top = 246;
    m_inputSockets[0] =
        add(QStringLiteral("aesIn"), Rounded(QRectF(30, top, 44, 26), 3), QStringLiteral("AES In"), true);
    m_outputSockets[0].push_back(
        add(QStringLiteral("aesOut"), Rounded(QRectF(84, top, 44, 26), 8), QStringLiteral("AES Out")));
    for (int i = 0; i < 5; ++i)
        m_inputSockets[1 + static_cast<std::size_t>(i)] =
            add(QStringLiteral("lineIn%1").arg(i + 1), Jack(QRectF(142 + i * 32, top + 2, 22, 22)),
                QStringLiteral("In %1").arg(i + 1));
    m_inputSockets[6] =
        add(QStringLiteral("auxIn"), Ellipse(QRectF(306, top + 4, 18, 18)), QStringLiteral("Aux"));
    m_inputSockets[10] = add(QStringLiteral("danteIn"), Rounded(QRectF(342, top, 60, 26), 3),
                             QStringLiteral("Dante In"), true);
    m_outputSockets[9].push_back(
        add(QStringLiteral("danteOut1"), Rounded(QRectF(414, top, 50, 26), 3), QStringLiteral("Dante Out")));
    m_outputSockets[9].push_back(
        add(QStringLiteral("danteOut2"), Rounded(QRectF(474, top, 50, 26), 3), QString()));
    // Bottom row: microphone inputs, headphones, line outputs.
    const double bottom = 302;
    for (int i = 0; i < 3; ++i)
    {
        const QString letter = QString(QChar(u'A' + i));
        m_inputSockets[7 + static_cast<std::size_t>(i)] =
            add(QStringLiteral("micIn%1").arg(letter), Xlr(QRectF(34 + i * 36, bottom, 24, 24)),
                QStringLiteral("Mic ") + letter);
        m_outputSockets[1 + static_cast<std::size_t>(i)].push_back(
            add(QStringLiteral("headphone%1").arg(letter), Ellipse(QRectF(154 + i * 36, bottom + 3, 18, 18)),
                QStringLiteral("HP ") + letter));
    }
    for (int i = 0; i < 5; ++i)
        m_outputSockets[4 + static_cast<std::size_t>(i)].push_back(
            add(QStringLiteral("lineOut%1").arg(i + 1), Jack(QRectF(286 + i * 32, bottom + 1, 22, 22)),
                QStringLiteral("Out %1").arg(i + 1)));
    // No view model is set yet, so this first pass gives every socket the marker colour for
    // missing flags.
    ApplyInputs();
    ApplyOutputs();
}

QBrush UnitMap::InputBrush(bool selected) const
{
    return selected ? m_brushInputSelected : m_brushInputUnselected;
}

// For sockets marked as frames: unselected, they get an empty brush and no fill, where InputBrush
// gives other inputs a visible unselected colour.
QBrush UnitMap::IoInputBrush(bool selected) const
{
    return selected ? m_brushInputSelected : QBrush();
}

QBrush UnitMap::OutputBrush(bool selected) const
{
    return selected ? m_brushOutputSelected : QBrush();
}

// A null or a second view model is ignored, so the bindings are built at most once and their
// callbacks can rely on m_viewModel staying the same.
void UnitMap::SetViewModel(ViewModels::Mixer::IUnitMapVm* viewModel)
{
    if (m_viewModel || !viewModel)
        return;
    m_viewModel = viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(*m_viewModel, m_viewModel->cInputsProperty, [this] { ApplyInputs(); });
    m_bindings->OneWay(*m_viewModel, m_viewModel->cOutputsProperty, [this] { ApplyOutputs(); });
    // A map already on screen loads its bindings now, replacing the marker colours with the
    // current selection.
    if (isVisible())
        m_bindings->Load();
    MixControlMap::SetViewModel(viewModel);
}

// Without a view model there is nothing to subscribe to; usage changes then reach the map only
// after a later call.
void UnitMap::OnFollow()
{
    if (m_viewModel)
        m_usageSubscription = m_viewModel->OnUsageChanged().Subscribe([this] { RepaintUsage(); });
}

void UnitMap::OnUnfollow()
{
    m_usageSubscription.Unsubscribe();
}

void UnitMap::ApplyInputs()
{
    const std::vector<bool>* flags = m_viewModel ? &m_viewModel->Inputs() : nullptr;
    // All or nothing: the flags must cover every socket, or none is used. Ten flags for the eleven
    // inputs turn all of them lime, while surplus flags are ignored. The check also keeps the
    // indexing below in range.
    const bool valid = flags && flags->size() >= m_inputSockets.size();
    for (std::size_t i = 0; i < m_inputSockets.size(); ++i)
    {
        const std::size_t s = m_inputSockets[i];
        if (!valid)
            Shapes()[s].fill = QBrush(QColor(0x00, 0xFF, 0x00)); // Lime
        else
            Shapes()[s].fill = m_isFrame[s] ? IoInputBrush((*flags)[i]) : InputBrush((*flags)[i]);
    }
    update();
}

void UnitMap::ApplyOutputs()
{
    const std::vector<bool>* flags = m_viewModel ? &m_viewModel->Outputs() : nullptr;
    // The same rule as for the inputs, with ten slots; a slot's flag colours each of its shapes.
    const bool valid = flags && flags->size() >= m_outputSockets.size();
    for (std::size_t i = 0; i < m_outputSockets.size(); ++i)
        for (const std::size_t s : m_outputSockets[i])
            Shapes()[s].fill = valid ? OutputBrush((*flags)[i]) : QBrush(QColor(0xFF, 0x00, 0xFF)); // Fuchsia
    update();
}

// Painting goes from back to front: the body, the dashed line between controls and rear panel, the
// voice letters, then the shapes with their labels.
void UnitMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(ToWidget());
    // The unit: a light body so the black outlines read on the dark page.
    const QBrush& black = StrokeNormal();
    p.setPen(QPen(black, 1.5));
    p.setBrush(Resource("brushLightGray"));
    p.drawRoundedRect(QRectF(6, 6, cWidth - 12, cHeight - 12), 8, 8);
    p.setPen(QPen(black, 1.0, Qt::DashLine));
    p.drawLine(QPointF(14, 232), QPointF(cWidth - 14, 232));
    QFont font = p.font();
    // Nine drawing units, not screen pixels: the transform is already set, so the text scales with
    // the map.
    font.setPixelSize(9);
    p.setFont(font);
    // The boxes start at y 24, 92 and 160 and are 20 high, which centres A, B and C on the pot
    // rows at 34, 102 and 170.
    for (int v = 0; v < 3; ++v)
    {
        p.setPen(black.color());
        p.drawText(QRectF(14, 24 + v * 68, 30, 20), Qt::AlignCenter, QString(QChar(u'A' + v)));
    }
    for (const Shape& shape : Shapes())
    {
        PaintShape(p, shape);
        if (shape.label.isEmpty())
            continue;
        p.setPen(black.color());
        const QRectF r = shape.path.boundingRect();
        // Only pot names begin with a capital P, so their numbers go inside the circle. Other
        // labels go below the shape in a 60-unit box, wider than the socket, so that the text
        // fits. Taking the first character needs a non-empty name, which Build gives every shape.
        if (shape.name.front() == QLatin1Char('P'))
            p.drawText(r, Qt::AlignCenter, shape.label);
        else
            p.drawText(QRectF(r.center().x() - 30, r.bottom() + 1, 60, 12), Qt::AlignHCenter | Qt::AlignTop,
                       shape.label);
    }
}

} // namespace Devices::Solvane::Views::Mixer
