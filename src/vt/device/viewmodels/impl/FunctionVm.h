#pragma once
// Base of every function page's view model: the device name and alive state the control view
// model passes on, the page's caption and the panel's navigator. The device information and
// the navigator outlive the page (the page's owner keeps the device).
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/viewmodels/IFunctionEx.h"
#include "vt/lib/Notifier.h"

namespace Vt::Device::ViewModels::Impl
{

class FunctionVm : public Vt::Lib::Notifier, public virtual IFunctionEx
{
public:
    ~FunctionVm() override = default;
    FunctionVm(const FunctionVm&) = delete;
    FunctionVm& operator=(const FunctionVm&) = delete;

    std::string DeviceName() const override { return m_deviceName; }
    bool IsAlive() const override { return m_isAlive; }
    std::string Caption() const override { return m_caption; }
    Vt::Common::ViewModels::INavigator& Navigator() const override { return m_navigator; }
    void OnViewLoaded() override {}
    void OnViewUnloaded() override {}

    // Stores and announces "DeviceName", then OnDeviceNameChanged.
    void SetDeviceName(std::string name) override;
    // Stores and announces "IsAlive", then OnAliveChanged with the new value.
    void SetIsAlive(bool isAlive) override;

protected:
    FunctionVm(const Models::DeviceInfo& deviceInfo, Vt::Common::ViewModels::INavigator& navigator);

    virtual void OnAliveChanged(bool isAlive);
    virtual void OnDeviceNameChanged();

    const Models::DeviceInfo& DeviceInfo() const { return m_deviceInfo; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }

private:
    Vt::Common::ViewModels::INavigator& m_navigator;
    const Models::DeviceInfo& m_deviceInfo;
    std::string m_deviceName;
    bool m_isAlive = true;
    std::string m_caption;
};

} // namespace Vt::Device::ViewModels::Impl
