/*
 * Pushes the stored line-up level, range and segment count into the meter controls at start-up and
 * again when one of those keys changes. The settings are registered before Configure first reads
 * them. Configure passes all three values together, whichever key changed.
 */
#include "vt/device/metering/Metering.h"

#include "vt/controls/core/Meters.h"
#include "vt/device/metering/MeterSettings.h"

namespace Vt::Device::Metering
{

namespace
{

// The subscription lasts as long as the process, like the settings store.
Vt::Lib::Subscription& ChangedSubscription()
{
    static Vt::Lib::Subscription s_subscription;
    return s_subscription;
}

void Configure()
{
    Vt::Controls::Meters::Configure(MeterSettings::LineupDb(), MeterSettings::RangeDb(),
                                    MeterSettings::NumSegments());
}

} // namespace

void Metering::Initialise(Vt::Lib::AppSettings::ISetter& setter,
                          const std::function<void()>& initialiseRenderers)
{
    MeterSettings::Initialise(setter);
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (initialiseRenderers)
        initialiseRenderers();
    Configure();
    ChangedSubscription() = Vt::Lib::AppSettings::OnChanged().Subscribe(&Metering::AppSettings_OnChanged);
}

void Metering::AppSettings_OnChanged(const std::string& key)
{
    if (key == MeterSettings::cKeyLineup || key == MeterSettings::cKeyNumSegments ||
        key == MeterSettings::cKeyRangeDb)
        Configure();
}

} // namespace Vt::Device::Metering
