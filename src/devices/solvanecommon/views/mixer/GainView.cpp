/*
 * Builds a strip's level view from the parts named in a bit mask, stacked from top to bottom as
 * pot, pan slider, name and level text. What the user sets on the pot or the slider goes to the
 * view model through subscriptions; volume, pan and name come back through bindings. After
 * construction the mask is no longer used: whether a part exists is read from its pointer.
 */
#include "devices/solvanecommon/views/mixer/GainView.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

// The flags in elements are combined with "or": cPot | cLevelText gives a pot with the level
// written below it, both fed by the one volume binding. The format function may be left empty.
GainView::GainView(ViewModels::Mixer::IGainVm& viewModel, int elements, const char* name, QWidget* parent,
                   LevelFormat levelText)
    : QWidget(parent), m_viewModel(viewModel), m_levelText(std::move(levelText))
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const auto& theme = Vt::Controls::Theme::Application();
    if (elements & cPot)
    {
        m_pot = new Vt::Controls::PotControl(this);
        m_pot->setObjectName(QStringLiteral("levelPot"));
        m_pot->SetDialBrush(theme.Brush(QStringLiteral("brushDialBlue")));
        m_pot->SetForeground(theme.Brush(QStringLiteral("brushTextNormal")));
        layout->addWidget(m_pot, 0, Qt::AlignHCenter);
        // The pot's first argument is dropped, since the view has one pot only; the value goes on
        // unchanged.
        m_potSubscription = m_pot->OnValueChanged.Subscribe([this](std::int32_t, std::int32_t value)
                                                            { m_viewModel.SetVolume(value); });
    }
    if (elements & cPan)
    {
        m_pan = new Vt::Controls::MicroSlider(this);
        m_pan->setObjectName(QStringLiteral("panSlider"));
        // At most as wide as the pot's row; narrower in a narrow strip.
        m_pan->setMaximumWidth(56);
        layout->addWidget(m_pan, 0, Qt::AlignHCenter);
        m_panSubscription = m_pan->OnValueChanged.Subscribe([this](std::int32_t, std::int32_t value)
                                                            { m_viewModel.SetPan(value); });
    }
    if (elements & cName)
    {
        m_name = new QLabel(this);
        m_name->setObjectName(QStringLiteral("nameText"));
        m_name->setAlignment(Qt::AlignHCenter);
        layout->addWidget(m_name, 0, Qt::AlignHCenter);
    }
    if (elements & cLevelText)
    {
        m_level = new QLabel(this);
        m_level->setObjectName(QStringLiteral("levelText"));
        m_level->setAlignment(Qt::AlignHCenter);
        layout->addWidget(m_level, 0, Qt::AlignHCenter);
    }

    using Vm = ViewModels::Mixer::IGainVm;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // The formatters are handed over once and not followed afterwards. This step is registered
    // ahead of the values that the formatters turn into text.
    m_bindings->OneTime(
        [this]
        {
            if (m_pot)
                m_pot->SetFormatter(m_viewModel.PotParams().PotFormatter());
            if (m_pan)
                m_pan->SetFormatter(m_viewModel.PotParams().PanFormatter());
        });
    // Bound whatever the parts, since both the pot and the level text depend on the volume; the
    // handler therefore tests for each of them.
    m_bindings->OneWay(m_viewModel, Vm::cVolumeProperty,
                       [this]
                       {
                           if (m_pot)
                               m_pot->SetValue(m_viewModel.Volume());
                           // Without a format function the label stays empty.
                           if (m_level && m_levelText)
                               m_level->setText(m_levelText(m_viewModel.Volume()));
                       });
    // Bound only when the slider exists, so the handler can use the pointer without a test. The
    // name below is treated alike.
    if (m_pan)
        m_bindings->OneWay(m_viewModel, Vm::cPanProperty,
                           [this] { m_pan->SetValueProperty(m_viewModel.Pan()); });
    if (m_name)
        m_bindings->OneWay(m_viewModel, Vm::cControllerNameProperty,
                           [this] { m_name->setText(ViewUtils::ToQString(m_viewModel.ControllerName())); });
}

GainView::~GainView() = default;

} // namespace Devices::SolvaneCommon::Views::Mixer
