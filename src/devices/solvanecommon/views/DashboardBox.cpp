/*
 * Builds a grid of six lamps, two to a row, and keeps each pair in step with two booleans of the
 * view model. The constructor creates the lamps first and the bindings last, because the callback
 * of each binding writes into m_lamps. A callback reads its pair afresh, picks one entry for each
 * lamp through an order, and passes it to the lamp, which keeps it both as a brush for painting
 * and as a property for IsLampOk.
 */
#include "devices/solvanecommon/views/DashboardBox.h"

#include "vt/controls/Bindings.h"
#include "vt/device/viewmodels/IControlVm.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace Devices::SolvaneCommon::Views
{

using Vt::Device::Views::ViewUtils;

namespace
{

constexpr const char* cOkProperty = "lampOk";

// A round lamp in the theme's good or fault colour.
class LampView final : public QWidget
{
public:
    explicit LampView(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }

    // The state also goes into a dynamic property, so IsLampOk can read it from a plain QWidget
    // without knowing this class.
    void SetOk(bool ok)
    {
        setProperty(cOkProperty, ok);
        m_brush = ViewUtils::BoolToBrush(ok, "brushLedOk:brushLedFault");
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_brush);
        // The inset of one pixel leaves a circle 14 pixels wide in the 16-pixel widget, so its
        // smoothed edge is not cut off.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QBrush m_brush;
};

} // namespace

DashboardBox::DashboardBox(Vt::Device::ViewModels::IControlVm& viewModel, SupplyOrder supplies,
                           QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dashboardBox"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 10, 8, 8);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("1"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("2"), this), 0, 2, Qt::AlignHCenter);
    const std::array<QString, 3> rows{QStringLiteral("Link"), QStringLiteral("PoE"),
                                      QStringLiteral("Power supply")};
    // Grid row 0 and column 0 hold the captions, so lamps sit one further on: row 2, port 1 is
    // m_lamps[5], named lamp6, in grid row 3, column 2.
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        grid->addWidget(new QLabel(rows[row], this), static_cast<int>(row) + 1, 0);
        for (std::size_t port = 0; port < 2; ++port)
        {
            auto* lamp = new LampView(this);
            lamp->setObjectName(QStringLiteral("lamp%1").arg(2 * row + port + 1));
            m_lamps[2 * row + port] = lamp;
            grid->addWidget(lamp, static_cast<int>(row) + 1, static_cast<int>(port) + 1, Qt::AlignHCenter);
        }
    }
    // The empty column 3 and row 4 take the spare space, which keeps the lamps together at the top
    // left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = viewModel;
    // order[i]: the state each lamp of the pair shows.
    const auto bind = [this, &vm](const char* property, std::size_t first, SupplyOrder order,
                                  std::array<bool, 2> (Vt::Device::ViewModels::IControlVm::*get)() const)
    {
        // The callback outlives this constructor, so it copies first, order and get. With supplies
        // {1, 0}, m_lamps[4] shows PsuState()[1]; an order entry above 1 makes at() throw.
        m_bindings->OneWay(vm, property,
                           [this, &vm, first, order, get]
                           {
                               const auto states = (vm.*get)();
                               for (std::size_t i = 0; i < 2; ++i)
                                   static_cast<LampView*>(m_lamps[first + i])->SetOk(states.at(order[i]));
                           });
    };
    bind(vm.cLinkStateProperty, 0, {0, 1}, &Vt::Device::ViewModels::IControlVm::LinkState);
    bind(vm.cPoeStateProperty, 2, {0, 1}, &Vt::Device::ViewModels::IControlVm::PoeState);
    bind(vm.cPsuStateProperty, 4, supplies, &Vt::Device::ViewModels::IControlVm::PsuState);
}

// Defined here because the header only declares Bindings, and unique_ptr needs the complete type
// to delete it.
DashboardBox::~DashboardBox() = default;

bool DashboardBox::IsLampOk(const QWidget& lamp)
{
    // A widget without the property yields an invalid QVariant, which reads as false.
    return lamp.property(cOkProperty).toBool();
}

} // namespace Devices::SolvaneCommon::Views
