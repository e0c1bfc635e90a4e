#include "devices/solvanecommon/views/OptionsBox.h"

#include "vt/controls/Bindings.h"
#include "vt/lib/Logger.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views
{

namespace
{

// The box is enabled again once the store has ended, well or not; nothing of the box is touched
// once it is gone. The option's view model outlives the box.
Vt::Lib::Task<> Store(OptionsBox::Option option, QPointer<QCheckBox> box)
{
    box->setEnabled(false);
    try
    {
        co_await option.set(box->checkState() != Qt::Unchecked);
    }
    catch (const std::exception& e)
    {
        // The choice stays in memory; the box must not stay disabled for good.
        Vt::Lib::Logger::Log("The option \"" + box->text().toStdString() +
                             "\" could not be stored: " + e.what());
    }
    if (box)
    {
        box->setEnabled(true);
        // The tick follows the option, whatever the store did.
        box->setChecked(option.get());
    }
}

} // namespace

OptionsBox::OptionsBox(Vt::Lib::INotifyPropertyChanged& viewModel, std::vector<Option> options,
                       QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("optionsBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(QStringLiteral("Mixer strips:"), this));
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    for (std::size_t i = 0; i < m_options.size(); ++i)
    {
        auto* box = new QCheckBox(m_options[i].text, this);
        box->setObjectName(m_options[i].objectName);
        m_boxes.push_back(box);
        layout->addWidget(box);
        m_bindings->OneWay(viewModel, m_options[i].property,
                           [this, box, i] { box->setChecked(m_options[i].get()); });
        // Only the user's click stores: a value the binding puts into the box is not written back.
        connect(box, &QCheckBox::clicked, this,
                [this, box, i] { Store(m_options[i], QPointer<QCheckBox>(box)); });
    }
    layout->addStretch(1);
}

OptionsBox::~OptionsBox() = default;

} // namespace Devices::SolvaneCommon::Views
