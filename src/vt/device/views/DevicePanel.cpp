/*
 * Builds one device's panel and keeps it in step with the control view model through bindings on
 * three properties. A change of FunctionViewId runs CreateView and then ShowPage, which swaps the
 * page inside the scroller; Identify picks the brush that paintEvent strokes the frame with;
 * IsAccessGranted shows or collapses the function area. Showing the panel starts the device and
 * sets m_ready, without which Update passes no tick to the page, and hiding it clears the flag and
 * unloads the bindings.
 */
#include "vt/device/views/DevicePanel.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/FunctionScroller.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/ViewUtils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

namespace
{

constexpr int cControlColumnWidth = 300;
constexpr int cBorder = 2;

} // namespace

DevicePanel::DevicePanel(ViewModels::IControlVm& viewModel, Common::Views::IViewFactory& viewFactory,
                         DeviceControlPanel* settingsView, QWidget* parent)
    : QWidget(parent), m_viewFactory(viewFactory), m_viewModel(viewModel), m_controlPanel(new QWidget(this)),
      m_functionPanel(new QFrame(this)), m_namePlate(new NamePlate(viewModel)), m_settingsView(settingsView)
{
    setObjectName(QStringLiteral("devicePanel"));
    setAutoFillBackground(true);
    QPalette palette = Controls::Theme::Application().Palette();
    setPalette(palette);

    // The control column: the name plate, the overlay box under it (shown only while the
    // overlay is), room below.
    m_controlPanel->setObjectName(QStringLiteral("controlPanel"));
    m_controlPanel->setFixedWidth(cControlColumnWidth);
    auto* column = new QVBoxLayout(m_controlPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The name plate was created without a parent; adding it here makes it a child of the column
    // widget, which then deletes it. The same holds for settingsView below.
    column->addWidget(m_namePlate);
    if (m_settingsView != nullptr)
        column->addWidget(m_settingsView);
    column->addStretch(1);

    m_functionPanel->setObjectName(QStringLiteral("functionPanel"));
    auto* functionLayout = new QVBoxLayout(m_functionPanel);
    functionLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new FunctionScroller(m_functionPanel);
    // Pages go into the layout inside the scroller, not into functionLayout, so ShowPage must add
    // and remove them through this pointer.
    m_functionLayout = &scroller->PageLayout();
    functionLayout->addWidget(scroller);

    auto* layout = new QHBoxLayout(this);
    // 2 pixels of border plus 6 of gap: the children stay 8 pixels from the edge, clear of the
    // outline that paintEvent draws.
    layout->setContentsMargins(cBorder + 6, cBorder + 6, cBorder + 6, cBorder + 6);
    layout->setSpacing(8);
    layout->addWidget(m_controlPanel);
    layout->addWidget(m_functionPanel, 1);

    m_borderBrush = ViewUtils::BoolToBrush(false, "brushIdentify:brushNonIdentify");
    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlVm& vm = m_viewModel;
    m_bindings->OneWay(vm, vm.cIdentifyProperty,
                       [this, &vm]
                       {
                           m_borderBrush =
                               ViewUtils::BoolToBrush(vm.Identify(), "brushIdentify:brushNonIdentify");
                           update();
                       });
    m_bindings->OneWay(vm, vm.cFunctionViewIdProperty,
                       [this, &vm] { ShowPage(CreateView(vm.FunctionViewId())); });
    m_bindings->OneWay(vm, vm.cIsAccessGrantedProperty,
                       [this, &vm] { ViewUtils::SetVisible(*m_functionPanel, vm.IsAccessGranted()); });
}

DevicePanel::~DevicePanel() = default;

QWidget* DevicePanel::CreateView(std::int32_t viewId)
{
    return m_viewFactory.CreateView(viewId, nullptr);
}

void DevicePanel::Update()
{
    // m_updateablePage is a plain pointer into the page and does not notice its deletion; m_page
    // is a QPointer that turns null then, so it is tested before the call. A page collapsed for
    // want of access gets no ticks either.
    if (!m_ready || m_updateablePage == nullptr || !m_page || m_functionPanel->isHidden())
        return;
    m_updateablePage->Update();
}

void DevicePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as minimising and restoring the window;
    // they neither start the device again nor unload the panel.
    if (!event->spontaneous())
        Panel_Loaded();
}

void DevicePanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Panel_Unloaded();
}

void DevicePanel::Panel_Loaded()
{
    m_viewModel.StartDevice();
    m_ready = true;
}

void DevicePanel::Panel_Unloaded()
{
    m_ready = false;
    m_bindings->Unload();
}

void DevicePanel::ShowPage(QWidget* page)
{
    if (QWidget* old = m_page)
    {
        // The change may come from a handler of the old page: delete it once that returned.
        old->hide();
        m_functionLayout->removeWidget(old);
        old->deleteLater();
    }
    m_page = page;
    // The tick interface is no QWidget, so it takes a cross cast; a null page or one without the
    // interface gives null, which also drops the old page's pointer.
    m_updateablePage = dynamic_cast<Lib::IUpdateable*>(page);
    if (page == nullptr)
        return;
    m_functionLayout->addWidget(page);
    page->show();
}

void DevicePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so the frame moves in by half its width: a 400 by 300 panel
    // gets a path from 1,1 to 399,299 and the 2 pixel line is not clipped.
    const QRectF frame =
        QRectF(rect()).adjusted(cBorder / 2.0, cBorder / 2.0, -cBorder / 2.0, -cBorder / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6.0, 6.0);
    painter.fillPath(outline, Controls::Theme::Application().Brush(QStringLiteral("brushWindow")));
    painter.setPen(QPen(m_borderBrush, cBorder));
    painter.drawPath(outline);
}

} // namespace Vt::Device::Views
