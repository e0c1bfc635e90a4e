#include "devices/solvane/views/OptionsBox.h"

#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"
#include "vt/controls/Bindings.h"
#include "vt/lib/Logger.h"
#include "vt/lib/Task.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace Devices::Solvane::Views
{

namespace
{

constexpr const char* cTag = "Tag";

// The box is enabled again once the store has ended, well or not; nothing of the box is touched
// once it is gone. The view model outlives the box.
Vt::Lib::Task<> StoreChannelNames(SolvaneCommon::ViewModels::IDisplayOptionsVm& viewModel,
                                  QPointer<QCheckBox> box)
{
    box->setEnabled(false);
    if (box->property(cTag).toInt() ==
        SolvaneCommon::ViewModels::Bits(SolvaneCommon::ViewModels::DisplayOptions::ChannelNames))
    {
        try
        {
            co_await viewModel.SetDisplayChannelNames(box->checkState() != Qt::Unchecked);
        }
        catch (const std::exception& e)
        {
            // The choice stays in memory; the box must not stay disabled for good.
            Vt::Lib::Logger::Log(std::string("The channel names option could not be stored: ") + e.what());
        }
    }
    if (box)
    {
        box->setEnabled(true);
        // The tick follows the option, whatever the store did.
        box->setChecked(viewModel.DisplayChannelNames());
    }
}

} // namespace

OptionsBox::OptionsBox(SolvaneCommon::ViewModels::IDisplayOptionsVm& viewModel,
                       Vt::Common::ViewModels::INavigator&, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel),
      m_box(new QCheckBox(QStringLiteral("Show channel names"), this))
{
    setObjectName(QStringLiteral("optionsBox"));
    m_box->setObjectName(QStringLiteral("channelNamesBox"));
    m_box->setProperty(
        cTag, SolvaneCommon::ViewModels::Bits(SolvaneCommon::ViewModels::DisplayOptions::ChannelNames));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(QStringLiteral("Mixer strips:"), this));
    layout->addWidget(m_box);
    layout->addStretch(1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cDisplayChannelNamesProperty,
                       [this] { m_box->setChecked(m_viewModel.DisplayChannelNames()); });
    // Only the user's click stores: a value the binding puts into the box is not written back.
    connect(m_box, &QCheckBox::clicked, this, [this] { Box_Checked(); });
}

OptionsBox::~OptionsBox() = default;

void OptionsBox::Box_Checked()
{
    StoreChannelNames(m_viewModel, QPointer<QCheckBox>(m_box));
}

} // namespace Devices::Solvane::Views
