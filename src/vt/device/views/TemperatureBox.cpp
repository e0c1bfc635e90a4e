/*
 * Shows one text in a label and keeps it current through a one-way binding. The callback given to
 * the constructor is moved into the binding, which calls it to fetch the text and writes the
 * result, or a placeholder, to the label.
 */
#include "vt/device/views/TemperatureBox.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

#include <string>

namespace Vt::Device::Views
{

TemperatureBox::TemperatureBox(const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                               std::function<std::string()> text, QWidget* parent)
    : QWidget(parent), m_temperature(new QLabel(this))
{
    setObjectName(QStringLiteral("dashboardBox"));
    m_temperature->setObjectName(QStringLiteral("temperature"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->addWidget(m_temperature);
    // The stretch takes the spare height, so the label stays at the top.
    layout->addStretch(1);

    // Made after the label, because the update function writes to it.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // Until the unit reports, the caption and a dash: an empty box looks broken.
    m_bindings->OneWay(source, property,
                       [this, text = std::move(text)]
                       {
                           const std::string value = text();
                           m_temperature->setText(value.empty() ? QStringLiteral("Temperature \u2014")
                                                                : ViewUtils::ToQString(value));
                       });
}

// Defined here, where Bindings is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TemperatureBox::~TemperatureBox() = default;

} // namespace Vt::Device::Views
