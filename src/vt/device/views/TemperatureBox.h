#pragma once
// A dashboard box that shows one text of the control view model, the unit's temperature,
// following it while shown; before the first value it shows "Temperature —". Modules whose
// dashboard holds only that derive their box from it.
#include "vt/lib/INotifyPropertyChanged.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QLabel;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class TemperatureBox : public QWidget
{
    Q_OBJECT

public:
    // The source outlives the box; `text` reads the temperature from it.
    TemperatureBox(const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                   std::function<std::string()> text, QWidget* parent = nullptr);
    ~TemperatureBox() override;

    QLabel& TemperatureText() const { return *m_temperature; }

private:
    QLabel* m_temperature;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
