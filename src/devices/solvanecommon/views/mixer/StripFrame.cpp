/*
 * Builds a strip's widgets once and ties them to the view model given last. Initialise and
 * ReInitialise both store the view model and the factory, then run Load before Bind, as the
 * bindings work on widgets that Load makes. From then on property changes set the caption,
 * colours, icon, texts and width, and a new box descriptor has CreateView replace the view in the
 * panel. Clicks go back to the view model, and meter peaks pass on to the boxed view if it takes
 * them.
 */
#include "devices/solvanecommon/views/mixer/StripFrame.h"

#include "vt/common/views/IViewFactory.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ChannelTypeToGeometryConverter.h"
#include "vt/device/views/StripTypeToBrushConverter.h"
#include "vt/device/views/ViewUtils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

namespace
{

// The channel-type icon, stroked in the strip's colour.
class StripIcon : public QWidget
{
public:
    explicit StripIcon(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("icon"));
        setFixedSize(20, 20);
    }
    void Set(QPainterPath shape, QBrush stroke)
    {
        m_shape = std::move(shape);
        m_stroke = std::move(stroke);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_shape.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The painter scales the pen along with the shape, so the pen width of 1.5 is in shape
        // units, not pixels.
        const double scale = width() / Vt::Device::ShapeFactory::cBoxSize;
        p.scale(scale, scale);
        p.setPen(QPen(m_stroke, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m_shape);
    }

private:
    QPainterPath m_shape;
    QBrush m_stroke;
};

QPainterPath IconOf(Vt::Device::Types::ChannelType type)
{
    static const Vt::Device::ChannelTypeToGeometryConverter s_converter;
    // As an unsigned number a negative type becomes huge, so this one test keeps both ends outside
    // the shape table.
    if (static_cast<std::size_t>(type) >= Vt::Device::ChannelTypeToGeometryConverter::cShapes.size())
        return {}; // Invalid has no icon
    return s_converter.Geometry(type);
}

} // namespace

StripFrame::StripFrame(QWidget* parent) : ControlPanel(parent)
{
    setObjectName(QStringLiteral("stripFrame"));
    SetHeaderMargin(QMargins(6, 3, 4, 3));
}

StripFrame::~StripFrame() = default;

void StripFrame::Initialise(ViewModels::Mixer::IBasicStripVm& viewModel,
                            Vt::Common::Views::IViewFactory& viewFactory)
{
    m_isManualInit = true;
    m_viewModel = &viewModel;
    m_viewFactory = &viewFactory;
    Load();
    // Done after Load, which makes the button, and before Bind, whose bindings then find a null
    // pointer. The button is hidden at once because deleteLater leaves it alive until the event
    // loop runs again.
    if (!m_viewModel->CanClose() && m_butClose)
    {
        m_butClose->hide();
        m_butClose->deleteLater();
        m_butClose = nullptr;
    }
    Bind();
}

void StripFrame::ReInitialise(ViewModels::Mixer::IBasicStripVm& viewModel,
                              Vt::Common::Views::IViewFactory& viewFactory)
{
    m_viewModel = &viewModel;
    m_viewFactory = &viewFactory;
    Load();
    Bind();
}

// Runs its body once per frame; a later call returns at the first test, so no widget or connection
// is doubled. The click handlers read m_viewModel when clicked, so after ReInitialise they serve
// the new strip without being connected again.
void StripFrame::Load()
{
    if (m_content)
        return;
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("stripContent"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    m_icon = new StripIcon(m_content);
    row->addWidget(m_icon);
    row->addStretch(1);
    m_butSettings = new QToolButton(m_content);
    ViewUtils::SetUpHeaderButton(*m_butSettings, "butSettings", QStringLiteral("\u2699"),
                                 QStringLiteral("Settings"));
    m_butClose = new QToolButton(m_content);
    ViewUtils::SetUpHeaderButton(*m_butClose, "butClose", QStringLiteral("\u2715"), QStringLiteral("Close"));
    row->addWidget(m_butSettings);
    row->addWidget(m_butClose);
    column->addLayout(row);
    m_name = new QLabel(m_content);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAlignment(Qt::AlignHCenter);
    m_name->setWordWrap(true); // a narrow strip breaks a long name rather than cut it
    column->addWidget(m_name);
    m_panel = new QFrame(m_content);
    m_panel->setObjectName(QStringLiteral("panel"));
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel, 1);
    SetContent(m_content);

    connect(m_butSettings, &QToolButton::clicked, this,
            [this]
            {
                if (m_viewModel)
                    m_viewModel->SettingsClicked();
            });
    connect(m_butClose, &QToolButton::clicked, this,
            [this]
            {
                if (m_viewModel)
                    m_viewModel->Close();
            });
}

