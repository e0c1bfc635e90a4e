/*
 * Declares the view model for the static address list; the detector holds the addresses as numbers
 * and this class keeps their texts for display, so an edit has to reach both.
 */
#pragma once
#include "vt/discovery/IDeviceDetector.h"
#include "vt/discovery/viewmodels/IStaticIpListVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/SortedObservableCollection.h"

#include <memory>

namespace Vt::Discovery::ViewModels::Impl
{

class StaticIpListVm final : public Lib::Notifier, public IStaticIpListVm
{
public:
    // Lists the detector's addresses (restored from the file before).
    StaticIpListVm(std::shared_ptr<IDeviceDetector> detector, Lib::AppSettings::ISetter& settingsSetter);

    const Lib::IReadOnlyObservableCollection<std::string>& IpList() const override { return m_staticIps; }
    bool IsEnabled() const override;
    void SetIsEnabled(bool enable) override;
    std::string Refusal(const std::string& text) const override;
    // The text is taken by value because the coroutine can still be waiting for the save after the
    // caller's string is gone.
    Lib::Task<bool> Add(std::string text) override;
    Lib::Task<bool> Remove(std::vector<std::string> texts) override;

private:
    std::shared_ptr<IDeviceDetector> m_detector;
    // Not owned: the setter must outlive this object.
    Lib::AppSettings::ISetter* m_settingsSetter;
    Lib::SortedObservableCollection<std::string> m_staticIps;
};

} // namespace Vt::Discovery::ViewModels::Impl