void StripFrame::Bind()
{
    // Read before the next line replaces the old bindings: a rebound frame loads at once if its
    // former bindings were loaded, a frame bound for the first time if it is visible.
    const bool loaded = m_bindings ? m_bindings->IsLoaded() : isVisible();
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // The handlers below that capture vm stay with this strip, while UpdateWidth and CreateView
    // read m_viewModel. The two agree because each change of m_viewModel is followed by Bind.
    auto& vm = *m_viewModel;
    using Vm = ViewModels::Mixer::IBasicStripVm;
    m_bindings->OneWay(vm, Vm::cCaptionProperty,
                       [this, &vm] { SetCaption(ViewUtils::ToQString(vm.Caption())); });
    // Shared by two properties, since the icon needs both the channel type for its shape and the
    // strip type for its colour. A strip type without a brush gets an empty one.
    const auto typeUpdate = [this, &vm]
    {
        static const Vt::Device::StripTypeToBrushConverter s_brushes;
        const QBrush brush = s_brushes.Brush(vm.StripType()).value_or(QBrush());
        SetCaptionBrush(brush);
        // The cast holds because Load puts nothing but a StripIcon in m_icon; the header cannot
        // name the class, which is local to this source.
        static_cast<StripIcon*>(m_icon)->Set(IconOf(vm.ChannelType()), brush);
    };
    m_bindings->OneWay(vm, Vm::cChannelTypeProperty, typeUpdate);
    m_bindings->OneWay(vm, Vm::cStripTypeProperty, typeUpdate);
    m_bindings->OneWay(vm, Vm::cIsWideProperty, [this] { UpdateWidth(); });
    m_bindings->OneWay(vm, Vm::cIsExpandedProperty, [this] { UpdateWidth(); });
    m_bindings->OneWay(vm, Vm::cIsHighlitProperty,
                       [this, &vm]
                       {
                           m_isHighlit = vm.IsHighlit();
                           update();
                       });
    m_bindings->OneWay(vm, Vm::cNameProperty,
                       [this, &vm] { m_name->setText(ViewUtils::ToQString(vm.Name())); });
    m_bindings->OneWay(vm, Vm::cTooltipProperty,
                       [this, &vm] { m_content->setToolTip(ViewUtils::ToQString(vm.Tooltip())); });
    m_bindings->OneWay(vm, Vm::cHasSettingsProperty,
                       [this, &vm] { ViewUtils::SetVisible(*m_butSettings, vm.HasSettings()); });
    m_bindings->OneTime(
        [this, &vm]
        {
            if (m_butClose)
                ViewUtils::SetVisible(*m_butClose, vm.CanClose());
        });
    m_bindings->OneWay(vm, Vm::cBoxViewDescriptorProperty, [this] { CreateView(); });
    if (loaded)
        m_bindings->Load();
}

void StripFrame::UpdateWidth()
{
    // The larger demand wins: a narrow closed strip gets max(70, 70) = 70, a wide closed one
    // max(100, 70) = 100 and a wide open one max(100, 140) = 140.
    const int width = m_viewModel->IsWide() ? 100 : 70;
    const int minWidth = m_viewModel->IsExpanded() ? 140 : 70;
    setFixedWidth(std::max(width, minWidth));
}

QWidget* StripFrame::BoxView() const
{
    // Direct children only, so that widgets inside the boxed view are not taken for the view
    // itself. Null before Load or while the panel is empty.
    return m_panel ? m_panel->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void StripFrame::CreateView()
{
    QWidget* view = m_viewFactory->CreateView(m_viewModel->BoxViewDescriptor());
    // The old view is looked up before the new one joins the panel, and is kept if the factory
    // returns that same view. A null result empties the panel.
    if (QWidget* old = BoxView(); old && old != view)
    {
        old->hide();
        // Detached now, as BoxView would still find it in the panel until the delayed deletion.
        old->setParent(nullptr);
        old->deleteLater();
    }
    if (view)
    {
        view->setParent(m_panel);
        m_panel->layout()->addWidget(view);
        view->show();
    }
}

void StripFrame::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // An empty panel or a view that takes no meters gives null here, and the peaks are dropped.
    if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(BoxView()))
        consumer->UpdateMeters(peaks);
}

void StripFrame::mousePressEvent(QMouseEvent* event)
{
    if (m_viewModel && event->button() == Qt::LeftButton)
        m_viewModel->Tapped();
    ControlPanel::mousePressEvent(event);
}

void StripFrame::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the border lies on top.
    ControlPanel::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const char* key = m_isHighlit ? "brushYellow" : "brushBorders";
    p.setPen(
        QPen(Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key)), m_isHighlit ? 2.0 : 1.0));
    p.setBrush(Qt::NoBrush);
    // Drawn one pixel inside the edge so that the 2 wide highlight is not clipped: on a frame 70
    // wide the sides run at x = 1 and 69, and the pen covers 0 to 2 and 68 to 70.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

} // namespace Devices::SolvaneCommon::Views::Mixer
